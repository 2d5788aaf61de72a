#include "engine/Math/Color.h"

#include <cstring>

namespace Engine {

namespace {

int HexDigit(char i_C) {
  if (i_C >= '0' && i_C <= '9') return i_C - '0';
  if (i_C >= 'a' && i_C <= 'f') return i_C - 'a' + 10;
  if (i_C >= 'A' && i_C <= 'F') return i_C - 'A' + 10;
  return -1;
}

}  // namespace

bool Color::FromHex(const char* i_Hex, Color& o_Color) {
  if (i_Hex == nullptr || i_Hex[0] != '#') return false;
  const std::size_t digits = std::strlen(i_Hex + 1);
  if (digits != 6 && digits != 8) return false;
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < digits / 2; ++i) {
    const int hi = HexDigit(i_Hex[1 + 2 * i]);
    const int lo = HexDigit(i_Hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  o_Color = FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

}  // namespace Engine
