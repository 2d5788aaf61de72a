#pragma once

#include <cstdint>
#include <vector>

#include "sdk/Analytics/GAData.h"

namespace BrindleSDKSlim {

// The GameAnalytics side of an event: its design-event entries.
class GADataContainer : public TimedPoolObject<GADataContainer> {
 public:
  std::vector<GAData*>* Entries = nullptr;

  // One entry made from the categories and value.
  static GADataContainer* CreatePooled(Category i_Category1, Category i_Category2, Category i_Category3,
                                       Category i_Category4, Category i_Category5, std::int64_t i_Value);
  static GADataContainer* CreatePooled(std::vector<GAData*>* i_Entries);
  void ConvertEventData(const EventsSO& i_Events, ePartners i_Partner);
};

}  // namespace BrindleSDKSlim
