/*
 * Imitates an ad network in memory: a load or show request is logged, changes state under m_Lock
 * and puts its answer on the scheduler as a notification with a due time. Once the clock reaches
 * that time, the scheduler's thread applies the notification's effect to the state, then logs the
 * notification and calls its subscribers. A full-screen unit must be loaded, and its load
 * answered, before it can be shown, and a show uses the loaded ad up. Tags group the pending work
 * of one banner or one displayed ad so that it can be cancelled together.
 */
#include "sdk/Ads/StandIn/StandInMediationClient.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace BrindleSDKSlim {

namespace {

using Kind = MediationNotification::Kind;
using eOutcome = StandInFormatSettings::eOutcome;
using eRewardTiming = StandInFormatSettings::eRewardTiming;

constexpr double k_RewardAfterHidden = 0.1;  // "more than 0.05 s after" the hidden notification
constexpr double k_ClickAfter = 0.5;

const char* NameOf(Kind i_Kind) {
  switch (i_Kind) {
    case Kind::Initialised: return "Initialised";
    case Kind::InterstitialLoaded: return "InterstitialLoaded";
    case Kind::InterstitialLoadFailed: return "InterstitialLoadFailed";
    case Kind::InterstitialDisplayed: return "InterstitialDisplayed";
    case Kind::InterstitialDisplayFailed: return "InterstitialDisplayFailed";
    case Kind::InterstitialClicked: return "InterstitialClicked";
    case Kind::InterstitialHidden: return "InterstitialHidden";
    case Kind::RewardedLoaded: return "RewardedLoaded";
    case Kind::RewardedLoadFailed: return "RewardedLoadFailed";
    case Kind::RewardedDisplayed: return "RewardedDisplayed";
    case Kind::RewardedDisplayFailed: return "RewardedDisplayFailed";
    case Kind::RewardedClicked: return "RewardedClicked";
    case Kind::RewardedReceivedReward: return "RewardedReceivedReward";
    case Kind::RewardedHidden: return "RewardedHidden";
    case Kind::BannerLoadFailed: return "BannerLoadFailed";
  }
  return "Unknown";
}

MediationNotification Note(Kind i_Kind, const std::string& i_UnitId, int i_Code = 0) {
  MediationNotification note;
  note.kind = i_Kind;
  note.unitId = i_UnitId;
  note.errorCode = i_Code;
  return note;
}

// Adds the fields that belong to the kind: a code for the failures, label and amount for the
// reward. The unit is left out when empty, as it is for Initialised.
nlohmann::json RecordOf(const MediationNotification& i_Note) {
  nlohmann::json record = {{"notification", NameOf(i_Note.kind)}};
  if (!i_Note.unitId.empty()) record["unit"] = i_Note.unitId;
  switch (i_Note.kind) {
    case Kind::Initialised: record["consentDialogState"] = i_Note.consentDialogState; break;
    case Kind::RewardedReceivedReward:
      record["label"] = i_Note.rewardLabel;
      record["amount"] = i_Note.rewardAmount;
      break;
    case Kind::InterstitialLoadFailed:
    case Kind::InterstitialDisplayFailed:
    case Kind::RewardedLoadFailed:
    case Kind::RewardedDisplayFailed:
    case Kind::BannerLoadFailed: record["code"] = i_Note.errorCode; break;
    default: break;
  }
  return record;
}

}  // namespace

StandInMediationClient::StandInMediationClient(StandInMediationSettings i_Settings,
                                               const std::filesystem::path& i_LogFile)
    : m_Settings(std::move(i_Settings)), m_Log(i_LogFile) {
  // The settings are const, so the failures still to come are counted down in a map of their own,
  // per format and not per unit.
  m_FailuresLeft[eFormat::Interstitial] = m_Settings.Interstitial.FailFirstLoads;
  m_FailuresLeft[eFormat::Rewarded] = m_Settings.Rewarded.FailFirstLoads;
}

StandInMediationClient::~StandInMediationClient() = default;

const StandInFormatSettings& StandInMediationClient::SettingsOf(eFormat i_Format) const {
  return i_Format == eFormat::Interstitial ? m_Settings.Interstitial : m_Settings.Rewarded;
}

void StandInMediationClient::LogCall(nlohmann::json i_Record) {
  m_Log.Write(std::move(i_Record), m_Scheduler.Now(), m_Scheduler.IsSchedulerThread());
}

void StandInMediationClient::SetSdkKey(const std::string& i_Key) {
  // Keys never reach a log in clear.
  LogCall({{"call", "SetSdkKey"}, {"key", "set, length " + std::to_string(i_Key.size())}});
}

void StandInMediationClient::Initialize() {
  LogCall({{"call", "Initialize"}});
  MediationNotification note = Note(Kind::Initialised, "");
  note.consentDialogState = m_Settings.ConsentDialogState;
  // Tag 0 marks work that is not cancelled: the tags given to Cancel come from ++m_NextTag and so
  // start at 1. With InitDelay 1, a call at 0.5 is answered at 1.5.
  Schedule(m_Scheduler.Now() + m_Settings.InitDelay, 0, note);
}

void StandInMediationClient::SetHasUserConsent(bool i_Consent) {
  LogCall({{"call", "SetHasUserConsent"}, {"consent", i_Consent}});
  std::lock_guard guard(m_Lock);
  m_Consent = i_Consent;
}

void StandInMediationClient::ShowMediationDebugger() { LogCall({{"call", "ShowMediationDebugger"}}); }

void StandInMediationClient::CreateBanner(const std::string& i_UnitId) {
  LogCall({{"call", "CreateBanner"}, {"unit", i_UnitId}, {"position", "bottom_centre"}});
  std::lock_guard guard(m_Lock);
  const int tag = ++m_NextTag;
  m_Banner = BannerState{{i_UnitId, "", ""}, false, false, tag};
  const StandInFormatSettings& settings = m_Settings.Banner;
  const double due = m_Scheduler.Now() + settings.LoadDelay;
  if (!settings.Fill) {
    Schedule(due, tag, Note(Kind::BannerLoadFailed, i_UnitId, settings.FailCode));
    return;
  }
  // A filled banner sends no notification, so this goes straight to the scheduler and takes the
  // lock itself. The tag check keeps the late load of a replaced banner from marking its successor
  // as loaded, even when both have the same unit id.
  m_Scheduler.At(due, tag, [this, tag](double) {
    std::lock_guard inner(m_Lock);
    if (m_Banner && m_Banner->tag == tag) m_Banner->loaded = true;
  });
}

void StandInMediationClient::SetBannerBackgroundColor(const std::string& i_UnitId, const std::string& i_Color) {
  LogCall({{"call", "SetBannerBackgroundColor"}, {"unit", i_UnitId}, {"color", i_Color}});
  std::lock_guard guard(m_Lock);
  if (m_Banner && m_Banner->banner.unitId == i_UnitId) m_Banner->banner.backgroundColor = i_Color;
}

void StandInMediationClient::SetBannerPlacement(const std::string& i_UnitId, const std::string& i_Placement) {
  LogCall({{"call", "SetBannerPlacement"}, {"unit", i_UnitId}, {"placement", i_Placement}});
  std::lock_guard guard(m_Lock);
  if (m_Banner && m_Banner->banner.unitId == i_UnitId) m_Banner->banner.placement = i_Placement;
}

void StandInMediationClient::ShowBanner(const std::string& i_UnitId) {
  LogCall({{"call", "ShowBanner"}, {"unit", i_UnitId}});
  std::lock_guard guard(m_Lock);
  // May come before the load is answered: the flag is kept, and the banner becomes visible once
  // loaded is set too.
  if (m_Banner && m_Banner->banner.unitId == i_UnitId) m_Banner->shown = true;
}

void StandInMediationClient::HideBanner(const std::string& i_UnitId) {
  LogCall({{"call", "HideBanner"}, {"unit", i_UnitId}});
  std::lock_guard guard(m_Lock);
  if (m_Banner && m_Banner->banner.unitId == i_UnitId) m_Banner->shown = false;
}

void StandInMediationClient::DestroyBanner(const std::string& i_UnitId) {
  LogCall({{"call", "DestroyBanner"}, {"unit", i_UnitId}});
  std::lock_guard guard(m_Lock);
  if (!m_Banner || m_Banner->banner.unitId != i_UnitId) return;
  m_Scheduler.Cancel(m_Banner->tag);
  m_Banner.reset();
}

void StandInMediationClient::LoadInterstitial(const std::string& i_UnitId) {
  LogCall({{"call", "LoadInterstitial"}, {"unit", i_UnitId}});
  Load(eFormat::Interstitial, i_UnitId);
}

bool StandInMediationClient::IsInterstitialReady(const std::string& i_UnitId) {
  return IsReady(eFormat::Interstitial, i_UnitId);
}

void StandInMediationClient::ShowInterstitial(const std::string& i_UnitId, const std::string& i_Placement) {
  LogCall({{"call", "ShowInterstitial"}, {"unit", i_UnitId}, {"placement", i_Placement}});
  Show(eFormat::Interstitial, i_UnitId, i_Placement);
}

void StandInMediationClient::LoadRewardedAd(const std::string& i_UnitId) {
  LogCall({{"call", "LoadRewardedAd"}, {"unit", i_UnitId}});
  Load(eFormat::Rewarded, i_UnitId);
}

bool StandInMediationClient::IsRewardedAdReady(const std::string& i_UnitId) {
  return IsReady(eFormat::Rewarded, i_UnitId);
}

void StandInMediationClient::ShowRewardedAd(const std::string& i_UnitId, const std::string& i_Placement) {
  LogCall({{"call", "ShowRewardedAd"}, {"unit", i_UnitId}, {"placement", i_Placement}});
  Show(eFormat::Rewarded, i_UnitId, i_Placement);
}

// Ids start at 1 and grow, and the map is ordered by id, so Deliver calls the handlers of a kind
// in the order they subscribed.
IMediationClient::HandlerId StandInMediationClient::Subscribe(MediationNotification::Kind i_Kind, Handler i_Handler) {
  std::lock_guard guard(m_HandlersLock);
  const HandlerId id = ++m_NextHandler;
  m_Handlers.emplace(id, std::make_pair(i_Kind, std::move(i_Handler)));
  return id;
}

void StandInMediationClient::Unsubscribe(HandlerId i_Id) {
  std::lock_guard guard(m_HandlersLock);
  m_Handlers.erase(i_Id);
}

// Replaces what is left of the display with one hidden notification due now. Cancelling by tag
// drops the pending click, reward and regular hidden. m_Shown stays set until the new notification
// runs; a second call before then cancels and reschedules it, so the ad is still hidden just once.
void StandInMediationClient::CloseAdEarly() {
  LogCall({{"call", "CloseAdEarly"}});
  std::lock_guard guard(m_Lock);
  if (!m_Shown) return;
  m_Scheduler.Cancel(m_ShownTag);
  const Kind hidden = m_Shown->format == "rewarded" ? Kind::RewardedHidden : Kind::InterstitialHidden;
  const int tag = m_ShownTag;
  Schedule(m_Scheduler.Now(), tag, Note(hidden, m_Shown->unitId), [this, tag] {
    if (m_ShownTag == tag) m_Shown.reset();
  });
}

std::optional<StandInMediationClient::ShownAd> StandInMediationClient::CurrentAd() const {
  std::lock_guard guard(m_Lock);
  return m_Shown;
}

bool StandInMediationClient::CurrentAd(ShownAd& o_Ad) const {
  std::lock_guard guard(m_Lock);
  if (!m_Shown) return false;
  o_Ad.format = m_Shown->format;
  o_Ad.unitId = m_Shown->unitId;
  o_Ad.placement = m_Shown->placement;
  o_Ad.shownAt = m_Shown->shownAt;
  o_Ad.endsAt = m_Shown->endsAt;
  return true;
}

std::optional<StandInMediationClient::Banner> StandInMediationClient::VisibleBanner() const {
  std::lock_guard guard(m_Lock);
  if (!m_Banner || !m_Banner->loaded || !m_Banner->shown) return std::nullopt;
  return m_Banner->banner;
}

bool StandInMediationClient::VisibleBanner(Banner& o_Banner) const {
  std::lock_guard guard(m_Lock);
  if (!m_Banner || !m_Banner->loaded || !m_Banner->shown) return false;
  o_Banner.unitId = m_Banner->banner.unitId;
  o_Banner.placement = m_Banner->banner.placement;
  o_Banner.backgroundColor = m_Banner->banner.backgroundColor;
  return true;
}

std::optional<bool> StandInMediationClient::UserConsent() const {
  std::lock_guard guard(m_Lock);
  return m_Consent;
}

void StandInMediationClient::Load(eFormat i_Format, const std::string& i_UnitId) {
  std::lock_guard guard(m_Lock);
  if (!m_Loading.insert(i_UnitId).second) return;  // a load of the unit is already on its way
  const StandInFormatSettings& settings = SettingsOf(i_Format);
  int& failuresLeft = m_FailuresLeft[i_Format];
  // With FailFirstLoads 2 and Fill true, the first two loads of the format fail, taking the
  // counter to 1 and then 0, and the third one fills.
  const bool fails = !settings.Fill || failuresLeft > 0;
  if (failuresLeft > 0) --failuresLeft;
  const bool interstitial = i_Format == eFormat::Interstitial;
  const Kind kind = fails ? (interstitial ? Kind::InterstitialLoadFailed : Kind::RewardedLoadFailed)
                          : (interstitial ? Kind::InterstitialLoaded : Kind::RewardedLoaded);
  // The effect runs before the handlers, so a handler of the loaded notification already finds the
  // unit ready, and a handler of a failure can request the unit again without being taken for a
  // duplicate.
  Schedule(m_Scheduler.Now() + settings.LoadDelay, 0, Note(kind, i_UnitId, fails ? settings.FailCode : 0),
           [this, i_UnitId, fails] {
             m_Loading.erase(i_UnitId);
             if (!fails) m_Ready.insert(i_UnitId);
           });
}

bool StandInMediationClient::IsReady(eFormat i_Format, const std::string& i_UnitId) {
  std::unique_lock guard(m_Lock);
  const bool ready = m_Ready.contains(i_UnitId);
  ReadyAnswer& last = m_LastReadyAnswer[i_Format == eFormat::Interstitial ? 0 : 1];
  // The first poll of a format counts as a change through given, even when it answers false. The
  // answers false, false, true for one unit write two lines, for the first and the third poll.
  const bool changed = !last.given || last.ready != ready || last.unitId != i_UnitId;
  if (changed) last.unitId = i_UnitId;
  last.ready = ready;
  last.given = true;
  guard.unlock();
  if (changed)
    LogCall({{"call", i_Format == eFormat::Interstitial ? "IsInterstitialReady" : "IsRewardedAdReady"},
             {"unit", i_UnitId},
             {"ready", ready}});
  return ready;
}

void StandInMediationClient::Show(eFormat i_Format, const std::string& i_UnitId, const std::string& i_Placement) {
  std::lock_guard guard(m_Lock);
  const bool interstitial = i_Format == eFormat::Interstitial;
  const Kind failed = interstitial ? Kind::InterstitialDisplayFailed : Kind::RewardedDisplayFailed;
  const double now = m_Scheduler.Now();
  // The order matters: with an ad on display the erase is not reached, so the refused unit stays
  // ready. Otherwise the erase both tests for and consumes the loaded ad, and 0 means the unit was
  // not ready.
  if (m_Shown || m_Ready.erase(i_UnitId) == 0) {
    Schedule(now, 0, Note(failed, i_UnitId, k_NotReadyCode));
    return;
  }
  const StandInFormatSettings& settings = SettingsOf(i_Format);
  // The ad has already left m_Ready, so the unit must be loaded again even though it was not
  // displayed.
  if (settings.DisplayFailCode != 0) {
    Schedule(now, 0, Note(failed, i_UnitId, settings.DisplayFailCode));
    return;
  }
  // Shown at 10 with CloseEarlyAfter 2 and Duration 5, the ad ends at 12 for CloseEarly and at 15
  // otherwise.
  const double onScreen = settings.Outcome == eOutcome::CloseEarly ? settings.CloseEarlyAfter : settings.Duration;
  // m_Shown and m_ShownTag must be set before ScheduleDisplay, which reads the end time and the
  // tag from them.
  m_Shown = ShownAd{interstitial ? "interstitial" : "rewarded", i_UnitId, i_Placement, now, now + onScreen};
  m_ShownTag = ++m_NextTag;
  ScheduleDisplay(i_Format, i_UnitId, now);
}

// Displayed, an optional click, the reward as the settings time it, and hidden.
void StandInMediationClient::ScheduleDisplay(eFormat i_Format, const std::string& i_UnitId, double i_Now) {
  const bool interstitial = i_Format == eFormat::Interstitial;
  const StandInFormatSettings& settings = SettingsOf(i_Format);
  const int tag = m_ShownTag;
  const double end = m_Shown->endsAt;
  Schedule(i_Now, tag, Note(interstitial ? Kind::InterstitialDisplayed : Kind::RewardedDisplayed, i_UnitId));
  // Capped at the end for short ads: with Duration 0.3, click and hidden are both due 0.3 after
  // the start, and the click comes first because it is scheduled first.
  if (settings.Outcome == eOutcome::Click)
    Schedule(std::min(i_Now + k_ClickAfter, end), tag,
             Note(interstitial ? Kind::InterstitialClicked : Kind::RewardedClicked, i_UnitId));
  // A clicked video still pays; an interstitial, or a video closed early, does not.
  const bool paid = !interstitial && settings.Outcome != eOutcome::CloseEarly;
  MediationNotification reward = Note(Kind::RewardedReceivedReward, i_UnitId);
  reward.rewardLabel = "coins";
  reward.rewardAmount = 1;
  // Reward and hidden share the same due time, so this line has to stay above the hidden one: the
  // scheduler breaks ties by scheduling order.
  if (paid && settings.RewardTiming == eRewardTiming::BeforeHidden) Schedule(end, tag, reward);
  // m_Shown is cleared before the handlers hear of it, so a hidden handler can show the next
  // loaded ad at once.
  Schedule(end, tag, Note(interstitial ? Kind::InterstitialHidden : Kind::RewardedHidden, i_UnitId), [this, tag] {
    if (m_ShownTag == tag) m_Shown.reset();
  });
  if (paid && settings.RewardTiming == eRewardTiming::AfterHidden) Schedule(end + k_RewardAfterHidden, tag, reward);
}

// May be called with m_Lock held, since it just queues the work for the scheduler's thread. There
// the effect runs under m_Lock, so it must not take that lock itself. The lock is released before
// Deliver because handlers may call back into the client and the mutex is not recursive.
void StandInMediationClient::Schedule(double i_Due, int i_Tag, MediationNotification i_Note,
                                      std::function<void()> i_Effect) {
  m_Scheduler.At(i_Due, i_Tag, [this, note = std::move(i_Note), effect = std::move(i_Effect)](double i_At) {
    if (effect) {
      std::lock_guard guard(m_Lock);
      effect();
    }
    Deliver(note, i_At);
  });
}

// i_Due is logged instead of the clock's time, which may have moved further: a notification due at
// 4 and run by AdvanceTo(4.25) is logged at 4.
void StandInMediationClient::Deliver(const MediationNotification& i_Note, double i_Due) {
  m_Log.Write(RecordOf(i_Note), i_Due, true);
  // Handlers are copied out and called without m_HandlersLock, so one may subscribe or unsubscribe
  // while it runs.
  std::vector<Handler> handlers;
  {
    std::lock_guard guard(m_HandlersLock);
    for (const auto& [id, entry] : m_Handlers)
      if (entry.first == i_Note.kind) handlers.push_back(entry.second);
  }
  for (const Handler& handler : handlers) handler(i_Note);
}

}  // namespace BrindleSDKSlim
