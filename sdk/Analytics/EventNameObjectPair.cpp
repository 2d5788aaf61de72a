/*
 * Fills pooled pairs whose converted fields start equal to the originals, so a pair that is never
 * converted still holds a usable name and value.
 */
#include "sdk/Analytics/EventNameObjectPair.h"

namespace BrindleSDKSlim {

EventNameObjectPair* EventNameObjectPair::CreatePooled(std::string i_OriginalName, AnalyticsValue i_Value) {
  EventNameObjectPair* pair = createObject();
  // Each copy comes before the move that empties its source.
  pair->ConvertedName = i_OriginalName;
  pair->OriginalName = std::move(i_OriginalName);
  pair->ConvertedValue = i_Value;
  pair->OriginalValue = std::move(i_Value);
  return pair;
}

void EventNameObjectPair::SetConverted(std::string i_ConvertedName, std::optional<std::string> i_Value) {
  ConvertedName = std::move(i_ConvertedName);
  if (i_Value) ConvertedValue = std::move(*i_Value);
}

}  // namespace BrindleSDKSlim
