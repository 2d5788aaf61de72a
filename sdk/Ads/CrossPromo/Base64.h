#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace BrindleSDKSlim {

// Standard Base64 (RFC 4648, "+/" and "=" padding), decoded strictly: a length that is not a
// multiple of 4, a character outside the alphabet or padding anywhere but the end gives nothing.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view i_Text);

}  // namespace BrindleSDKSlim
