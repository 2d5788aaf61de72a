#pragma once

#include <functional>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/UI/Button.h"
#include "sdk/Menus/Buttons/eButtonState.h"
#include "sdk/Menus/Screens/IExtendedButton.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

class ExtendedButtonModuleBehaviour;
struct MenuVariablesEditor;

// The button of every screen: the toolkit's button with press feedback (scale and haptic),
// pointer and drag handlers for its owner, a set-up that its owner repeats at every opening, and
// a disabled look that tints its child images and texts (and its modules' own looks).
class ExtendedButton : public Engine::Button, public IExtendedButton {
 public:
  using Action = std::function<void()>;
  using PointerAction = std::function<void(Engine::PointerEventData&)>;
  using InteractivityCallback = std::function<void(bool, eButtonInteractivityChangeReason)>;

  bool CanDoScaleAnim = true;
  eButtonScaleSizeType ScaleSizeType = eButtonScaleSizeType::Default;
  Engine::Vector3 CustomScale{1.f};
  bool CanDoHaptics = true;
  eHapticType HapticType = eHapticType::Selection;
  bool ResetWhenDisabled = true;

  // Called on every press and release, after the owner's handlers below.
  Engine::Event<> onDown;
  Engine::Event<> onUp;
  PointerAction OnDownEvent;
  PointerAction OnUpEvent;
  PointerAction OnBeginDragEvent;
  PointerAction OnDragEvent;
  PointerAction OnEndDragEvent;
  InteractivityCallback OnInteractivityChanged;

  // Scene data.
  std::vector<Engine::Ref<ExtendedButtonModuleBehaviour>> m_Modules;
  Engine::Ref<Engine::GameObject> m_ScalerTransform;  // what the press scales; the button when unset
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::Image> m_OriginalImage;  // tinted by the toolkit, never by the disabled look
  std::vector<Engine::Ref<Engine::Image>> m_Images;
  std::vector<Engine::Ref<Engine::Text>> m_Texts;

  bool IsSetup() const { return m_IsSetup; }
  eButtonState CurrentAssetsState() const { return m_CurrState; }
  const Engine::Vector3& OriginalScale() const { return m_OriginalScale; }
  static const MenuVariablesEditor& MenuVars();

  // Does nothing while set up; otherwise wires the handlers and makes the button interactable.
  void Setup(Action i_OnClick, PointerAction i_OnDownEvent = {}, PointerAction i_OnUpEvent = {},
             PointerAction i_OnBeginDragEvent = {}, PointerAction i_OnDragEvent = {},
             PointerAction i_OnEndDragEvent = {}, InteractivityCallback i_OnInteractivityChanged = {});
  // Adds the click and replaces the other handlers (a missing one is not called).
  void SetEvents(Action i_OnClick, PointerAction i_OnDownEvent, PointerAction i_OnUpEvent,
                 PointerAction i_OnBeginDragEvent, PointerAction i_OnDragEvent,
                 PointerAction i_OnEndDragEvent, InteractivityCallback i_OnInteractivityChanged);
  void ResetState() override;
  void SetInteractable(bool i_Value) override;
  virtual void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason);
  virtual void SetGraphicsVisibility(bool i_Value);
  virtual void SetAssetsState(eButtonState i_ButtonState);
  void UpdateModuleData(ExtendedButtonModuleBehaviour& i_Module);
  void DoInputFeedback(bool i_Down);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(Engine::PointerEventData& io_Data) override;
  void OnPointerUp(Engine::PointerEventData& io_Data) override;
  void OnPointerClick(Engine::PointerEventData& io_Data) override;
  void OnBeginDrag(Engine::PointerEventData& io_Data) override;
  void OnDrag(Engine::PointerEventData& io_Data) override;
  void OnEndDrag(Engine::PointerEventData& io_Data) override;

 protected:
  virtual void OnEnableImpl() {}
  virtual void OnDisableImpl() {}
  virtual void firstTimeSetup();
  // Marks the button set up and runs the first-time preparation.
  void MarkSetup();

 private:
  Engine::Transform& ScaleTarget();
  void PlayPressScale(bool i_Down);

  bool m_HasClickAction = false;  // a click action was wired by the owner's set-up
  bool m_OneTimeSetup = false;
  bool m_IsSetup = false;
  eButtonState m_CurrState = eButtonState::Normal;
  Engine::Vector3 m_OriginalScale{1.f};
  std::vector<Engine::Color> m_ImagesOriginalColors;
  std::vector<Engine::Color> m_TextsOriginalColors;
};

}  // namespace BrindleSDKSlim
