#include "engine/Input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<char, Key>, 11> k_Punctuation{{
    {',', Key::Comma},
    {'.', Key::Period},
    {'/', Key::Slash},
    {';', Key::Semicolon},
    {'\'', Key::Apostrophe},
    {'[', Key::LeftBracket},
    {']', Key::RightBracket},
    {'\\', Key::Backslash},
    {'-', Key::Minus},
    {'=', Key::Equals},
    {'`', Key::Backquote},
}};

constexpr std::array<std::pair<std::string_view, Key>, 28> k_Named{{
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Space", Key::Space},
    {"Return", Key::Return},
    {"Keypad Enter", Key::KeypadEnter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"F11", Key::F11},
    {"F12", Key::F12},
    {"Left Shift", Key::LeftShift},
    {"Right Shift", Key::RightShift},
    {"Left Ctrl", Key::LeftCtrl},
    {"Right Ctrl", Key::RightCtrl},
    {"Left Alt", Key::LeftAlt},
    {"Right Alt", Key::RightAlt},
}};

Key Offset(Key i_First, int i_Offset) { return static_cast<Key>(static_cast<int>(i_First) + i_Offset); }

Key KeyFromCharacter(char i_Character) {
  const int lower = std::tolower(static_cast<unsigned char>(i_Character));
  if (lower >= 'a' && lower <= 'z') return Offset(Key::A, lower - 'a');
  if (lower >= '0' && lower <= '9') return Offset(Key::Digit0, lower - '0');
  for (const auto& [character, key] : k_Punctuation)
    if (character == i_Character) return key;
  return Key::Unknown;
}

bool SameIgnoringCase(std::string_view i_A, std::string_view i_B) {
  return std::equal(i_A.begin(), i_A.end(), i_B.begin(), i_B.end(), [](char i_X, char i_Y) {
    return std::tolower(static_cast<unsigned char>(i_X)) == std::tolower(static_cast<unsigned char>(i_Y));
  });
}

}  // namespace

Key KeyFromName(std::string_view i_Name) {
  if (i_Name.size() == 1) return KeyFromCharacter(i_Name.front());
  for (const auto& [name, key] : k_Named)
    if (SameIgnoringCase(name, i_Name)) return key;
  return Key::Unknown;
}

std::string KeyName(Key i_Key) {
  const int value = static_cast<int>(i_Key);
  if (i_Key >= Key::A && i_Key <= Key::Z) return std::string(1, static_cast<char>('A' + value - static_cast<int>(Key::A)));
  if (i_Key >= Key::Digit0 && i_Key <= Key::Digit9)
    return std::string(1, static_cast<char>('0' + value - static_cast<int>(Key::Digit0)));
  for (const auto& [character, key] : k_Punctuation)
    if (key == i_Key) return std::string(1, character);
  for (const auto& [name, key] : k_Named)
    if (key == i_Key) return std::string(name);
  return {};
}

}  // namespace Engine
