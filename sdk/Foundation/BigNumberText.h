#pragma once

#include <string>

namespace BrindleSDKSlim {

// Plain below 10,000; then thousands as "0.##k" / "0.#k" and millions as "0.##M" / "0.#M",
// rounded half away from zero with "." as the decimal separator.
std::string FormatBigNumber(long long i_Num);
// i_Format with its first "{0}" replaced by the number, shortened as above when i_Shorten.
std::string FormatNumberInto(const std::string& i_Format, long long i_Num, bool i_Shorten);

}  // namespace BrindleSDKSlim
