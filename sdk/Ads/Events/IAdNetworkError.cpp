/*
 * Builds an ad network error from a numeric or textual code and formats it as text.
 */
#include "sdk/Ads/Events/IAdNetworkError.h"

#include <charconv>
#include <utility>

namespace BrindleSDKSlim {

namespace {

int ParseCode(const std::string& i_Text) {
  int value = 0;
  const char* end = i_Text.data() + i_Text.size();
  auto [last, error] = std::from_chars(i_Text.data(), end, value);
  // The whole text must parse: "100" gives 100, while "12a", "+5", an empty text and an
  // out-of-range number all give 0.
  return error == std::errc() && last == end ? value : 0;
}

}  // namespace

IAdNetworkError::IAdNetworkError(int i_Code, std::string i_Description)
    : description(std::move(i_Description)), code(i_Code) {}

IAdNetworkError::IAdNetworkError(const std::string& i_Code, std::string i_Description)
    : description(std::move(i_Description)), code(ParseCode(i_Code)) {}

std::string IAdNetworkError::ToString() const { return std::to_string(code) + " : " + description; }

}  // namespace BrindleSDKSlim
