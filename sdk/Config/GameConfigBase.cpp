/*
 * Gives access to the current configuration and loads its records from child nodes. s_Current is a
 * non-owning pointer set on installation; while it is null, Current() returns one shared default
 * object.
 */
#include "sdk/Config/GameConfigBase.h"

#include "engine/Core/Log.h"

namespace BrindleSDKSlim {

GameConfigBase::~GameConfigBase() {
  // The comparison matters when another configuration was installed meanwhile: destroying the old
  // one must not clear the new pointer.
  if (s_Current == this) s_Current = nullptr;
}

GameConfigBase& GameConfigBase::Current() {
  if (s_Current) return *s_Current;
  static GameConfigBase s_Defaults;
  static bool s_Warned = false;
  if (!s_Warned) Engine::Log::Warn("no game configuration installed; using the defaults");
  s_Warned = true;
  return s_Defaults;
}

void GameConfigBase::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsIOSATT", IsIOSATT);
  i_Reader.Read("ATTPrivacyPolicy", ATTPrivacyPolicy);
  i_Reader.Read("MAXControlsLocalizations", MAXControlsLocalizations);
  Engine::ConfigReader debug = i_Reader.Child("Debug");
  Debug.Read(debug);
  Engine::ConfigReader hud = i_Reader.Child("HUD");
  HUD.Read(hud);
  Engine::ConfigReader menus = i_Reader.Child("Menus");
  Menus.Read(menus);
}

}  // namespace BrindleSDKSlim
