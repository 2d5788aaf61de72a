#include "sdk/Storage/Guid.h"

#include <array>
#include <cstdint>
#include <random>

namespace BrindleSDKSlim {

std::string NewGuidText() {
  // Identifiers must differ between installations, so this does not use the seeded game random.
  std::random_device device;
  std::array<std::uint8_t, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device() & 0xffu);
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0fu) | 0x40u);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3fu) | 0x80u);  // RFC 4122 variant
  static constexpr char k_Hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += k_Hex[bytes[i] >> 4];
    text += k_Hex[bytes[i] & 0x0fu];
  }
  return text;
}

}  // namespace BrindleSDKSlim
