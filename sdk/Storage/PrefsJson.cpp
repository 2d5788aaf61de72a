/*
 * Visits each stored variant so that its value enters the JSON object with its own type; an empty
 * store gives an empty object.
 */
#include "sdk/Storage/PrefsJson.h"

#include <variant>

#include "engine/Data/Json.h"
#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

std::string DumpPrefsJson(const Engine::PrefsStore& i_Store) {
  Engine::Json out = Engine::Json::object();
  for (const auto& entry : i_Store.All())
    std::visit([&out, &entry](const auto& i_Value) { out[entry.first] = i_Value; }, entry.second);
  return Engine::ToCompactJson(out);
}

}  // namespace BrindleSDKSlim
