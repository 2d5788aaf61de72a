/*
 * Loads the menu and button settings from one flat node, apart from the consent data, which has a
 * child node. The button animation kind is stored as a name, so a helper translates it to the enum
 * while the other fields go straight to the reader.
 */
#include "sdk/Config/MenuVariablesEditorBase.h"

#include <string>

#include "engine/Core/Log.h"

namespace BrindleSDKSlim {

namespace {

// The animation kind by name ("ScaleInOut", "Punch"); an unknown name keeps the default.
void ReadScaleAnim(Engine::ConfigReader& i_Reader, eButtonScaleAnim& io_Value) {
  // Starts empty so that a name which was not filled in can be told from an unknown one: empty
  // keeps the current kind silently, unknown keeps it with a warning.
  std::string name;
  i_Reader.Read("ExtendedButtonScaleAnimType", name);
  // The match is exact and case-sensitive, so "punch" is reported as unknown. A new animation kind
  // needs a branch here before the config can select it.
  if (name == "ScaleInOut") {
    io_Value = eButtonScaleAnim::ScaleInOut;
  } else if (name == "Punch") {
    io_Value = eButtonScaleAnim::Punch;
  } else if (!name.empty()) {
    Engine::Log::Warn("menus ExtendedButtonScaleAnimType: unknown kind '{}' ignored", name);
  }
}

}  // namespace

void MenuVariablesEditorBase::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("UseScreenSettings", UseScreenSettings);
  i_Reader.Read("OpenLevelFailedScreenAfterReviveScreen", OpenLevelFailedScreenAfterReviveScreen);
  i_Reader.Read("TimeToShowNoThanks", TimeToShowNoThanks);
  i_Reader.Read("ShowNoThanksDuration", ShowNoThanksDuration);
  i_Reader.Read("ShowNoThanksEase", ShowNoThanksEase);
  i_Reader.Read("RV_NeedleRotationDuration", RV_NeedleRotationDuration);
  i_Reader.Read("RV_NeedleRotationEase", RV_NeedleRotationEase);
  i_Reader.Read("RV_ButtonBlockDuration", RV_ButtonBlockDuration);
  i_Reader.Read("ExtendedButtonCanDoScaleAnim", ExtendedButtonCanDoScaleAnim);
  i_Reader.Read("ExtendedButtonCanDoHaptics", ExtendedButtonCanDoHaptics);
  // Goes through the helper because the config holds a name here, not a number.
  ReadScaleAnim(i_Reader, ExtendedButtonScaleAnimType);
  i_Reader.Read("ExtendedButtonPunchScale", ExtendedButtonPunchScale);
  i_Reader.Read("ExtendedButtonPunchScaleDuration", ExtendedButtonPunchScaleDuration);
  i_Reader.Read("ExtendedButtonPunchScaleVibrato", ExtendedButtonPunchScaleVibrato);
  i_Reader.Read("ExtendedButtonPunchScaleElasticity", ExtendedButtonPunchScaleElasticity);
  i_Reader.Read("ExtendedButtonPunchScaleEaseIn", ExtendedButtonPunchScaleEaseIn);
  i_Reader.Read("ExtendedButtonPunchScaleEaseOut", ExtendedButtonPunchScaleEaseOut);
  i_Reader.Read("TimeToAllowRevive", TimeToAllowRevive);
  // GDPRData reads its own fields from this child, so they don't mix with the menu keys above.
  Engine::ConfigReader gdpr = i_Reader.Child("GDPR");
  GDPR.Read(gdpr);
}

}  // namespace BrindleSDKSlim
