#include "sdk/Storage/PrefsJson.h"

#include <variant>

#include "engine/Data/Json.h"
#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

std::string DumpPrefsJson(const Engine::PrefsStore& i_Store) {
  Engine::Json out = Engine::Json::object();
  for (const auto& [key, value] : i_Store.All())
    std::visit([&out, &key](const auto& i_Value) { out[key] = i_Value; }, value);
  return Engine::ToCompactJson(out);
}

}  // namespace BrindleSDKSlim
