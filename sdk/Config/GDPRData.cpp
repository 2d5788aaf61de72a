/*
 * Loads the consent requirement, the link targets and the screen's wording. GDPRData reads its own
 * fields, then hands the nested "Text" node to TextData, so the wording sits one level deeper in
 * the config.
 */
#include "sdk/Config/GDPRData.h"

namespace BrindleSDKSlim {

void TextData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("TitleText", TitleText);
  i_Reader.Read("TermsOfServiceLinkText", TermsOfServiceLinkText);
  i_Reader.Read("PrivacyPolicyLinkText", PrivacyPolicyLinkText);
  i_Reader.Read("AgreeConditionText", AgreeConditionText);
  i_Reader.Read("AcceptButtonText", AcceptButtonText);
}

void GDPRData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsGDPRRequired", IsGDPRRequired);
  i_Reader.Read("PrivacyPolicyURL", PrivacyPolicyURL);
  i_Reader.Read("TermsOfServiceURL", TermsOfServiceURL);
  Engine::ConfigReader text = i_Reader.Child("Text");
  Text.Read(text);
}

}  // namespace BrindleSDKSlim
