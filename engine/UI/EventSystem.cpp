/*
 * Turns touches into pointer callbacks on UI objects. Each frame BeginFrame raycasts every touch
 * against the root canvases, and Process then updates the hover chain and runs the press, move or
 * release step for its phase. Each finger has a Pointer that carries its press, drag and hover
 * state from frame to frame; a finger missing from the input is released as cancelled and dropped.
 * Hover has to be updated before a press, since the press takes its target from it.
 */
#include "engine/UI/EventSystem.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Input/InputSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/internal/CanvasWalker.h"

namespace Engine {

namespace {

constexpr double k_MultiClickSeconds = 0.3;

// Calls i_Call on every active, enabled H of the object; true when there was one.
template <typename H, typename F>
bool Execute(GameObject* i_Object, F&& i_Call) {
  if (!i_Object) return false;
  bool handled = false;
  const auto& components = i_Object->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {  // a handler may add components
    Component* component = components[i].get();
    auto* handler = dynamic_cast<H*>(component);
    if (!handler || !component->IsActiveAndEnabled()) continue;
    i_Call(*handler);
    handled = true;
  }
  return handled;
}

// A disabled or inactive handler does not count, so FindHandler passes over it and goes on to the
// parents.
template <typename H>
bool HasHandler(const GameObject& i_Object) {
  for (const auto& component : i_Object.Components())
    if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled()) return true;
  return false;
}

// The object itself or its nearest parent with an H, or null.
template <typename H>
GameObject* FindHandler(GameObject* i_Object) {
  for (Transform* t = i_Object ? &i_Object->GetTransform() : nullptr; t; t = t->Parent())
    if (HasHandler<H>(t->GetGameObject())) return &t->GetGameObject();
  return nullptr;
}

// Compares by the object an entry refers to now, so an entry whose reference has become null
// matches only null.
bool Contains(const std::vector<Ref<GameObject>>& i_List, const GameObject* i_Object) {
  for (const Ref<GameObject>& entry : i_List)
    if (entry.Get() == i_Object) return true;
  return false;
}

}  // namespace

// Null when no world is running or the world has no event system; IsPointerOverUI then answers
// false.
EventSystem* EventSystem::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverUI() {
  const EventSystem* system = Current();
  return system && system->IsAnyPointerOverGameObject();
}

// True only for a finger seen in the latest BeginFrame and over a graphic that takes raycasts,
// whether or not that graphic has any handler.
bool EventSystem::IsPointerOverGameObject(int i_FingerId) const {
  const PointerEventData* data = GetPointerData(i_FingerId);
  return data && data->hitGraphic;
}

bool EventSystem::IsAnyPointerOverGameObject() const {
  for (const Pointer& pointer : m_Pointers)
    if (pointer.seen && pointer.data.hitGraphic) return true;
  return false;
}

const PointerEventData* EventSystem::GetPointerData(int i_FingerId) const {
  for (const Pointer& pointer : m_Pointers)
    if (pointer.seen && pointer.data.pointerId == i_FingerId) return &pointer.data;
  return nullptr;
}

// Visits canvases and graphics in drawing order and lets each hit replace the one before. Nothing
// can stop early, because a later graphic may cover the current hit.
Graphic* EventSystem::Raycast(const Scene& i_Scene, Vector2 i_Screen) {
  Canvas::CollectRootCanvases(i_Scene, m_Canvases);
  Graphic* hit = nullptr;
  for (const Canvas* canvas : m_Canvases) {
    Vector2 point;
    // World canvases without a camera, edge-on or behind the ray have no point to test.
    if (!canvas->ScreenToCanvas(i_Screen, point)) continue;
    CanvasWalker::Walk(*canvas, [&](const GraphicVisit& i_Visit) {
      if (!i_Visit.graphic.raycastTarget || !i_Visit.group.blocksRaycasts) return;
      // A rect squashed to nothing, such as one scaled to 0 on an axis, has a matrix that cannot
      // be inverted.
      if (std::abs(glm::determinant(i_Visit.node.toCanvas)) < 1e-12f) return;
      // The hit test works in the graphic's own rect space, so the canvas point is taken back
      // through the node's matrix. The third component of 1 lets the translation apply.
      const Vector3 local = glm::inverse(i_Visit.node.toCanvas) * Vector3{point, 1.f};
      if (i_Visit.graphic.HitTest(Vector2{local.x, local.y}, i_Visit.node.rect)) hit = &i_Visit.graphic;
    });
  }
  return hit;  // the last drawn is on top
}

EventSystem::Pointer& EventSystem::PointerFor(int i_FingerId) {
  for (Pointer& pointer : m_Pointers)
    if (pointer.data.pointerId == i_FingerId) return pointer;
  Pointer& pointer = m_Pointers.emplace_back();
  pointer.data.pointerId = i_FingerId;
  return pointer;
}

void EventSystem::BeginFrame(World& i_World) {
  // Marks all fingers as absent; the loop over the touches marks the present ones again, and what
  // stays unmarked is cleaned up below.
  for (Pointer& pointer : m_Pointers) pointer.seen = false;
  if (const InputSystem* input = i_World.GetSystem<InputSystem>()) {
    for (const Touch& touch : input->Touches()) {
      Pointer& pointer = PointerFor(touch.fingerId);
      pointer.seen = true;
      pointer.data.hitGraphic = Raycast(i_World.GetScene(), touch.position);
      Process(pointer, touch, i_World.GetTime().unscaledTime);
    }
  }
  // A finger that vanished without a release (input reset) lets go of what it held.
  for (Pointer& pointer : m_Pointers) {
    if (pointer.seen) continue;
    // The release comes before the hover is cleared, so handlers for the pointer going up still
    // see the object it was over.
    Release(pointer, true);
    UpdateHover(pointer, nullptr);
  }
  std::erase_if(m_Pointers, [](const Pointer& i_Pointer) { return !i_Pointer.seen; });
}

void EventSystem::Process(Pointer& io_Pointer, const Touch& i_Touch, double i_Now) {
  PointerEventData& data = io_Pointer.data;
  // On Began the stored position is a default or belongs to an earlier touch, so a difference from
  // it would be a false jump.
  data.delta = i_Touch.phase == TouchPhase::Began ? Vector2{0.f} : i_Touch.position - data.position;
  data.position = i_Touch.position;
  Graphic* hit = data.hitGraphic.Get();
  UpdateHover(io_Pointer, hit ? &hit->GetGameObject() : nullptr);
  switch (i_Touch.phase) {
    case TouchPhase::Began:
      // A second Began without a release in between leaves the running press alone.
      if (!io_Pointer.pressed) Press(io_Pointer, i_Now);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      Move(io_Pointer);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // Delivers the last movement first, so a drag receives its final position before it ends. A
      // drag can even begin here if the threshold is crossed on the lifting frame.
      Move(io_Pointer);
      Release(io_Pointer, i_Touch.phase == TouchPhase::Canceled);
      UpdateHover(io_Pointer, nullptr);  // a lifted finger hovers nothing
      break;
  }
}

void EventSystem::Press(Pointer& io_Pointer, double i_Now) {
  PointerEventData& data = io_Pointer.data;
  GameObject* target = data.pointerEnter.Get();
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;

  // The press goes to the nearest object at or above the target that handles pointer down. Only
  // when there is none does one that handles just clicks become the pressed object, without any
  // callback yet.
  GameObject* pressed = FindHandler<IPointerDownHandler>(target);
  if (pressed)
    Execute<IPointerDownHandler>(pressed,
                                 [&](IPointerDownHandler& i_Handler) { i_Handler.OnPointerDown(data); });
  else
    pressed = FindHandler<IPointerClickHandler>(target);

  const bool repeat =
      pressed && data.pointerPress.Get() == pressed && i_Now - data.clickTime < k_MultiClickSeconds;
  data.clickCount = repeat ? data.clickCount + 1 : 1;
  data.clickTime = i_Now;
  data.pointerPress = pressed;
  data.rawPointerPress = target;
  // Searched for separately from the press, so a button inside a draggable panel may be pressed
  // while the panel is the drag candidate, if the button's object has no drag handler.
  data.pointerDrag = FindHandler<IDragHandler>(target);
  io_Pointer.pressed = true;
}

void EventSystem::Move(Pointer& io_Pointer) {
  PointerEventData& data = io_Pointer.data;
  GameObject* drag = data.pointerDrag.Get();
  if (!io_Pointer.pressed || !drag) return;
  // Measured from where the press began, not from the last frame, so slow movement still adds up
  // to a drag.
  if (!data.dragging && glm::distance(data.position, data.pressPosition) >= k_DragThreshold) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& i_Handler) { i_Handler.OnBeginDrag(data); });
    // Set after the begin callbacks, so these still see dragging as false.
    data.dragging = true;
    // Dragging something else than what was pressed ends the press without a click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& i_Handler) { i_Handler.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Runs in the same call as the begin, so the movement that crossed the threshold is also sent as
  // a drag. A finger at rest sends nothing.
  if (data.dragging && data.delta != Vector2{0.f})
    Execute<IDragHandler>(drag, [&](IDragHandler& i_Handler) { i_Handler.OnDrag(data); });
}

void EventSystem::Release(Pointer& io_Pointer, bool i_Canceled) {
  // Makes a second release harmless, as when a finger already lifted is missing from the next
  // frame.
  if (!io_Pointer.pressed) return;
  PointerEventData& data = io_Pointer.data;
  GameObject* pressed = data.pointerPress.Get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& i_Handler) { i_Handler.OnPointerUp(data); });
  // A click needs the nearest click handler under the finger now to be the pressed object.
  // Pressing one button and lifting over another clicks neither, though the first still gets its
  // pointer up.
  const GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.pointerEnter.Get());
  if (!i_Canceled && pressed && pressed == clickTarget && data.eligibleForClick)
    Execute<IPointerClickHandler>(pressed,
                                  [&](IPointerClickHandler& i_Handler) { i_Handler.OnPointerClick(data); });
  // Also sent on cancel, so a handler that saw a begin gets its end; the order is up, click, end
  // drag.
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& i_Handler) { i_Handler.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  io_Pointer.pressed = false;
}

// Exit is sent to the old target and its parents up to the first one also above the new
// target; enter to the new target and its parents up to that common one.
void EventSystem::UpdateHover(Pointer& io_Pointer, GameObject* i_Target) {
  PointerEventData& data = io_Pointer.data;
  // With a null target, pointerEnter can already be null because the object was destroyed, while
  // its parents are still in the hovered list and need their exit.
  if (data.pointerEnter.Get() == i_Target && (i_Target || io_Pointer.hovered.empty())) return;
  // A buffer shared by all pointers and filled from the target up to the root; the early exits in
  // both loops rely on that order.
  m_NewHover.clear();
  for (Transform* t = i_Target ? &i_Target->GetTransform() : nullptr; t; t = t->Parent())
    m_NewHover.emplace_back(&t->GetGameObject());

  // Going from a list of A, P, R to B, P, R, only A gets an exit and only B an enter. Once one
  // shared object is met, everything above it is shared too.
  for (const Ref<GameObject>& old : io_Pointer.hovered) {
    if (Contains(m_NewHover, old.Get())) break;
    Execute<IPointerExitHandler>(old.Get(),
                                 [&](IPointerExitHandler& i_Handler) { i_Handler.OnPointerExit(data); });
  }
  // Changed between the two loops, so exit handlers see the old target in the data and enter
  // handlers the new one.
  data.pointerEnter = i_Target;
  for (const Ref<GameObject>& entered : m_NewHover) {
    if (Contains(io_Pointer.hovered, entered.Get())) break;
    Execute<IPointerEnterHandler>(entered.Get(),
                                  [&](IPointerEnterHandler& i_Handler) { i_Handler.OnPointerEnter(data); });
  }
  // Swapping keeps both buffers' memory for reuse.
  io_Pointer.hovered.swap(m_NewHover);
}

}  // namespace Engine
