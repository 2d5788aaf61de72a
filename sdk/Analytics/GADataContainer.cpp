/*
 * Builds the pooled GameAnalytics half of an event and passes name conversion on to its entries.
 * The factory for a single entry wraps it in a pooled list and hands that to the list factory, so
 * both ways in meet the same check. The container keeps a pointer to the caller's list, not a copy
 * of it.
 */
#include "sdk/Analytics/GADataContainer.h"

#include "engine/Core/Log.h"
#include "sdk/Analytics/PooledList.h"

namespace BrindleSDKSlim {

GADataContainer* GADataContainer::CreatePooled(Category i_Category1, Category i_Category2,
                                               Category i_Category3, Category i_Category4,
                                               Category i_Category5, std::int64_t i_Value) {
  std::vector<GAData*>& entries = GADataListPooled::CreatePooled();
  entries.push_back(GAData::CreatePooled(std::move(i_Category1), std::move(i_Category2),
                                         std::move(i_Category3), std::move(i_Category4),
                                         std::move(i_Category5), i_Value));
  return CreatePooled(&entries);
}

GADataContainer* GADataContainer::CreatePooled(std::vector<GAData*>* i_Entries) {
  // An empty list is logged yet kept; a null one is replaced, so ConvertEventData can loop over
  // Entries without a null test.
  if (!i_Entries || i_Entries->empty()) {
    Engine::Log::Error("Something is wrong. Created a GameAnalytics Data List without elements");
    if (!i_Entries) i_Entries = &GADataListPooled::CreatePooled();
  }
  GADataContainer* container = createObject();
  container->Entries = i_Entries;
  return container;
}

void GADataContainer::ConvertEventData(const EventsSO& i_Events, ePartners i_Partner) {
  for (GAData* entry : *Entries) entry->ConvertEventData(i_Events, i_Partner);
}

}  // namespace BrindleSDKSlim
