/*
 * Keeps reusable scene objects in two lists per type, waiting and handed out, and moves them
 * between the two. At wake the lists are filled from holders already in the scene or built anew by
 * copying templates. Dequeue takes a waiting object, or makes one when none waits, then places and
 * activates it; Queue deactivates it and puts it back to wait. A game reset sends the handed-out
 * objects back through Queue. A reference in the lists turns null when its object is destroyed
 * elsewhere, so code reading them has to expect nulls.
 */
#include "sdk/Pools/PoolManagerBase.h"

#include <algorithm>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Random.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace BrindleSDKSlim {

namespace {

// Used both to find a prepared holder at wake and to name the one CreateHolders makes; a scene
// holder under another name is not recognised and the pools are built anew.
constexpr const char* k_PoolHolderName = "Pool Holder";
constexpr const char* k_IncubatorName = "Pool Incubator";

// The trailing space belongs to the name: NamePooledObject compares against the same text, and
// CreateHolders puts a number after it, as in "Dart Pool 0".
std::string PoolName(ePoolType i_Type) { return std::string(PoolTypeName(i_Type)) + " Pool "; }

// Objects going back keep their pool's name, so it is composed only for one renamed meanwhile.
void NamePooledObject(Engine::GameObject& io_Object, ePoolType i_Type) {
  const std::string_view type = PoolTypeName(i_Type);
  constexpr std::string_view k_Suffix = " Pool ";
  const std::string& name = io_Object.GetName();
  // The length test keeps types with a common beginning apart: for Dart, "DartDeathVFX Pool " has
  // the right start and end, but 18 characters instead of 4 + 6.
  if (name.size() == type.size() + k_Suffix.size() && name.starts_with(type) && name.ends_with(k_Suffix)) return;
  io_Object.SetName(PoolName(i_Type));
}

bool Contains(const PoolManagerBase::ObjectList& i_List, const Engine::GameObject* i_Object) {
  return std::any_of(i_List.begin(), i_List.end(),
                     [i_Object](const auto& i_Ref) { return i_Ref == i_Object; });
}

// Does nothing when the object is absent. Erasing keeps the others in hand-out order, which the
// reset walks backwards.
void Remove(PoolManagerBase::ObjectList& io_List, const Engine::GameObject* i_Object) {
  const auto it = std::find_if(io_List.begin(), io_List.end(),
                               [i_Object](const auto& i_Ref) { return i_Ref == i_Object; });
  if (it != io_List.end()) io_List.erase(it);
}

}  // namespace

void PoolManagerBase::OnAwakeEvent() {
  if (PoolItemsDefinition.empty()) {
    CreateFromExistingHolders();
    return;
  }
  Engine::Transform* holder = GetTransform().FindDescendant(k_PoolHolderName);
  PoolHolder = holder ? &holder->GetGameObject() : nullptr;
  if (holder && HoldsEveryType(*holder)) {
    CreateFromExistingHolders();
  } else {
    // Prebake destroys the manager's children, so a scene with one holder missing or one too many
    // loses its prepared objects under the manager.
    Prebake();
  }
}

// Pools prepared in the scene are adopted only when each type has its holder, named after it.
bool PoolManagerBase::HoldsEveryType(const Engine::Transform& i_PoolHolder) const {
  // The count rules out extra children, the names rule out missing ones. The incubator does not
  // disturb the count, as it hangs beside the pool holder and not under it.
  if (i_PoolHolder.ChildCount() != PoolItemsDefinition.size()) return false;
  return std::all_of(PoolItemsDefinition.begin(), PoolItemsDefinition.end(),
                     [&](const auto& i_Entry) { return i_PoolHolder.Find(PoolTypeName(i_Entry.first)); });
}

// Paired with OnDisableEvent: if the subscription were not dropped there, a disabled manager would
// still be reset and enabling it again would subscribe twice.
void PoolManagerBase::OnEnableEvent() {
  m_Subscriptions.Add(GameManagerBase::OnGameReset, [this] { OnCoreLoop_Reset(); });
}

void PoolManagerBase::OnDisableEvent() { m_Subscriptions.Clear(); }

void PoolManagerBase::Prebake() {
  RemoveHolders();
  CreateHolders();
}

// Clearing comes first because RebuildLists resets only configured types; entries of other types
// would stay.
void PoolManagerBase::CreateFromExistingHolders() {
  ClearLists();
  RebuildLists();
}

void PoolManagerBase::ClearLists() {
  ActiveObjects.clear();
  AvailableObjects.clear();
  PoolHolderType.clear();
}

// Spares the incubator, which later copies reuse. Objects handed out under a parent outside the
// manager survive, but are no longer tracked once the lists are cleared.
void PoolManagerBase::RemoveHolders() {
  Engine::Scene& scene = GetGameObject().GetScene();
  const auto& children = GetTransform().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Engine::GameObject& child = (*it)->GetGameObject();
    if (m_Incubator != &child) scene.Destroy(&child);
  }
  PoolHolder = nullptr;
  ClearLists();
}

void PoolManagerBase::CreateHolders() {
  Engine::Scene& scene = GetGameObject().GetScene();
  PoolHolder = scene.CreateGameObject(k_PoolHolderName, &GetGameObject());
  for (const auto& [type, config] : PoolItemsDefinition) {
    Engine::GameObject* holder = scene.CreateGameObject(std::string(PoolTypeName(type)), PoolHolder.Get());
    PoolHolderType[type] = holder;
    ObjectList& available = AvailableObjects[type];
    ActiveObjects[type].clear();
    const std::vector<std::string> templates = ExistingTemplates(config);
    // InitialQuantity counts per template: 5 with three existing templates makes 15 objects, and
    // the three copies of one round share the same number in their names.
    for (int repetition = 0; repetition < config.InitialQuantity; ++repetition) {
      for (const std::string& name : templates) {
        if (Engine::GameObject* copy = NewInactiveCopy(name, *holder)) {
          copy->SetName(std::string(PoolTypeName(type)) + " Pool " + std::to_string(repetition));
          available.emplace_back(copy);
        }
      }
    }
  }
}

void PoolManagerBase::RebuildLists() {
  for (const auto& entry : PoolItemsDefinition) {
    const ePoolType type = entry.first;
    Engine::Transform* holder = GetTransform().FindDescendant(PoolTypeName(type));
    ActiveObjects[type].clear();
    ObjectList& available = AvailableObjects[type];
    available.clear();
    // A type without a holder keeps empty lists; its objects are made on demand and MakeObject
    // puts them under the manager itself.
    if (!holder) continue;
    PoolHolderType[type] = &holder->GetGameObject();
    for (Engine::Transform* child : holder->Children()) available.emplace_back(&child->GetGameObject());
  }
}

Engine::GameObject& PoolManagerBase::Incubator() {
  // Made at first use, and again if it was destroyed. It is deactivated before any copy is built
  // beneath it.
  if (!m_Incubator) {
    Engine::GameObject* incubator =
        GetGameObject().GetScene().CreateGameObject(k_IncubatorName, &GetGameObject());
    incubator->SetActive(false);
    m_Incubator = incubator;
  }
  return *m_Incubator;
}

std::vector<std::string> PoolManagerBase::ExistingTemplates(const PoolConfig& i_Config) {
  std::vector<std::string> templates =
      i_Config.UseList ? i_Config.TemplateList : std::vector<std::string>{i_Config.Template};
  const Engine::Scene& scene = GetGameObject().GetScene();
  std::erase_if(templates, [&](const std::string& i_Name) {
    // Empty names are dropped without a message and existing ones kept; only a filled but unknown
    // name goes on to the warning.
    if (i_Name.empty() || scene.HasTemplate(i_Name)) return i_Name.empty();
    if (m_ReportedMissingTemplates.insert(i_Name).second)
      Engine::Log::Warn("pool template '{}' does not exist", i_Name);
    return true;
  });
  return templates;
}

Engine::GameObject* PoolManagerBase::NewInactiveCopy(const std::string& i_Template,
                                                     Engine::GameObject& i_Holder) {
  Engine::Scene& scene = GetGameObject().GetScene();
  // Built under an inactive parent so that nothing of it wakes or enables before it is handed out.
  Engine::GameObject* copy = scene.Instantiate(i_Template, &Incubator());
  if (!copy) return nullptr;
  // Must precede the move: the holder may be active, and a copy still active itself would wake on
  // arriving there.
  copy->SetActive(false);
  copy->GetTransform().SetParent(&i_Holder.GetTransform(), false);
  return copy;
}

Engine::GameObject* PoolManagerBase::MakeObject(ePoolType i_Type, const PoolConfig& i_Config,
                                                std::string i_Name) {
  const std::vector<std::string> templates = ExistingTemplates(i_Config);
  if (templates.empty()) return nullptr;
  const int count = static_cast<int>(templates.size());
  // Range has to leave out its upper bound here, since count is one past the last index. A name
  // listed twice in TemplateList has two chances of being drawn.
  const std::string& templateName =
      templates[static_cast<std::size_t>(i_Config.UseList ? Engine::Random::Global().Range(0, count) : 0)];
  Engine::GameObject* holder = PoolHolderType[i_Type].Get();
  if (!holder) holder = &GetGameObject();
  Engine::GameObject* copy = NewInactiveCopy(templateName, *holder);
  if (copy) copy->SetName(std::move(i_Name));
  return copy;
}

Engine::GameObject* PoolManagerBase::DequeueObject(ePoolType i_Type) {
  const auto config = PoolItemsDefinition.find(i_Type);
  if (config == PoolItemsDefinition.end()) {
    Engine::Log::Warn("pool type {} has no configuration", PoolTypeName(i_Type));
    return nullptr;
  }
  ObjectList& available = AvailableObjects[i_Type];
  // Objects destroyed by someone else are dropped from the list rather than handed out.
  available.erase(std::remove(available.begin(), available.end(), nullptr), available.end());
  Engine::GameObject* object = nullptr;
  if (!available.empty()) {
    const int count = static_cast<int>(available.size());
    // With 4 objects waiting, a single-template pool takes index 3, the last one returned, while a
    // list pool takes any index from 0 to 3.
    const auto index = static_cast<std::size_t>(
        config->second.UseList ? Engine::Random::Global().Range(0, count) : count - 1);
    object = available[index].Get();
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
  } else {
    object = MakeObject(i_Type, config->second, PoolName(i_Type));
    if (!object) return nullptr;
  }
  // Recorded here and not in Dequeue, so that a reset also brings back objects taken through
  // DequeueObject alone.
  ActiveObjects[i_Type].emplace_back(object);
  return object;
}

// Omitted values leave the object as it is: after Queue that means zero position and identity
// rotation, but the scale of its last use. Activation comes last so that code run on enabling sees
// the final placement.
Engine::GameObject* PoolManagerBase::Dequeue(ePoolType i_Type, std::optional<Engine::Vector3> i_Position,
                                             std::optional<Engine::Quaternion> i_Rotation,
                                             std::optional<Engine::Vector3> i_Scale,
                                             Engine::Transform* i_Parent, bool i_Enabled) {
  Engine::GameObject* object = DequeueObject(i_Type);
  if (!object) return nullptr;
  Engine::Transform& transform = object->GetTransform();
  if (i_Position) transform.SetPosition(*i_Position);
  if (i_Rotation) transform.SetRotation(*i_Rotation);
  if (i_Scale) transform.SetLocalScale(*i_Scale);
  if (i_Parent) transform.SetParent(i_Parent);
  object->SetActive(i_Enabled);
  return object;
}

// An object this pool never handed out is accepted too and joins the waiting list. Null is
// ignored, which the reset relies on for destroyed objects; with an unconfigured type the object
// stays untouched.
void PoolManagerBase::Queue(ePoolType i_Type, Engine::GameObject* i_Object) {
  if (!i_Object) return;
  if (!PoolItemsDefinition.contains(i_Type)) {
    Engine::Log::Warn("pool type {} has no configuration; '{}' not returned", PoolTypeName(i_Type),
                      i_Object->GetName());
    return;
  }
  Remove(ActiveObjects[i_Type], i_Object);
  ObjectList& available = AvailableObjects[i_Type];
  // A second return of the same object ends here; listed twice, it could be handed to two users at
  // once.
  if (Contains(available, i_Object)) return;
  available.emplace_back(i_Object);
  Engine::Transform& transform = i_Object->GetTransform();
  if (Engine::GameObject* holder = PoolHolderType[i_Type].Get()) transform.SetParent(&holder->GetTransform());
  transform.SetPosition(Engine::Vector3(0.f));
  transform.SetRotation(glm::identity<Engine::Quaternion>());
  NamePooledObject(*i_Object, i_Type);
  i_Object->SetActive(false);
}

// Null references are left out of the count because they stay in the list until the next
// DequeueObject for the type.
std::size_t PoolManagerBase::WaitingCount(ePoolType i_Type) const {
  const auto waiting = AvailableObjects.find(i_Type);
  if (waiting == AvailableObjects.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(waiting->second.begin(), waiting->second.end(), [](const auto& i_Ref) { return i_Ref != nullptr; }));
}

// Returning backwards restores the order of a single-template pool: objects handed out as A, B, C
// go back as C, B, A, so A is last in the waiting list and the next one taken.
void PoolManagerBase::OnCoreLoop_Reset() {
  for (auto& [type, active] : ActiveObjects) {
    // Queue removes from this list, so walk a copy from the last element to the first.
    const ObjectList handedOut = active;
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it) Queue(type, it->Get());
    active.clear();  // objects destroyed while handed out leave null entries that Queue cannot match
  }
}

}  // namespace BrindleSDKSlim
