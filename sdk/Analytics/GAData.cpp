/*
 * Joins categories into a design event path and keeps the list they came from, so that
 * ConvertEventData can convert the parts and join them again. CreatePooled has to come first,
 * since it sets the list that the conversion walks through.
 */
#include "sdk/Analytics/GAData.h"

#include <algorithm>
#include <cctype>

#include "engine/Core/Log.h"
#include "sdk/Analytics/EventsSO.h"
#include "sdk/Analytics/PooledList.h"

namespace BrindleSDKSlim {

namespace {

bool IsBlank(const std::string& i_Text) {
  // isspace needs the unsigned type, as a negative char is undefined there. An empty text counts
  // as blank.
  return std::all_of(i_Text.begin(), i_Text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

GAData* GAData::CreatePooled(BrindleSDKSlim::Category i_Category1, BrindleSDKSlim::Category i_Category2,
                             BrindleSDKSlim::Category i_Category3, BrindleSDKSlim::Category i_Category4,
                             BrindleSDKSlim::Category i_Category5, std::int64_t i_Value) {
  std::vector<std::string>& categories = StringListPooled::CreatePooled();
  for (BrindleSDKSlim::Category* category :
       {&i_Category1, &i_Category2, &i_Category3, &i_Category4, &i_Category5})
    if (*category) categories.push_back(std::move(**category));
  GAData* entry = createObject();
  entry->Set(&categories, i_Value);
  return entry;
}

void GAData::Set(std::vector<std::string>* i_Categories, std::int64_t i_Value) {
  Value = i_Value;
  m_CategoryList = i_Categories ? i_Categories : &StringListPooled::CreatePooled();
  if (m_CategoryList->empty()) {
    // Clears any path left from earlier use of the object.
    Category.clear();
    Engine::Log::Error("Something is wrong. Created a GameAnalytics Data Entry without elements");
    return;
  }
  BuildCategory();
}

void GAData::BuildCategory() {
  // The error is only logged, and the path is still built with every element.
  if (m_CategoryList->size() > 5) Engine::Log::Error("Too many elements for GA. Max should be 5");
  Category.clear();
  for (std::size_t i = 0; i < m_CategoryList->size(); ++i) {
    const std::string& element = (*m_CategoryList)[i];
    if (i > 0) Category += ':';
    Category += IsBlank(element) ? "null" : element;
  }
}

// Converts each element separately because the name conversion drops ":", which would run a joined
// path together. The list is changed in place, so a second call starts from the converted texts
// and not from the original keys.
void GAData::ConvertEventData(const EventsSO& i_Events, ePartners i_Partner) {
  for (std::string& element : *m_CategoryList)
    element = i_Events.ConvertEntryName(element, eAnalyticsServices::GameAnalytics, i_Partner);
  BuildCategory();
}

}  // namespace BrindleSDKSlim
