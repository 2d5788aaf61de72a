#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/Input/Key.h"
#include "engine/Input/internal/SdlKeys.h"

namespace Engine {
namespace {

std::string Cased(std::string i_Name, int (*i_Case)(int)) {
  std::transform(i_Name.begin(), i_Name.end(), i_Name.begin(),
                 [&](unsigned char i_C) { return static_cast<char>(i_Case(i_C)); });
  return i_Name;
}

// Every key name SDL knows, in any case, means to the engine what SDL's key of that name maps to;
// and every engine key is reached that way.
TEST(Key, NamesAgreeWithSdlsAndEveryKeyHasOne) {
  std::set<Key> named;
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const std::string name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    if (name.empty()) continue;
    for (const std::string& variant : {name, Cased(name, std::tolower), Cased(name, std::toupper)}) {
      SCOPED_TRACE(variant);
      const Key key = KeyFromName(variant);
      EXPECT_EQ(key, KeyFromSdl(SDL_GetKeyFromName(variant.c_str())));
      if (key != Key::Unknown) named.insert(key);
    }
  }
  EXPECT_EQ(named.size(), static_cast<std::size_t>(Key::Backquote));
}

TEST(Key, NamesOutsideTheListAreUnknown) {
  for (const char* name : {"", "Enter", "Spacebar", "Left Space", "F13", "Keypad 5", "!"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(KeyFromName(name), Key::Unknown);
  }
  EXPECT_EQ(KeyFromSdl(SDLK_UNKNOWN), Key::Unknown);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Recordings write keys by name: every key's name reads back as that key.
TEST(Key, EveryKeysNameReadsBackAsTheKey) {
  EXPECT_EQ(KeyName(Key::Unknown), "");
  for (int value = 1; value <= static_cast<int>(Key::Backquote); ++value) {
    const Key key = static_cast<Key>(value);
    SCOPED_TRACE(value);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
}

}  // namespace
}  // namespace Engine
