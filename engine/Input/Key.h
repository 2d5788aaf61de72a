#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A keyboard key, whatever the platform calls it. Letters, digits and function keys are
// contiguous, in order.
// clang-format off
enum class Key : std::uint8_t {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down,
  Space, Return, KeypadEnter, Escape, Tab, Backspace,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Comma, Period, Slash, Semicolon, Apostrophe, LeftBracket, RightBracket, Backslash, Minus, Equals,
  Backquote,
};
// clang-format on

// The key a name stands for, ignoring case; Key::Unknown for anything else. The names are SDL's
// key names, as settings files write them: a printable key is its character ("C", "7", ","),
// the others are "Space", "Return", "Keypad Enter", "Escape", "Tab", "Backspace", "Left",
// "Right", "Up", "Down", "F1" to "F12", and "Left Shift", "Right Ctrl", "Left Alt" and so on.
Key KeyFromName(std::string_view i_Name);

// The name KeyFromName reads back as i_Key (letters in capitals); empty for Key::Unknown.
std::string KeyName(Key i_Key);

}  // namespace Engine
