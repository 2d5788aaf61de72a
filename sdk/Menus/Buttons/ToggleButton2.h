#pragma once

#include <functional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace BrindleSDKSlim {

class ExtendedButton;
class ImageToggle;

// An on/off setting: a titled extended button whose image toggle shows the state; every click
// flips it and reports the new state.
class ToggleButton2 : public Engine::Component {
 public:
  std::function<void(bool)> OnToggle;

  bool IsOn() const { return m_isOn; }
  ExtendedButton* Button() const { return m_Button.Get(); }

  void Awake() override;
  void OnEnable() override;

  // The title, the state (reported to the previous callback), then the new callback, which the
  // next click or enabling is the first to reach.
  void Set(const std::string& i_Title, bool i_State, std::function<void(bool)> i_Callback);
  void SetState(bool i_SetTrue);
  void OnButtonDown();

 private:
  void SetRefs();

  Engine::Ref<ExtendedButton> m_Button;
  Engine::Ref<Engine::Text> m_Title;
  Engine::Ref<ImageToggle> m_ToggleImage;
  bool m_isOn = false;
};

}  // namespace BrindleSDKSlim
