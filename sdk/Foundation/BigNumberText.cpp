#include "sdk/Foundation/BigNumberText.h"

namespace BrindleSDKSlim {

namespace {

// The culture fixed at start-up uses "." between the whole and the decimal part.
constexpr char k_DecimalSeparator = '.';

struct BigNumberFormat {
  long long threshold;
  long long divisor;
  int decimals;
  char suffix;
};

// Largest first; the first whose threshold the number reaches applies.
constexpr BigNumberFormat k_Formats[] = {
    {100'000'000, 1'000'000, 1, 'M'},
    {1'000'000, 1'000'000, 2, 'M'},
    {100'000, 1'000, 1, 'k'},
    {10'000, 1'000, 2, 'k'},
};

// i_Num / i_Divisor rounded half away from zero to i_Decimals places, trailing zeros dropped.
// Whole-number arithmetic keeps 12345 -> 12.35 exact where a double would hold 12.344999...
std::string ScaledText(long long i_Num, long long i_Divisor, int i_Decimals) {
  long long unit = i_Divisor;
  long long scale = 1;
  for (int i = 0; i < i_Decimals; ++i) {
    unit /= 10;
    scale *= 10;
  }
  // Only non-negative numbers get here; quotient and remainder keep the largest ones from overflowing.
  const long long scaled = i_Num / unit + (i_Num % unit >= unit / 2 ? 1 : 0);
  std::string text = std::to_string(scaled / scale);
  std::string fraction = std::to_string(scaled % scale);
  fraction.insert(0, static_cast<std::size_t>(i_Decimals) - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += k_DecimalSeparator + fraction;
  return text;
}

}  // namespace

std::string FormatBigNumber(long long i_Num) {
  for (const BigNumberFormat& format : k_Formats)
    if (i_Num >= format.threshold) return ScaledText(i_Num, format.divisor, format.decimals) + format.suffix;
  return std::to_string(i_Num);
}

std::string FormatNumberInto(const std::string& i_Format, long long i_Num, bool i_Shorten) {
  std::string text = i_Format;
  if (const auto at = text.find("{0}"); at != std::string::npos)
    text.replace(at, 3, i_Shorten ? FormatBigNumber(i_Num) : std::to_string(i_Num));
  return text;
}

}  // namespace BrindleSDKSlim
