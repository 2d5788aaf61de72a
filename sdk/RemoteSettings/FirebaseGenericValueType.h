#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/Data/Prefs.h"
#include "sdk/Storage/StoredBool.h"
#include "sdk/Storage/StoredInt.h"

namespace BrindleSDKSlim {

// A typed remote value kept in the preferences store under its own key. Every read and write
// goes to the store, so a written value is seen by every reader at once.
template <typename T>
class FirebaseGenericValueType {
 public:
  FirebaseGenericValueType(std::string i_Key, T i_Default)
      : Key(std::move(i_Key)), m_DefaultValue(std::move(i_Default)) {}
  virtual ~FirebaseGenericValueType() = default;

  std::string Key;
  T m_DefaultValue;

  virtual T Value() const {
    if constexpr (std::is_same_v<T, bool>) {
      return ReadStoredBool(Key, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
      return ReadStoredInt(Key, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
      return static_cast<float>(Engine::Prefs::GetFloat(Key, m_DefaultValue));
    } else {
      return Engine::Prefs::GetString(Key, m_DefaultValue);
    }
  }

  virtual void SetValue(const T& i_Value) {
    if constexpr (std::is_same_v<T, bool>) {
      WriteStoredBool(Key, i_Value);
    } else if constexpr (std::is_same_v<T, int>) {
      Engine::Prefs::SetInt(Key, i_Value);
    } else if constexpr (std::is_same_v<T, float>) {
      Engine::Prefs::SetFloat(Key, i_Value);
    } else {
      Engine::Prefs::SetString(Key, i_Value);
    }
  }

  // Replaces the default; with i_Update also writes it as the current value.
  void SetToDefaultValue(const T& i_Default, bool i_Update) {
    m_DefaultValue = i_Default;
    if (i_Update) SetValue(i_Default);
  }
};

using FirebaseBoolValue = FirebaseGenericValueType<bool>;
using FirebaseIntValue = FirebaseGenericValueType<int>;
using FirebaseFloatValue = FirebaseGenericValueType<float>;
using FirebaseStringValue = FirebaseGenericValueType<std::string>;

}  // namespace BrindleSDKSlim
