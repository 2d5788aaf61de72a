#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace Engine {
class Text;
}

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

// The consent screen: the updated terms with links to them, and the Accept button.
class Screen_GDPR : public BrindleSDKSlim::MenuScreenBase {
 public:
  // Raised after the player accepted (the consent stored and the screen closing).
  static inline Engine::Event<> OnAcceptButtonPressed;

  void SetRefs() override;
  void OnEnable() override;
  using MenuScreenBase::Open;
  void Open() override;

  void Accept();
  static void OpenTermsOfService();
  static void OpenPrivacyPolicy();

 private:
  Engine::Ref<Engine::Text> m_Title;
  Engine::Ref<Engine::Text> m_TermsOfService;
  Engine::Ref<Engine::Text> m_PrivacyPolicy;
  Engine::Ref<Engine::Text> m_AgreeCondition;
  Engine::Ref<Engine::Text> m_Accept;
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_TermsOfServiceButton;
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_PrivacyPolicyButton;
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_AcceptButton;
};

}  // namespace Popfall
