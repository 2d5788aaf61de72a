/*
 * Filters a text byte by byte, so the bytes of non-ASCII letters are dropped and a text with no
 * allowed character gives an empty string.
 */
#include "sdk/Analytics/ExtendedMethods.h"

namespace BrindleSDKSlim {

std::string ExtendedMethods::ToAllowedEventName(std::string_view i_InputString) {
  std::string out;
  out.reserve(i_InputString.size());
  for (const char raw : i_InputString) {
    char c = raw;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');  // the invariant culture
    if (c == ' ' || c == '-') c = '_';
    // Checked after the replacements, so "Boss Level-2!" becomes "boss_level_2".
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (allowed) out.push_back(c);
  }
  return out;
}

}  // namespace BrindleSDKSlim
