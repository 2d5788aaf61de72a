/*
 * Takes scene objects and their components from creation to release and decides when each callback
 * runs. A new component passes from OnComponentAdded through Wake and Enable, waits in
 * pendingStart, and enters the pass lists once RunPendingStarts has started it. Destruction has
 * two stages: DestroyNow runs the handlers and clears the shared alive flags, and FreeDestroyed
 * later releases the memory, so raw pointers in the lists can still be tested in between.
 * Callbacks may create, toggle or destroy objects during a walk, so the loops use moved-out
 * batches, copies, indices or an adjusted cursor. FlushDestroyed frees memory and so belongs
 * outside the passes.
 */
#include "engine/Core/Scene.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/Core/Log.h"
#include "engine/Core/internal/CoroutineScheduler.h"

namespace Engine {

namespace {

// Reads the flag through the object, so its memory must not have been released yet. A Ref can be
// asked later than that, because it shares ownership of the life record.
bool IsAlive(const Object* i_Object) { return i_Object->GetLife()->alive; }

// Preorder list of an object and its descendants.
void CollectHierarchy(GameObject& i_Root, std::vector<GameObject*>& o_Objects) {
  // Parents come before their children, so DestroyNow also calls the handlers of a parent first.
  o_Objects.push_back(&i_Root);
  for (Transform* child : i_Root.GetTransform().Children())
    CollectHierarchy(child->GetGameObject(), o_Objects);
}

}  // namespace

// The raw component pointers own nothing. Those of destroyed components stay readable until
// FreeDestroyed drops them together with the memory.
struct Scene::Impl {
  CoroutineScheduler* scheduler = nullptr;
  // Each component gets its own number, so RunsBefore never ties between two of them and the
  // binary search in JoinPass finds one exact place.
  std::uint64_t nextSequence = 1;
  int buildDepth = 0;
  // Every live component, sorted by (execution order, creation order) unless `unsorted`.
  std::vector<Component*> ordered;
  bool unsorted = false;
  bool hasDead = false;  // destroyed entries still sit in the lists below
  // Per frame pass, the started, enabled components that override it and are not idle in it,
  // in the same order: what the pass walks.
  // One that leaves stays listed, passed over, until the list is next tidied (before the pass's
  // next walk), so a level's worth of components going idle at once costs one sweep.
  struct PassList {
    std::vector<Component*> members;
    bool walking = false;
    bool untidy = false;  // holds components that have left
    long cursor = 0;      // index in `members` of the component the pass is calling
  };
  std::array<PassList, k_FramePassCount> passes;
  std::deque<std::vector<GameObject*>> activeBuffers;  // deque: references survive growth
  // Number of OnActiveChanged calls now in progress, which is also the index of the next unused
  // buffer.
  std::size_t activeDepth = 0;
  std::vector<Component*> pendingWake;
  // May name a component twice, or one disabled since it was queued; RunPendingStarts sorts that
  // out.
  std::vector<Component*> pendingStart;
  // One of the two handles is set. As a Ref it turns null if its target is destroyed before the
  // entry is reached.
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
  };
  std::vector<PendingDestroy> pendingDestroy;
  // Destroyed objects are freed only between passes, so a pass or routine that is still running
  // code of a destroyed object never touches freed memory.
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
};

// A lower order goes first and age breaks ties: order 0 with sequence 7 runs before order 5 with
// sequence 2.
bool Scene::RunsBefore(const Component* i_A, const Component* i_B) {
  if (i_A->m_Order != i_B->m_Order) return i_A->m_Order < i_B->m_Order;
  return i_A->m_Sequence < i_B->m_Sequence;
}

Scene::Scene() : m_Impl(std::make_unique<Impl>()) {}

Scene::~Scene() {
  Clear();
  // Clear has already run the destroy handlers, so requests they queued are dropped rather than
  // carried out, and the memory goes now instead of at a frame's end.
  m_Impl->pendingDestroy.clear();
  FreeDestroyed();
}

// Memory is freed at the end of the frame as usual: Clear may run inside a pass.
void Scene::Clear() {
  // Destroy handlers may create new roots, so this repeats until none appear. The list is moved
  // out first because DestroyNow edits m_Roots.
  while (!m_Roots.empty()) {
    std::vector<GameObject*> roots = std::move(m_Roots);
    m_Roots.clear();
    for (GameObject* root : roots) DestroyNow(*root);
  }
}

GameObject* Scene::CreateGameObject(std::string i_Name, GameObject* i_Parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(i_Name));
  GameObject* raw = object.get();
  // The map owns the object; the root list and the transform links hold plain pointers to it.
  m_Objects.emplace(raw, std::move(object));
  if (i_Parent && !IsAlive(i_Parent)) {
    Log::Warn("CreateGameObject: parent '{}' of '{}' has been destroyed; created at the root",
              i_Parent->GetName(), raw->GetName());
    i_Parent = nullptr;
  }
  if (i_Parent) {
    raw->m_Transform.m_Parent = &i_Parent->m_Transform;
    i_Parent->m_Transform.m_Children.push_back(&raw->m_Transform);
    // The link above is written directly instead of through SetParent, so the flag that depends on
    // the parent must be refreshed here.
    raw->UpdateActiveInHierarchy();
  } else {
    m_Roots.push_back(raw);
  }
  return raw;
}

// Only queues the request; the pending flag makes a repeated call do nothing. If a parent and its
// child are both queued, destroying the parent first leaves the child's entry null and
// FlushDestroyed skips it.
void Scene::Destroy(GameObject* i_Object) {
  if (!i_Object || i_Object->m_DestroyPending) return;
  i_Object->m_DestroyPending = true;
  m_Impl->pendingDestroy.push_back({Ref<GameObject>(i_Object), nullptr});
}

void Scene::Destroy(Component* i_Component) {
  if (!i_Component || i_Component->m_DestroyPending) return;
  i_Component->m_DestroyPending = true;
  m_Impl->pendingDestroy.push_back({nullptr, Ref<Component>(i_Component)});
}

void Scene::DontDestroyOnLoad(GameObject* i_Object) {
  if (!i_Object) return;
  // LoadScene looks for the mark on roots only, so a marked object has to leave its parent. Its
  // world pose is kept.
  i_Object->m_Transform.SetParent(nullptr, true);
  i_Object->m_DontDestroyOnLoad = true;
}

void Scene::RegisterTemplate(std::string i_Name, Template i_Template) {
  m_Templates[std::move(i_Name)] = std::move(i_Template);
}

bool Scene::HasTemplate(std::string_view i_Name) const { return m_Templates.count(std::string(i_Name)) != 0; }

GameObject* Scene::Instantiate(std::string_view i_TemplateName, GameObject* i_Parent) {
  auto it = m_Templates.find(std::string(i_TemplateName));
  if (it == m_Templates.end()) {
    Log::Warn("Instantiate: no template named '{}'", i_TemplateName);
    return nullptr;
  }
  return Instantiate(it->second, i_Parent);
}

GameObject* Scene::Instantiate(const Template& i_Template, GameObject* i_Parent) {
  if (!i_Template) {
    Log::Warn("Instantiate: empty template");
    return nullptr;
  }
  // The scope closes after the template has returned its root, so components wake with the whole
  // tree built and before the caller gets the pointer. Inside an outer scope they wait for that
  // one to close.
  BuildScope scope(*this);
  return i_Template(*this, i_Parent);
}

void Scene::LoadScene(const std::function<void(Scene&)>& i_Builder) {
  std::vector<GameObject*> roots = std::move(m_Roots);
  m_Roots.clear();
  // Survivors go back into the root list before anything is destroyed, so destroy handlers that
  // search the scene still find them. The other roots are already off the list, which DestroyNow
  // accepts.
  for (GameObject* root : roots)
    if (root->m_DontDestroyOnLoad) m_Roots.push_back(root);
  for (GameObject* root : roots)
    if (!root->m_DontDestroyOnLoad) DestroyNow(*root);
  {
    BuildScope scope(*this);
    if (i_Builder) i_Builder(*this);
  }
  // The inner block has closed the build scope by now, so the new components have had their Awake
  // before the first Start runs, unless an outer scope is still open.
  RunPendingStarts();
}

Scene::BuildScope::BuildScope(Scene& i_Scene) : m_Scene(i_Scene) { ++m_Scene.m_Impl->buildDepth; }

Scene::BuildScope::~BuildScope() { m_Scene.CloseBuildScope(); }

void Scene::CloseBuildScope() {
  if (--m_Impl->buildDepth > 0) return;
  // Moved out because an Awake may instantiate a template, which opens and closes a scope of its
  // own and fills the queue again.
  std::vector<Component*> waking = std::move(m_Impl->pendingWake);
  m_Impl->pendingWake.clear();
  std::sort(waking.begin(), waking.end(), &Scene::RunsBefore);
  // The flags are cleared for the whole batch before the first Awake. Otherwise an Awake that
  // activates another object of the batch would find its components still marked as waiting, and
  // OnActiveChanged would pass them over. Wake ignores a second call, and components on inactive
  // objects wake when their object is activated.
  for (Component* c : waking) c->m_WakePending = false;
  for (Component* c : waking)
    if (IsAlive(c) && c->m_GameObject->ActiveInHierarchy()) Wake(*c);
}

GameObject* Scene::Find(std::string_view i_Name) const {
  for (GameObject* root : m_Roots) {
    if (root->GetName() == i_Name) return root;
    if (GameObject* found = root->FindDescendant(i_Name)) return found;
  }
  return nullptr;
}

void Scene::RunFixedUpdate() {
  RunPendingStarts();
  RunPass(eFramePass::FixedUpdate, &Component::FixedUpdate);
}

void Scene::RunUpdate() {
  // Components started here join the pass lists at once and so get their first Update in this same
  // call.
  RunPendingStarts();
  RunPass(eFramePass::Update, &Component::Update);
}

// Starts nothing: a component created during Update waits for the starts of a later fixed or
// normal update, or of a scene load.
void Scene::RunLateUpdate() { RunPass(eFramePass::LateUpdate, &Component::LateUpdate); }

std::size_t Scene::FramePassSize(eFramePass i_Pass) const {
  const auto& members = m_Impl->passes[static_cast<std::size_t>(i_Pass)].members;
  // The list can still hold components that have left the pass, so its plain size may be too high.
  return static_cast<std::size_t>(
      std::count_if(members.begin(), members.end(), [i_Pass](Component* c) { return InPass(*c, i_Pass); }));
}

bool Scene::InPass(const Component& i_Component, eFramePass i_Pass) {
  return IsRunning(i_Component) && !i_Component.IsFramePassIdle(i_Pass);
}

void Scene::FlushDestroyed() {
  // Destroy handlers may destroy more; keep going until nothing is pending.
  while (!m_Impl->pendingDestroy.empty()) {
    // Handlers push to the queue during the loop below, which would invalidate iteration over the
    // member itself.
    auto pending = std::move(m_Impl->pendingDestroy);
    m_Impl->pendingDestroy.clear();
    for (auto& entry : pending) {
      if (GameObject* object = entry.object.Get())
        DestroyNow(*object);
      else if (Component* component = entry.component.Get())
        DestroyNow(*component);
    }
  }
  FreeDestroyed();
}

template <typename F>
void Scene::Broadcast(F&& i_Send) {
  // A copy, because handlers may add components and reallocate the list. Those added during the
  // broadcast don't get the message.
  std::vector<Component*> targets = OrderedComponents();
  for (Component* c : targets)
    if (IsAlive(c) && c->IsActiveAndEnabled()) i_Send(*c);
}

void Scene::SendApplicationPause(bool i_Paused) {
  Broadcast([i_Paused](Component& c) { c.OnApplicationPause(i_Paused); });
}

void Scene::SendApplicationFocus(bool i_Focused) {
  Broadcast([i_Focused](Component& c) { c.OnApplicationFocus(i_Focused); });
}

void Scene::SendApplicationQuit() {
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

const std::vector<Component*>& Scene::OrderedComponents() {
  // Leaves hasDead set, because the other lists may still hold dead entries and FreeDestroyed must
  // not skip them. The returned reference shows later additions, so callers that may add
  // components while walking need a copy, as in Broadcast.
  if (m_Impl->hasDead) std::erase_if(m_Impl->ordered, [](Component* c) { return !IsAlive(c); });
  SortIfNeeded();
  return m_Impl->ordered;
}

void Scene::SortIfNeeded() {
  if (!m_Impl->unsorted) return;
  std::sort(m_Impl->ordered.begin(), m_Impl->ordered.end(), &Scene::RunsBefore);
  m_Impl->unsorted = false;
}

void Scene::SetCoroutineScheduler(CoroutineScheduler* i_Scheduler) { m_Impl->scheduler = i_Scheduler; }

CoroutineScheduler* Scene::GetCoroutineScheduler() const { return m_Impl->scheduler; }

void Scene::OnComponentAdded(Component& i_Component) {
  i_Component.m_Sequence = m_Impl->nextSequence++;
  auto& ordered = m_Impl->ordered;
  // Creation order grows, so a component whose order is not below the last one's stays sorted.
  if (!ordered.empty() && ordered.back()->m_Order > i_Component.m_Order) m_Impl->unsorted = true;
  ordered.push_back(&i_Component);
  // Outside a build scope Awake and OnEnable run before this returns, so the code adding the
  // component gets it already awake. On an inactive object neither runs until activation.
  if (m_Impl->buildDepth > 0) {
    i_Component.m_WakePending = true;
    m_Impl->pendingWake.push_back(&i_Component);
  } else if (i_Component.m_GameObject->ActiveInHierarchy()) {
    Wake(i_Component);
  }
}

void Scene::OnActiveChanged(GameObject& i_Object) {
  // Handlers may toggle more objects, so each nesting level has its own reused buffer.
  if (m_Impl->activeBuffers.size() <= m_Impl->activeDepth) m_Impl->activeBuffers.emplace_back();
  std::vector<GameObject*>& changed = m_Impl->activeBuffers[m_Impl->activeDepth++];
  changed.clear();
  // The flags of the whole subtree are settled before the first handler runs, so no handler sees a
  // half-updated hierarchy.
  CollectActiveChanges(i_Object, changed);
  for (GameObject* object : changed) {
    // Index loop: a handler may add components, which take care of themselves.
    for (std::size_t i = 0; i < object->m_Components.size(); ++i) {
      Component& c = *object->m_Components[i];
      // Read again for each component, as an earlier handler may have flipped the object back.
      // Enable and Disable ignore calls that would change nothing.
      if (object->m_ActiveInHierarchy) {
        if (!c.m_Awoken && !c.m_WakePending)
          Wake(c);
        else if (c.m_Awoken && c.m_Enabled)
          Enable(c);
      } else {
        Disable(c);
        // Deactivating the object ends its coroutines, whereas OnComponentEnabledChanged leaves
        // them running when just the component is disabled.
        StopCoroutinesOf(c);
      }
    }
  }
  changed.clear();
  --m_Impl->activeDepth;
}

// Below an object whose flag did not flip nothing changes.
void Scene::CollectActiveChanges(GameObject& i_Object, std::vector<GameObject*>& o_Changed) {
  const bool was = i_Object.m_ActiveInHierarchy;
  // The parent is refreshed before its children because their flags are derived from it.
  i_Object.UpdateActiveInHierarchy();
  if (i_Object.m_ActiveInHierarchy == was) return;
  o_Changed.push_back(&i_Object);
  for (Transform* child : i_Object.m_Transform.Children())
    CollectActiveChanges(child->GetGameObject(), o_Changed);
}

void Scene::OnComponentEnabledChanged(Component& i_Component) {
  // A component that has not woken needs nothing here: Wake checks its enabled state after Awake.
  if (!i_Component.m_Awoken || !i_Component.m_GameObject->ActiveInHierarchy()) return;
  if (i_Component.m_Enabled)
    Enable(i_Component);
  else
    Disable(i_Component);
}

void Scene::OnParentChanged(GameObject& i_Object) {
  auto root = std::find(m_Roots.begin(), m_Roots.end(), &i_Object);
  const bool isRoot = i_Object.m_Transform.Parent() == nullptr;
  // An object that becomes a root goes to the end of the list. The new parent may also differ in
  // active state, hence the refresh at the end.
  if (isRoot && root == m_Roots.end()) m_Roots.push_back(&i_Object);
  if (!isRoot && root != m_Roots.end()) m_Roots.erase(root);
  OnActiveChanged(i_Object);
}

void Scene::OnFramePassIdleChanged(Component& i_Component, eFramePass i_Pass) {
  // A component that is not running needs no update, since StartRunning reads the idle state when
  // it joins.
  if (!IsRunning(i_Component)) return;
  if (i_Component.IsFramePassIdle(i_Pass))
    LeavePass(i_Pass, i_Component);
  else
    JoinPass(i_Pass, i_Component);
}

void Scene::Wake(Component& i_Component) {
  if (i_Component.m_Awoken) return;
  // Set before the call so that an Awake that toggles its own object can't run a second time.
  i_Component.m_Awoken = true;
  i_Component.Awake();
  // Awake may have destroyed, disabled or deactivated its own component, so the state is checked
  // afresh.
  if (IsAlive(&i_Component) && i_Component.IsActiveAndEnabled()) Enable(i_Component);
}

// m_EnableCalled pairs each OnEnable with one OnDisable. A component not yet started is queued for
// Start and stays out of the passes; one started earlier rejoins them at once.
void Scene::Enable(Component& i_Component) {
  if (i_Component.m_EnableCalled) return;
  i_Component.m_EnableCalled = true;
  if (!i_Component.m_Started)
    m_Impl->pendingStart.push_back(&i_Component);
  else
    StartRunning(i_Component);
  i_Component.OnEnable();
}

// Does nothing for a component that never woke, as its OnEnable was never called. An entry left in
// pendingStart is skipped there by the same flag.
void Scene::Disable(Component& i_Component) {
  if (!i_Component.m_EnableCalled) return;
  i_Component.m_EnableCalled = false;
  if (i_Component.m_Started) StopRunning(i_Component);
  i_Component.OnDisable();
}

bool Scene::IsRunning(const Component& i_Component) {
  return i_Component.m_Started && i_Component.m_EnableCalled;
}

void Scene::StartRunning(Component& i_Component) {
  for (std::size_t pass = 0; pass < k_FramePassCount; ++pass) {
    const auto which = static_cast<eFramePass>(pass);
    if (i_Component.OverridesFramePass(which) && !i_Component.IsFramePassIdle(which)) JoinPass(which, i_Component);
  }
}

void Scene::StopRunning(Component& i_Component) {
  for (std::size_t pass = 0; pass < k_FramePassCount; ++pass) LeavePass(static_cast<eFramePass>(pass), i_Component);
}

// A pass in progress keeps calling the component it is at: one joining before it moves the
// cursor along, one leaving is passed over where it stands, so nothing is skipped or called
// twice, and the pass reaches exactly those it would have reached walking every component.
void Scene::JoinPass(eFramePass i_Pass, Component& i_Component) {
  Impl::PassList& list = m_Impl->passes[static_cast<std::size_t>(i_Pass)];
  // The list must stay sorted by RunsBefore, even with departed members in it, for this search to
  // work.
  const auto at = std::lower_bound(list.members.begin(), list.members.end(), &i_Component, &Scene::RunsBefore);
  if (at != list.members.end() && *at == &i_Component) return;  // left, not yet tidied away
  const long index = at - list.members.begin();
  list.members.insert(at, &i_Component);
  // With the cursor at 3, an insert at index 1 moves the current component to 4, so the cursor
  // follows and the loop goes on to 5. An insert at 5 is ahead and is reached in this pass.
  if (list.walking && index <= list.cursor) ++list.cursor;
}

// Only marks the list, since erasing here would shift entries under a running pass; InPass keeps
// the departed component from being called.
void Scene::LeavePass(eFramePass i_Pass, Component&) {
  m_Impl->passes[static_cast<std::size_t>(i_Pass)].untidy = true;
}

void Scene::StopCoroutinesOf(Component& i_Component) {
  if (m_Impl->scheduler) m_Impl->scheduler->StopAll(&i_Component);
}

void Scene::RunPendingStarts() {
  // A Start may create or enable further components, so batches are taken until the queue is
  // empty.
  while (!m_Impl->pendingStart.empty()) {
    std::vector<Component*> starting = std::move(m_Impl->pendingStart);
    m_Impl->pendingStart.clear();
    std::sort(starting.begin(), starting.end(), &Scene::RunsBefore);
    for (Component* c : starting) {
      // A component disabled before its start is queued again by its next OnEnable.
      if (!IsAlive(c) || c->m_Started || !c->m_EnableCalled) continue;
      c->m_Started = true;
      // Joined before Start is called, so that a Start that disables its own component is undone
      // by Disable in the normal way.
      StartRunning(*c);
      c->Start();
    }
  }
}

void Scene::RunPass(eFramePass i_Pass, void (Component::*i_Method)()) {
  // Components created during the pass have not started, so they wait for the next one.
  Impl::PassList& list = m_Impl->passes[static_cast<std::size_t>(i_Pass)];
  // Tidying is done only before the walk, when no cursor depends on positions in the list.
  if (list.untidy) {
    std::erase_if(list.members, [i_Pass](Component* c) { return !InPass(*c, i_Pass); });
    list.untidy = false;
  }
  list.walking = true;
  // The size is read on each step because a callback can make components join and the list grow.
  for (list.cursor = 0; list.cursor < static_cast<long>(list.members.size()); ++list.cursor) {
    Component& c = *list.members[static_cast<std::size_t>(list.cursor)];
    if (InPass(c, i_Pass)) (c.*i_Method)();
  }
  list.walking = false;
}

// Runs in stages over the whole tree: all components are disabled, those that woke get OnDestroy,
// then the tree is unlinked and marked dead. Handlers therefore still find their parents, children
// and Refs intact.
void Scene::DestroyNow(GameObject& i_Object) {
  std::vector<GameObject*> doomed;
  CollectHierarchy(i_Object, doomed);
  for (GameObject* object : doomed) {
    // Makes a Destroy call on this object from one of the handlers below a no-op.
    object->m_DestroyPending = true;
    for (std::size_t i = 0; i < object->m_Components.size(); ++i) {
      Disable(*object->m_Components[i]);
      StopCoroutinesOf(*object->m_Components[i]);
    }
  }
  for (GameObject* object : doomed)
    for (std::size_t i = 0; i < object->m_Components.size(); ++i)
      if (object->m_Components[i]->m_Awoken) object->m_Components[i]->OnDestroy();

  // Only the top object is unlinked; the links inside the doomed tree stay until its memory is
  // released.
  if (i_Object.m_Transform.Parent()) {
    i_Object.m_Transform.DetachFromParent();
  } else {
    auto root = std::find(m_Roots.begin(), m_Roots.end(), &i_Object);
    if (root != m_Roots.end()) m_Roots.erase(root);
  }
  for (GameObject* object : doomed) {
    for (auto& c : object->m_Components) c->m_Life->alive = false;
    object->m_Life->alive = false;
    auto owned = m_Objects.find(object);
    if (owned != m_Objects.end()) {
      // Ownership moves to the dead list, so ObjectCount drops at once while the pointers stay
      // readable until FreeDestroyed.
      m_Impl->deadObjects.push_back(std::move(owned->second));
      m_Objects.erase(owned);
    }
  }
  m_Impl->hasDead = true;
}

void Scene::DestroyNow(Component& i_Component) {
  Disable(i_Component);
  StopCoroutinesOf(i_Component);
  if (i_Component.m_Awoken) i_Component.OnDestroy();
  i_Component.m_Life->alive = false;
  auto& components = i_Component.m_GameObject->m_Components;
  auto it = std::find_if(components.begin(), components.end(),
                         [&](const auto& c) { return c.get() == &i_Component; });
  if (it != components.end()) {
    // Kept apart from its object, which lives on, because this component's own code may still be
    // on the call stack.
    m_Impl->deadComponents.push_back(std::move(*it));
    components.erase(it);
  }
  m_Impl->hasDead = true;
}

void Scene::FreeDestroyed() {
  if (!m_Impl->hasDead) return;
  auto dead = [](Component* c) { return !IsAlive(c); };
  // The lists are purged before the memory is released, because the test reads each component.
  std::erase_if(m_Impl->ordered, dead);
  std::erase_if(m_Impl->pendingWake, dead);
  std::erase_if(m_Impl->pendingStart, dead);
  for (Impl::PassList& list : m_Impl->passes) std::erase_if(list.members, dead);
  m_Impl->deadComponents.clear();
  m_Impl->deadObjects.clear();
  m_Impl->hasDead = false;
}

}  // namespace Engine
