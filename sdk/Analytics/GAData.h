#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Analytics/TimedPool.h"
#include "sdk/Analytics/eAnalyticsServices.h"

namespace BrindleSDKSlim {

class EventsSO;

using Category = std::optional<std::string>;

// One GameAnalytics design event: a path of up to five categories joined by ":" and a number.
class GAData : public TimedPoolObject<GAData> {
 public:
  std::int64_t Value = 0;
  std::string Category;
  std::vector<std::string>* m_CategoryList = nullptr;

  // Null categories are left out of the path.
  static GAData* CreatePooled(BrindleSDKSlim::Category i_Category1, BrindleSDKSlim::Category i_Category2,
                              BrindleSDKSlim::Category i_Category3, BrindleSDKSlim::Category i_Category4,
                              BrindleSDKSlim::Category i_Category5, std::int64_t i_Value);
  // Every category through the GameAnalytics name conversion, then the path rebuilt.
  void ConvertEventData(const EventsSO& i_Events, ePartners i_Partner);

 private:
  void Set(std::vector<std::string>* i_Categories, std::int64_t i_Value);
  void BuildCategory();
};

}  // namespace BrindleSDKSlim
