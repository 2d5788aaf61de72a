/*
 * Sets both the C and the C++ global locale from the general settings when the component wakes,
 * and leaves them alone when the settings ask for no specific culture.
 */
#include "sdk/GameFlow/CultureInfoManager.h"

#include <clocale>
#include <locale>
#include <string>

#include "engine/Core/Log.h"
#include "sdk/Config/GameSettings.h"

namespace BrindleSDKSlim {

namespace {

// "en-US" formats numbers like the classic locale; other cultures map to "<ll>_<CC>.UTF-8".
bool ApplyCulture(const std::string& i_Culture) {
  if (i_Culture == "en-US") {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    return true;
  }
  std::string name = i_Culture;
  for (char& c : name)
    if (c == '-') c = '_';
  name += ".UTF-8";
  // setlocale returns null for an unknown locale, whereas the std::locale constructor throws, so
  // this test must come first. "de-DE" arrives here as "de_DE.UTF-8".
  if (std::setlocale(LC_ALL, name.c_str()) == nullptr) return false;
  std::locale::global(std::locale(name.c_str()));
  return true;
}

}  // namespace

void CultureInfoManager::Awake() {
  const GeneralSettings& general = GameSettings::Instance().General;
  if (!general.SetSpecificCulture) return;
  if (!ApplyCulture(general.CultureName))
    Engine::Log::Warn("culture '{}' is not available; the locale is unchanged", general.CultureName);
}

}  // namespace BrindleSDKSlim
