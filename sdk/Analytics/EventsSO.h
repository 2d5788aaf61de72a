#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "sdk/Analytics/eAnalyticsServices.h"

namespace BrindleSDKSlim {

class EventNameObjectPair;

// The shared key-to-name table. Its keys are "<key>_<service>_<partner>"; its values are the
// texts to send. Whatever comes out is normalised, so no unnormalised text reaches a service.
class EventsSO {
 public:
  std::unordered_map<std::string, std::string> m_HashedEvents;

  // Each catalogue key mapped to its default text for every service, partner Tarnel: the
  // table the shipped game starts from.
  static EventsSO WithDefaultNames();

  static std::string getHashedKey(std::string_view i_EventName, eAnalyticsServices i_Service,
                                  ePartners i_Partner);
  // The mapped text, or the key itself when unmapped, normalised either way.
  std::string ConvertEntryName(std::string_view i_EventName, eAnalyticsServices i_Service,
                               ePartners i_Partner) const;
  // The converted name, and for text values the converted value; other values pass unchanged.
  void ConvertStringObjectPair(EventNameObjectPair& i_Pair, eAnalyticsServices i_Service,
                               ePartners i_Partner) const;
};

}  // namespace BrindleSDKSlim
