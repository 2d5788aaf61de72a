/*
 * Turns an event's name and details into the form a service takes and composes the developer-log
 * lines about them. ConvertEventData has to run first: the dictionary builders and the log text
 * for details read the converted names and values in the pairs. The dictionaries and lists
 * returned here come from pools and are handed out by reference.
 */
#include "sdk/Analytics/ModuleUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Core/Log.h"
#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/EventsSO.h"

namespace BrindleSDKSlim {

namespace {

// What GameAnalytics takes as a field as it is; anything else goes as its text.
bool IsGAFieldKind(const AnalyticsValue& i_Value) {
  return std::holds_alternative<std::string>(i_Value) || std::holds_alternative<std::int32_t>(i_Value) ||
         std::holds_alternative<float>(i_Value) || std::holds_alternative<double>(i_Value);
}

// Expects 0 to 1, which gives 0 to 255 and so two hex digits; 0.5 becomes 127.5 and rounds up to
// 128, or 80 in hex.
int Channel(float i_Value) { return static_cast<int>(std::lround(i_Value * 255.f)); }

}  // namespace

void ModuleUtils::ConvertEventData(std::string& i_EventName, DetailsList* i_Details,
                                   const EventsSO& i_EventsConsts, eAnalyticsServices i_Service,
                                   ePartners i_Partner) {
  // Written over the caller's string, so a caller that still needs the original name passes a
  // copy. This happens even when there are no details.
  i_EventName = i_EventsConsts.ConvertEntryName(i_EventName, i_Service, i_Partner);
  if (!i_Details) return;
  for (EventNameObjectPair* pair : *i_Details)
    if (pair) i_EventsConsts.ConvertStringObjectPair(*pair, i_Service, i_Partner);
}

StringStringMap& ModuleUtils::StringObjectPairToDictionaryStringString(const DetailsList* i_KeyPairs) {
  StringStringMap& dictionary = StringStringDictionary::CreatePooled();
  if (!i_KeyPairs) return dictionary;
  for (const EventNameObjectPair* pair : *i_KeyPairs) {
    if (!pair) continue;
    // Left without a value for null, so the key is kept and null stays distinct from empty text.
    std::optional<std::string> value;
    if (!IsNull(pair->ConvertedValue)) value = ToText(pair->ConvertedValue);
    dictionary.Set(pair->ConvertedName, std::move(value));
  }
  return dictionary;
}

StringObjectMap& ModuleUtils::StringObjectPairToDictionaryStringObject(const DetailsList* i_KeyPairs,
                                                                       bool i_FromGA) {
  StringObjectMap& dictionary = StringObjectDictionary::CreatePooled();
  if (!i_KeyPairs) return dictionary;
  for (const EventNameObjectPair* pair : *i_KeyPairs) {
    if (!pair) continue;
    const AnalyticsValue& value = pair->ConvertedValue;
    // Must come before the kind test, which would turn null into text. Without i_FromGA a null
    // falls through to the last branch and is stored as it is.
    if (i_FromGA && IsNull(value)) continue;
    if (i_FromGA && !IsGAFieldKind(value)) {
      dictionary.Set(pair->ConvertedName, ToText(value));
    } else if (const std::string* text = AsText(value); text && text->empty()) {
      dictionary.Set(pair->ConvertedName, std::string("empty"));
    } else {
      dictionary.Set(pair->ConvertedName, value);
    }
  }
  return dictionary;
}

DetailsList& ModuleUtils::TupleToStringObjectPair(std::span<const NamedValue> i_Tuples) {
  DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
  for (const NamedValue& tuple : i_Tuples)
    list.push_back(EventNameObjectPair::CreatePooled(tuple.first, tuple.second));
  return list;
}

std::string ModuleUtils::addColorToLog(std::string_view i_Text) {
  // The debug color 0, 1, 1 yields the color value #00ffff.
  return fmt::format("<color=#{:02x}{:02x}{:02x}> {}</color>", Channel(m_DebugColor.r),
                     Channel(m_DebugColor.g), Channel(m_DebugColor.b), i_Text);
}

std::string ModuleUtils::paramsToLog(const DetailsList* i_Pairs) {
  // No list gives empty text, an empty list gives []. One pair of level and 3 gives [ (level: 3)
  // ].
  if (!i_Pairs) return {};
  std::string out = "[";
  for (const EventNameObjectPair* pair : *i_Pairs)
    if (pair) out += fmt::format(" ({}: {}) ", pair->ConvertedName, ToText(pair->ConvertedValue));
  return out + "]";
}

// Tuples have no converted form, so this prints names and values as given.
std::string ModuleUtils::paramsToLog(std::span<const NamedValue> i_Tuples) {
  std::string out = "[";
  for (const NamedValue& tuple : i_Tuples)
    out += fmt::format(" ({}: {}) ", tuple.first, ToText(tuple.second));
  return out + "]";
}

// The lines are composed only when someone reads them: events are frequent.
static bool DebugLinesWanted() {
  // Logger() is asked only when the log is on.
  return Engine::Log::IsEnabled() && Engine::Log::Logger().should_log(spdlog::level::debug);
}

void ModuleUtils::DebugModuleInitialization(eAnalyticsServices i_Service, const DetailsList* i_Details) {
  if (!DebugLinesWanted()) return;
  Engine::Log::Debug("{} {}", m_DebugAnalyticsTitle,
                     addColorToLog(ToString(i_Service) + " initialized " + paramsToLog(i_Details)));
}

void ModuleUtils::DebugAnalyticsEvent(eAnalyticsServices i_Service, std::string_view i_EventName,
                                      const DetailsList* i_Details) {
  if (!DebugLinesWanted()) return;
  Engine::Log::Debug(
      "{} {}", m_DebugAnalyticsTitle,
      addColorToLog(fmt::format("{} {} {}", ToString(i_Service), i_EventName, paramsToLog(i_Details))));
}

}  // namespace BrindleSDKSlim
