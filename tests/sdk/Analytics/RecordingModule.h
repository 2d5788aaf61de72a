/*
 * Stands in for a service module in tests and writes down what the analytics manager passes to it.
 * Typed calls leave their method name in calls; an event that passes the module's own filter
 * leaves a full record in sent and a short line in calls. Both lists grow in order of arrival and
 * are not cleared here, so a test reads the end of a list or compares sizes.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/Module.h"
#include "sdk/Analytics/ModuleInterfaces.h"

namespace BrindleSDKSlim::Testing {

// A module whose service is ready at wake and that records what reaches it: sent events as
// "send <key> <GameAnalytics path>" and its typed calls by name.
class RecordingModule final : public Module,
                              public IGameLoop,
                              public IAppLoop,
                              public Analytics::IBanner,
                              public Analytics::IInterstitial,
                              public Analytics::IRewardVideo {
 public:
  // Holds its own strings and values, so a record stays readable after the pooled pairs and
  // containers it was read from have been reused.
  struct Sent {
    std::string key;
    std::string path;
    std::vector<std::pair<std::string, AnalyticsValue>> details;
  };
  // One timeline for typed calls, service pauses and sent events, which lets a test check their
  // order against each other.
  std::vector<std::string> calls;
  std::vector<Sent> sent;

  // This is a real service's id, so a scene may hold two modules that report the same service.
  eAnalyticsServices Service() const override { return eAnalyticsServices::AppMetrica; }
  std::string_view m_ServiceDefineDirective() const override { return "TEST"; }
  std::span<const std::string_view> m_PluginDataPaths() const override { return {}; }
  void OnServiceApplicationPause(bool i_Paused) override {
    // The flag decides the text here, so a pause and a resume can be told apart.
    calls.push_back(i_Paused ? "service pause" : "service resume");
  }

  void OnLevelLoaded(const GameLoopEventsData&, const DynamicDataBase&) override {
    calls.push_back("OnLevelLoaded");
  }
  void OnLevelStarted(const GameLoopEventsData&, const DynamicDataBase&) override {
    calls.push_back("OnLevelStarted");
  }
  void OnLevelCompleted(const GameLoopEventsData&, const DynamicDataBase&) override {
    calls.push_back("OnLevelCompleted");
  }
  void OnLevelFailed(const GameLoopEventsData&, const DynamicDataBase&) override {
    calls.push_back("OnLevelFailed");
  }
  void OnLevelContinued(const GameLoopEventsData&, const DynamicDataBase&) override {
    calls.push_back("OnLevelContinued");
  }
  // The flag is dropped: going to the background and coming back both leave "OnAppPause". Use the
  // service pause lines where the direction matters.
  void OnAppPause(bool, const DynamicDataBase&) override { calls.push_back("OnAppPause"); }
  void OnBannerShownSuccess(const std::string&, const DynamicDataBase&) override {
    calls.push_back("OnBannerShownSuccess");
  }
  void OnBannerShownFailed(const std::string&, const Analytics::AdError&, const DynamicDataBase&) override {
    calls.push_back("OnBannerShownFailed");
  }
  void OnInterstitialAvailability(const std::string&, Analytics::AdAvailability,
                                  const DynamicDataBase&) override {
    // Only the fact of the call is kept; the placement and the availability are not recorded. The
    // other ad calls likewise leave just their name.
    calls.push_back("OnInterstitialAvailability");
  }
  void OnInterstitialOpen(const std::string&, const DynamicDataBase&) override {
    calls.push_back("OnInterstitialOpen");
  }
  void OnInterstitialShownSuccess(Analytics::AdShownResult, const std::string&,
                                  const DynamicDataBase&) override {
    calls.push_back("OnInterstitialShownSuccess");
  }
  void OnInterstitialShownFail(const std::string&, const Analytics::AdError&,
                               const DynamicDataBase&) override {
    calls.push_back("OnInterstitialShownFail");
  }
  void OnRewardVideoAvailability(const std::string&, Analytics::AdAvailability,
                                 const DynamicDataBase&) override {
    calls.push_back("OnRewardVideoAvailability");
  }
  void OnRewardVideoOpen(const std::string&, const DynamicDataBase&) override {
    calls.push_back("OnRewardVideoOpen");
  }
  void OnRewardVideoShownSuccess(Analytics::AdShownResult, const std::string&,
                                 const DynamicDataBase&) override {
    calls.push_back("OnRewardVideoShownSuccess");
  }
  void OnRewardVideoShownFail(const std::string&, const Analytics::AdError&,
                              const DynamicDataBase&) override {
    calls.push_back("OnRewardVideoShownFail");
  }

 protected:
  // Reports ready inside the wake call itself, so events can be sent without waiting for a
  // service's answer.
  void onServiceAwakeImpl(const InitializationDataBase&) override { SetModuleInit(true); }
  void onSendEventImpl(const std::string& i_Key, const DynamicDataBase&, GADataContainer* i_Container,
                       DetailsList* i_Details) override {
    // The base class decides first. A refused event leaves no trace in either list, which is how a
    // test sees that it was held back.
    if (!canSendEvent(i_Key)) return;
    // Only the first entry's path is kept. No container gives an empty path, but a container that
    // is passed must have at least one entry, because front() is read unchecked.
    Sent record{i_Key, i_Container ? i_Container->Entries->front()->Category : "", {}};
    // A null list leaves details empty. The original names and values are copied, so numbers and
    // flags keep their type instead of becoming text.
    if (i_Details)
      for (const EventNameObjectPair* pair : *i_Details)
        record.details.emplace_back(pair->OriginalName, pair->OriginalValue);
    sent.push_back(std::move(record));
    // The line holds just the key, as in "send OpenStoreURL"; the path and the details are found
    // in sent.
    calls.push_back("send " + i_Key);
  }
};

}  // namespace BrindleSDKSlim::Testing
