/*
 * Decodes Base64 text by gathering four 6-bit values into 24 bits and cutting them into three
 * bytes, with the padded last group handled after the loop.
 */
#include "sdk/Ads/CrossPromo/Base64.h"

namespace BrindleSDKSlim {

namespace {

int ValueOf(char i_Char) {
  if (i_Char >= 'A' && i_Char <= 'Z') return i_Char - 'A';
  if (i_Char >= 'a' && i_Char <= 'z') return i_Char - 'a' + 26;
  if (i_Char >= '0' && i_Char <= '9') return i_Char - '0' + 52;
  if (i_Char == '+') return 62;
  if (i_Char == '/') return 63;
  // The padding sign lands here too, so a '=' before the counted padding rejects the text.
  return -1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view i_Text) {
  if (i_Text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // A non-empty text has at least 4 characters at this point, so looking at the last but one is in
  // range.
  if (!i_Text.empty() && i_Text.back() == '=') padding = i_Text[i_Text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(i_Text.size() / 4 * 3);
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < i_Text.size() - padding; ++i) {
    const int value = ValueOf(i_Text[i]);
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    if (i % 4 == 3) {
      bytes.push_back(static_cast<std::uint8_t>(bits >> 16));
      bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
      bytes.push_back(static_cast<std::uint8_t>(bits));
      bits = 0;
    }
  }
  // The last group: 2 or 3 characters carry 1 or 2 bytes, and their unused bits must be 0.
  if (padding == 2) {
    // "TQ==" gives 19 and 16, so bits is 1232; its low four bits are 0 and 1232 >> 4 is 77, the
    // letter M.
    if (bits & 0xF) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(bits >> 4));
  } else if (padding == 1) {
    if (bits & 0x3) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(bits >> 10));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 2));
  }
  // Empty text gives an empty list, not nullopt, so callers that need data check for both.
  return bytes;
}

}  // namespace BrindleSDKSlim
