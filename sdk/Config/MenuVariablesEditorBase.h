/*
 * Holds the menu settings as public fields with defaults, so an object is complete before Read is
 * called and Read then replaces values from the config.
 */
#pragma once

#include "engine/Data/ConfigReader.h"
#include "engine/Tween/Ease.h"
#include "sdk/Config/GDPRData.h"
#include "sdk/Config/eButtonScaleAnim.h"

namespace BrindleSDKSlim {

// The SDK's menu and button settings: the level-end screens' timings, rewarded-video buttons,
// button press feedback, the revive countdown and the consent screen.
struct MenuVariablesEditorBase {
  bool UseScreenSettings = false;
  bool OpenLevelFailedScreenAfterReviveScreen = false;
  float TimeToShowNoThanks = 2.f;
  float ShowNoThanksDuration = 1.f;
  Engine::Ease ShowNoThanksEase = Engine::Ease::InOutQuad;
  float RV_NeedleRotationDuration = 1.3f;
  Engine::Ease RV_NeedleRotationEase = Engine::Ease::InSine;
  float RV_ButtonBlockDuration = 3.f;
  bool ExtendedButtonCanDoScaleAnim = false;
  bool ExtendedButtonCanDoHaptics = false;
  // Set from a name in the config; the default, Punch, stays when that name is empty or unknown.
  eButtonScaleAnim ExtendedButtonScaleAnimType = eButtonScaleAnim::Punch;
  float ExtendedButtonPunchScale = 0.2f;
  float ExtendedButtonPunchScaleDuration = 0.25f;
  int ExtendedButtonPunchScaleVibrato = 7;
  float ExtendedButtonPunchScaleElasticity = 0.66f;
  Engine::Ease ExtendedButtonPunchScaleEaseIn = Engine::Ease::OutBack;
  Engine::Ease ExtendedButtonPunchScaleEaseOut = Engine::Ease::OutCubic;
  float TimeToAllowRevive = 10.f;
  GDPRData GDPR;

  // Not virtual: a derived struct with its own Read hides this one and has to call it explicitly,
  // and a call through a reference to this base leaves the derived fields unread.
  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
