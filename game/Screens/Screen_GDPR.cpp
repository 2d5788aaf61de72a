/*
 * Fills the consent screen with the configured texts and wires its three buttons. SetRefs finds
 * the children by name, OnEnable gives the buttons their actions, and Open writes the texts.
 * Accepting stores the consent, closes the screen and then raises the event, while the two links
 * only open an address and leave the screen as it is.
 */
#include "game/Screens/Screen_GDPR.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/UI/Text.h"
#include "game/Config/GameConfig.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

namespace {

// Logged as well, so a headless run shows which address a window would have opened.
void OpenAddress(const std::string& i_Url) {
  Engine::Log::Info("consent screen link: '{}'", i_Url);
  // With no platform services present, the log line is all that happens.
  if (Engine::PlatformServices* platform = Engine::PlatformServices::Current()) platform->OpenURL(i_Url);
}

}  // namespace

void Screen_GDPR::SetRefs() {
  MenuScreenBase::SetRefs();
  Engine::GameObject& root = GetGameObject();
  m_Title = BrindleSDKSlim::NamedChild<Engine::Text>(root, "Title");
  m_TermsOfService = BrindleSDKSlim::NamedChild<Engine::Text>(root, "TermsOfService");
  m_PrivacyPolicy = BrindleSDKSlim::NamedChild<Engine::Text>(root, "PrivacyPolicy");
  m_AgreeCondition = BrindleSDKSlim::NamedChild<Engine::Text>(root, "AgreeCondition");
  m_Accept = BrindleSDKSlim::NamedChild<Engine::Text>(root, "Accept");
  m_TermsOfServiceButton =
      BrindleSDKSlim::NamedChild<BrindleSDKSlim::ExtendedButton>(root, "TermsOfServiceButton");
  m_PrivacyPolicyButton =
      BrindleSDKSlim::NamedChild<BrindleSDKSlim::ExtendedButton>(root, "PrivacyPolicyButton");
  m_AcceptButton = BrindleSDKSlim::NamedChild<BrindleSDKSlim::ExtendedButton>(root, "AcceptButton");
}

void Screen_GDPR::OnEnable() {
  // Each ref is tested before use, so a missing button costs only its own action.
  if (m_AcceptButton) m_AcceptButton->Setup([this] { Accept(); });
  if (m_TermsOfServiceButton) m_TermsOfServiceButton->Setup([] { OpenTermsOfService(); });
  if (m_PrivacyPolicyButton) m_PrivacyPolicyButton->Setup([] { OpenPrivacyPolicy(); });
}

void Screen_GDPR::Open() {
  MenuScreenBase::Open();
  // Read from the config at each opening, not kept from an earlier one.
  const BrindleSDKSlim::TextData& text = GameConfig::Instance().Menus.GDPR.Text;
  if (m_Title) m_Title->SetText(text.TitleText);
  if (m_TermsOfService) m_TermsOfService->SetText(text.TermsOfServiceLinkText);
  if (m_PrivacyPolicy) m_PrivacyPolicy->SetText(text.PrivacyPolicyLinkText);
  if (m_AgreeCondition) m_AgreeCondition->SetText(text.AgreeConditionText);
  if (m_Accept) m_Accept->SetText(text.AcceptButtonText);
}

void Screen_GDPR::Accept() {
  // Stored before the event is raised, so a listener that reads the consent already finds it
  // given.
  StorageManager::Instance().SetIsGDPRConsentGiven(true);
  Close();
  OnAcceptButtonPressed.Raise();
}

void Screen_GDPR::OpenTermsOfService() { OpenAddress(GameConfig::Instance().Menus.GDPR.TermsOfServiceURL); }

void Screen_GDPR::OpenPrivacyPolicy() { OpenAddress(GameConfig::Instance().Menus.GDPR.PrivacyPolicyURL); }

}  // namespace Popfall
