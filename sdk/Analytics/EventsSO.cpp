/*
 * Builds and queries the table that turns a key into the text for one service and partner. Filling
 * and lookup both go through getHashedKey, and it uses the ToString texts, so changing one of
 * those texts unmaps the entries of a table stored with the old one.
 */
#include "sdk/Analytics/EventsSO.h"

#include <fmt/format.h>

#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/EventsNamesDefault.h"
#include "sdk/Analytics/ExtendedMethods.h"

namespace BrindleSDKSlim {

std::string ToString(eAnalyticsServices i_Service) {
  switch (i_Service) {
    case eAnalyticsServices::GameAnalytics:
      return "GameAnalytics";
    case eAnalyticsServices::AppMetrica:
      return "AppMetrica";
    case eAnalyticsServices::AppsFlyer:
      return "AppsFlyer";
    case eAnalyticsServices::Facebook:
      return "Facebook";
  }
  // A value without a name gives its number, so its keys still differ from those of the named
  // services.
  return std::to_string(static_cast<int>(i_Service));
}

std::string ToString(ePartners i_Partner) {
  if (i_Partner == ePartners::Tarnel) return "Tarnel";
  return std::to_string(static_cast<int>(i_Partner));
}

// Gives 91 keys for each of 4 services, 364 entries in all.
EventsSO EventsSO::WithDefaultNames() {
  EventsSO table;
  for (const eAnalyticsServices service : {eAnalyticsServices::GameAnalytics, eAnalyticsServices::AppMetrica,
                                           eAnalyticsServices::AppsFlyer, eAnalyticsServices::Facebook}) {
    for (const EventEntry& entry : EventsNamesDefault::All())
      table.m_HashedEvents[getHashedKey(entry.Name, service, ePartners::Tarnel)] = std::string(entry.m_Value);
  }
  return table;
}

// For example "k_Name_Level_Start_Facebook_Tarnel". The name goes in as it is, so lookup is
// case-sensitive.
std::string EventsSO::getHashedKey(std::string_view i_EventName, eAnalyticsServices i_Service,
                                   ePartners i_Partner) {
  return fmt::format("{}_{}_{}", i_EventName, ToString(i_Service), ToString(i_Partner));
}

std::string EventsSO::ConvertEntryName(std::string_view i_EventName, eAnalyticsServices i_Service,
                                       ePartners i_Partner) const {
  const auto found = m_HashedEvents.find(getHashedKey(i_EventName, i_Service, i_Partner));
  if (found != m_HashedEvents.end()) return ExtendedMethods::ToAllowedEventName(found->second);
  return ExtendedMethods::ToAllowedEventName(i_EventName);
}

void EventsSO::ConvertStringObjectPair(EventNameObjectPair& i_Pair, eAnalyticsServices i_Service,
                                       ePartners i_Partner) const {
  // Both conversions start from the original fields, so converting the same pair for a second
  // service does not build on the first result.
  i_Pair.SetConverted(ConvertEntryName(i_Pair.OriginalName, i_Service, i_Partner));
  // A text value is looked up as a key too: "k_Value_Level_Win" becomes "win" with the default
  // table, and an unmapped "Level 3" becomes "level_3".
  if (const std::string* text = AsText(i_Pair.OriginalValue))
    i_Pair.ConvertedValue = ConvertEntryName(*text, i_Service, i_Partner);
}

}  // namespace BrindleSDKSlim
