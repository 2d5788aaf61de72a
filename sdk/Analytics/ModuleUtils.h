#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Math/Color.h"
#include "sdk/Analytics/AnalyticsValue.h"
#include "sdk/Analytics/PooledDictionary.h"
#include "sdk/Analytics/PooledList.h"
#include "sdk/Analytics/eAnalyticsServices.h"

namespace BrindleSDKSlim {

class EventsSO;

using NamedValue = std::pair<std::string, AnalyticsValue>;

// Translation and packaging that every module uses.
struct ModuleUtils {
  static constexpr std::string_view m_DebugAnalyticsTitle = "<b>[ANALYTICS]</b>";
  static constexpr Engine::Color m_DebugColor{0.f, 1.f, 1.f, 1.f};

  // The event name and every detail through the service's name conversion.
  static void ConvertEventData(std::string& i_EventName, DetailsList* i_Details,
                               const EventsSO& i_EventsConsts, eAnalyticsServices i_Service,
                               ePartners i_Partner);
  // Converted names with the text form of converted values; null stays null.
  static StringStringMap& StringObjectPairToDictionaryStringString(const DetailsList* i_KeyPairs);
  // Converted names and values; an empty text becomes "empty". For GameAnalytics (i_FromGA)
  // anything but text, 32-bit integers and floats goes as its text, and null fields are left out.
  static StringObjectMap& StringObjectPairToDictionaryStringObject(const DetailsList* i_KeyPairs,
                                                                   bool i_FromGA);
  static DetailsList& TupleToStringObjectPair(std::span<const NamedValue> i_Tuples);

  static std::string addColorToLog(std::string_view i_Text);
  static std::string paramsToLog(const DetailsList* i_Pairs);
  static std::string paramsToLog(std::span<const NamedValue> i_Tuples);
  // Developer-log lines, at debug level (the shipped game's log is off).
  static void DebugModuleInitialization(eAnalyticsServices i_Service, const DetailsList* i_Details);
  static void DebugAnalyticsEvent(eAnalyticsServices i_Service, std::string_view i_EventName,
                                  const DetailsList* i_Details);
};

}  // namespace BrindleSDKSlim
