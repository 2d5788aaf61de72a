/*
 * Builds a JSON object from the store's entries, visiting each variant so that the value is
 * written with its own type.
 */
#include "app/PrefsDump.h"

#include <variant>

#include "engine/Data/Json.h"
#include "engine/Data/Prefs.h"

namespace Popfall {

std::string DumpPrefs(const std::filesystem::path& i_DataDir) {
  Engine::PrefsStore store(i_DataDir);
  Engine::Json out = Engine::Json::object();
  for (const auto& [key, value] : store.All())
    std::visit([&](const auto& v) { out[key] = v; }, value);
  return out.dump(2);
}

}  // namespace Popfall
