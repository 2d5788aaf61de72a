/*
 * Stores one typed value per key and turns it into the pair form that events carry. Each setter
 * clears the previous value first, so at most one flag is set, and the conversions go by the
 * flags: an empty text or a zero still counts as a value. The helper fills one shared static
 * object and returns a copy of it.
 */
#include "sdk/Analytics/kv.h"

#include "sdk/Analytics/EventNameObjectPair.h"

namespace BrindleSDKSlim {

void kv::ClearValues() {
  IsString = IsLong = IsDouble = false;
  valueString.clear();
  valueLong = 0;
  valueDouble = 0.0;
}

// Taken by value, so clearing valueString first cannot destroy the argument.
void kv::SetValueString(std::string i_Value) {
  ClearValues();
  valueString = std::move(i_Value);
  IsString = true;
}

void kv::SetValueLong(std::int64_t i_Value) {
  ClearValues();
  valueLong = i_Value;
  IsLong = true;
}

void kv::SetValueDouble(double i_Value) {
  ClearValues();
  valueDouble = i_Value;
  IsDouble = true;
}

std::optional<std::pair<std::string, AnalyticsValue>> kv::ToTuple() const {
  if (IsString) return std::pair<std::string, AnalyticsValue>{key, valueString};
  if (IsLong) return std::pair<std::string, AnalyticsValue>{key, valueLong};
  if (IsDouble) return std::pair<std::string, AnalyticsValue>{key, valueDouble};
  return std::nullopt;
}

EventNameObjectPair* kv::ToKeyValuePair() const {
  // Works on a copy, so this object keeps its key and value after the moves below.
  auto tuple = ToTuple();
  return tuple ? EventNameObjectPair::CreatePooled(std::move(tuple->first), std::move(tuple->second))
               : nullptr;
}

kv kvHelper::kv(std::string i_Key, std::string i_Value) {
  m_DummyKV.key = std::move(i_Key);
  m_DummyKV.SetValueString(std::move(i_Value));
  return m_DummyKV;
}

kv kvHelper::kv(std::string i_Key, int i_Value) {
  m_DummyKV.key = std::move(i_Key);
  m_DummyKV.SetValueLong(i_Value);
  return m_DummyKV;
}

kv kvHelper::kv(std::string i_Key, float i_Value) {
  m_DummyKV.key = std::move(i_Key);
  // Widened from float, so 0.1f is stored as about 0.10000000149.
  m_DummyKV.SetValueDouble(i_Value);
  return m_DummyKV;
}

kv kvHelper::kv(std::string i_Key, bool i_Value) {
  return kv(std::move(i_Key), std::string(i_Value ? "True" : "False"));
}

}  // namespace BrindleSDKSlim
