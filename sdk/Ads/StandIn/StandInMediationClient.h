#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "sdk/Ads/Mediation/IMediationClient.h"
#include "sdk/Ads/StandIn/StandInCallLog.h"
#include "sdk/Ads/StandIn/StandInMediationSettings.h"
#include "sdk/Ads/StandIn/StandInScheduler.h"

namespace BrindleSDKSlim {

// A mediation client without a network: it loads and shows test ads with the delays, fill,
// failures and player outcomes of its settings, on the simulated clock the main thread gives it
// (AdvanceTo), and delivers every notification from its own thread. Every call and notification
// goes to its call log.
class StandInMediationClient final : public IMediationClient {
 public:
  // The full-screen ad on display.
  struct ShownAd {
    std::string format;  // "interstitial" or "rewarded"
    std::string unitId;
    std::string placement;
    double shownAt = 0.0;
    double endsAt = 0.0;  // when it closes by itself
  };
  struct Banner {
    std::string unitId;
    std::string placement;
    std::string backgroundColor;
  };

  // Shown when a unit that is not ready, or a second full-screen ad, is shown.
  static constexpr int k_NotReadyCode = -24;

  explicit StandInMediationClient(StandInMediationSettings i_Settings, const std::filesystem::path& i_LogFile = {});
  ~StandInMediationClient() override;

  void SetSdkKey(const std::string& i_Key) override;
  void Initialize() override;
  void SetHasUserConsent(bool i_Consent) override;
  void ShowMediationDebugger() override;
  void CreateBanner(const std::string& i_UnitId) override;
  void SetBannerBackgroundColor(const std::string& i_UnitId, const std::string& i_Color) override;
  void SetBannerPlacement(const std::string& i_UnitId, const std::string& i_Placement) override;
  void ShowBanner(const std::string& i_UnitId) override;
  void HideBanner(const std::string& i_UnitId) override;
  void DestroyBanner(const std::string& i_UnitId) override;
  void LoadInterstitial(const std::string& i_UnitId) override;
  bool IsInterstitialReady(const std::string& i_UnitId) override;
  void ShowInterstitial(const std::string& i_UnitId, const std::string& i_Placement) override;
  void LoadRewardedAd(const std::string& i_UnitId) override;
  bool IsRewardedAdReady(const std::string& i_UnitId) override;
  void ShowRewardedAd(const std::string& i_UnitId, const std::string& i_Placement) override;
  HandlerId Subscribe(MediationNotification::Kind i_Kind, Handler i_Handler) override;
  void Unsubscribe(HandlerId i_Id) override;

  // Main thread, once a frame: the simulated time; returns once everything due has been delivered.
  void AdvanceTo(double i_Now) { m_Scheduler.AdvanceTo(i_Now); }
  // The player's close button: the shown ad ends now; a rewarded video closed before its end
  // pays nothing.
  void CloseAdEarly();

  std::optional<ShownAd> CurrentAd() const;
  // The same into o_Ad, whose strings keep their storage, for callers asking every frame; false
  // (o_Ad untouched) while no full-screen ad is on display.
  bool CurrentAd(ShownAd& o_Ad) const;
  // The banner while it is created, loaded and shown.
  std::optional<Banner> VisibleBanner() const;
  // The same into o_Banner, whose strings keep their storage, for callers asking every frame;
  // false (o_Banner untouched) while no banner is visible.
  bool VisibleBanner(Banner& o_Banner) const;
  std::optional<bool> UserConsent() const;
  const StandInCallLog& CallLog() const { return m_Log; }

 private:
  enum class eFormat { Interstitial, Rewarded };
  using Kind = MediationNotification::Kind;
  struct BannerState {
    Banner banner;
    bool loaded = false;
    bool shown = false;
    int tag = 0;
  };

  const StandInFormatSettings& SettingsOf(eFormat i_Format) const;
  void LogCall(nlohmann::json i_Record);
  void Load(eFormat i_Format, const std::string& i_UnitId);
  bool IsReady(eFormat i_Format, const std::string& i_UnitId);
  void Show(eFormat i_Format, const std::string& i_UnitId, const std::string& i_Placement);
  void ScheduleDisplay(eFormat i_Format, const std::string& i_UnitId, double i_Now);
  // Delivers i_Note at i_Due after running i_Effect under the client's lock.
  void Schedule(double i_Due, int i_Tag, MediationNotification i_Note, std::function<void()> i_Effect = {});
  void Deliver(const MediationNotification& i_Note, double i_Due);

  const StandInMediationSettings m_Settings;
  StandInCallLog m_Log;

  mutable std::mutex m_Lock;
  std::set<std::string> m_Ready;
  std::set<std::string> m_Loading;
  std::map<eFormat, int> m_FailuresLeft;
  std::optional<BannerState> m_Banner;
  std::optional<ShownAd> m_Shown;
  int m_ShownTag = 0;
  int m_NextTag = 0;
  std::optional<bool> m_Consent;
  // The last readiness answer per format (interstitial, rewarded): games poll it, and the log
  // records a poll only when its unit or answer changes.
  struct ReadyAnswer {
    std::string unitId;
    bool ready = false;
    bool given = false;
  };
  ReadyAnswer m_LastReadyAnswer[2];

  mutable std::mutex m_HandlersLock;
  std::map<HandlerId, std::pair<Kind, Handler>> m_Handlers;
  HandlerId m_NextHandler = 0;

  StandInScheduler m_Scheduler;  // last: its thread stops before the rest goes away
};

}  // namespace BrindleSDKSlim
