/*
 * Turns the preferences store into JSON text and back again.
 */
#include "game/Replay/PrefsSnapshot.h"

#include "engine/Data/Json.h"
#include "engine/Data/Prefs.h"
#include "sdk/Storage/PrefsJson.h"

namespace Popfall {

std::string SnapshotPrefs(const Engine::PrefsStore& i_Store) { return BrindleSDKSlim::DumpPrefsJson(i_Store); }

bool RestorePrefs(Engine::PrefsStore& i_Store, std::string_view i_Snapshot, std::string& o_Error) {
  const auto snapshot = Engine::ParseJson(i_Snapshot);
  if (!snapshot || !snapshot->is_object()) {
    o_Error = "the store snapshot is not a JSON object";
    return false;
  }
  // Checks every value first: booleans, nulls, arrays and nested objects are refused.
  for (const auto& [key, value] : snapshot->items()) {
    if (!value.is_number() && !value.is_string()) {
      o_Error = "the store snapshot's '" + key + "' is neither a number nor a text";
      return false;
    }
  }
  // Emptied only once the whole snapshot has passed, so a refused one leaves the store as it was.
  i_Store.DeleteAll();
  for (const auto& [key, value] : snapshot->items()) {
    // Integers are tested first because they count as numbers too: 120 goes to SetInt, 0.5 to
    // SetFloat.
    if (value.is_number_integer())
      i_Store.SetInt(key, value.get<long long>());
    else if (value.is_number())
      i_Store.SetFloat(key, value.get<double>());
    else
      i_Store.SetString(key, value.get<std::string>());
  }
  return true;
}

}  // namespace Popfall
