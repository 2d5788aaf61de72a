#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "sdk/Analytics/AnalyticsValue.h"

namespace BrindleSDKSlim {

class EventNameObjectPair;

// A caller-supplied parameter of a custom event: a key and at most one value.
struct kv {
  std::string key;
  bool IsString = false;
  std::string valueString;
  bool IsLong = false;
  std::int64_t valueLong = 0;
  bool IsDouble = false;
  double valueDouble = 0.0;

  void ClearValues();
  void SetValueString(std::string i_Value);
  void SetValueLong(std::int64_t i_Value);
  void SetValueDouble(double i_Value);
  // Nullopt / null when no value is set.
  std::optional<std::pair<std::string, AnalyticsValue>> ToTuple() const;
  EventNameObjectPair* ToKeyValuePair() const;
};

struct kvHelper {
  static struct kv kv(std::string i_Key, std::string i_Value);
  static struct kv kv(std::string i_Key, const char* i_Value) {
    return kv(std::move(i_Key), std::string(i_Value));
  }
  static struct kv kv(std::string i_Key, int i_Value);
  static struct kv kv(std::string i_Key, float i_Value);
  // Stored as the text "True" or "False".
  static struct kv kv(std::string i_Key, bool i_Value);

 private:
  static inline struct kv m_DummyKV;
};

}  // namespace BrindleSDKSlim
