#pragma once

#include <string>

#include "engine/Data/ConfigReader.h"

namespace BrindleSDKSlim {

// The consent screen's texts (English by default).
struct TextData {
  std::string TitleText = "We've updated our Terms";
  std::string TermsOfServiceLinkText = "Terms of Service";
  std::string PrivacyPolicyLinkText = "Privacy Policy";
  std::string AgreeConditionText = "By tapping \"Accept\" you agree to them";
  std::string AcceptButtonText = "Accept";

  void Read(Engine::ConfigReader& i_Reader);
};

// Whether the consent screen is needed, where its links go and what it says.
struct GDPRData {
  bool IsGDPRRequired = false;
  std::string PrivacyPolicyURL;
  std::string TermsOfServiceURL;
  TextData Text;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
