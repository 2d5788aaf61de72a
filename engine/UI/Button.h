#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/ColorBlock.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {

// A clickable control. A click is a press and a release on this same button while it is
// interactable (its own flag and every canvas group above it). With the colour-tint transition
// its target graphic fades to the colour of its state on unscaled time. Its events are raised
// only while it is interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the graphic on this object when unset

  Event<> onClick;
  Event<PointerEventData&> onPointerDown;
  Event<PointerEventData&> onPointerUp;
  Event<PointerEventData&> onPointerEnter;
  Event<PointerEventData&> onPointerExit;
  Event<PointerEventData&> onBeginDrag;
  Event<PointerEventData&> onDrag;
  Event<PointerEventData&> onEndDrag;

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool i_Interactable) { m_Interactable = i_Interactable; }
  // Its own flag, the canvas groups above it, and being active and enabled.
  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPointerDown() const { return m_PointerDown; }
  bool IsPointerInside() const { return m_PointerInside; }
  Color StateColor(State i_State) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& io_Data) override;
  void OnPointerUp(PointerEventData& io_Data) override;
  void OnPointerClick(PointerEventData& io_Data) override;
  void OnPointerEnter(PointerEventData& io_Data) override;
  void OnPointerExit(PointerEventData& io_Data) override;
  void OnBeginDrag(PointerEventData& io_Data) override;
  void OnDrag(PointerEventData& io_Data) override;
  void OnEndDrag(PointerEventData& io_Data) override;

 private:
  Graphic* Target() const;
  void ApplyStateInstantly();

  bool m_Interactable = true;
  bool m_PointerDown = false;
  bool m_PointerInside = false;
  // The running fade of the target's tint.
  Color m_FadeFrom = Color::White();
  Color m_FadeTo = Color::White();
  float m_FadeElapsed = 0.f;
};

}  // namespace Engine
