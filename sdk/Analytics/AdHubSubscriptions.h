#pragma once

#include <functional>
#include <vector>

namespace BrindleSDKSlim {

class AnalyticsManagerBase;

// The analytics manager's handlers on the ads manager's global hubs (banner, interstitial,
// rewarded video). Connected while the manager lives; removed when it goes, so a destroyed manager
// never hears an ad again.
class AdHubSubscriptions {
 public:
  AdHubSubscriptions() = default;
  AdHubSubscriptions(const AdHubSubscriptions&) = delete;
  AdHubSubscriptions& operator=(const AdHubSubscriptions&) = delete;
  ~AdHubSubscriptions() { Clear(); }

  void Connect(AnalyticsManagerBase& i_Manager);
  void Clear();
  bool Connected() const { return !m_Removers.empty(); }

 private:
  template <typename E, typename H>
  void Add(E& io_Event, H i_Handler);

  std::vector<std::function<void()>> m_Removers;
};

}  // namespace BrindleSDKSlim
