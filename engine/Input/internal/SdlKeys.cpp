#include "engine/Input/internal/SdlKeys.h"

namespace Engine {

Key KeyFromSdl(SDL_Keycode i_Key) {
  // A printable key's SDL code is its character, which is also its name.
  if (i_Key > ' ' && i_Key < 127) {
    const char character = static_cast<char>(i_Key);
    return KeyFromName({&character, 1});
  }
  if (i_Key >= SDLK_F1 && i_Key <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (i_Key - SDLK_F1));
  switch (i_Key) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    default:
      return Key::Unknown;
  }
}

}  // namespace Engine
