/*
 * Fills the settings from a config reader. The outer Read takes the client-wide values and hands a
 * child section to the Read of each format. Outcome and reward timing arrive as text, which the
 * two parsers turn into enum values.
 */
#include "sdk/Ads/StandIn/StandInMediationSettings.h"

#include <string>

namespace BrindleSDKSlim {

namespace {

using eOutcome = StandInFormatSettings::eOutcome;
using eRewardTiming = StandInFormatSettings::eRewardTiming;

eOutcome ParseOutcome(const std::string& i_Text, eOutcome i_Default) {
  if (i_Text == "watch") return eOutcome::Watch;
  if (i_Text == "close_early") return eOutcome::CloseEarly;
  if (i_Text == "click") return eOutcome::Click;
  return i_Default;
}

eRewardTiming ParseRewardTiming(const std::string& i_Text, eRewardTiming i_Default) {
  if (i_Text == "before") return eRewardTiming::BeforeHidden;
  if (i_Text == "after") return eRewardTiming::AfterHidden;
  if (i_Text == "never") return eRewardTiming::Never;
  return i_Default;
}

}  // namespace

void StandInFormatSettings::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("LoadDelay", LoadDelay);
  i_Reader.Read("Fill", Fill);
  i_Reader.Read("FailFirstLoads", FailFirstLoads);
  i_Reader.Read("FailCode", FailCode);
  i_Reader.Read("DisplayFailCode", DisplayFailCode);
  std::string outcome;
  i_Reader.Read("Outcome", outcome);
  // The current value goes in as the default, so a word the parser does not know, such as "Watch"
  // with a capital, leaves Outcome as it was.
  Outcome = ParseOutcome(outcome, Outcome);
  i_Reader.Read("Duration", Duration);
  i_Reader.Read("CloseEarlyAfter", CloseEarlyAfter);
  std::string reward;
  i_Reader.Read("RewardTiming", reward);
  RewardTiming = ParseRewardTiming(reward, RewardTiming);
}

void StandInMediationSettings::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("InitDelay", InitDelay);
  i_Reader.Read("ConsentDialogState", ConsentDialogState);
  // Read takes a non-const reference, so each child reader gets a named variable.
  Engine::ConfigReader banner = i_Reader.Child("Banner");
  Banner.Read(banner);
  Engine::ConfigReader interstitial = i_Reader.Child("Interstitial");
  Interstitial.Read(interstitial);
  Engine::ConfigReader rewarded = i_Reader.Child("Rewarded");
  Rewarded.Read(rewarded);
}

}  // namespace BrindleSDKSlim
