#pragma once

#include <string>

namespace BrindleSDKSlim {

// Plain below 10,000; then thousands as "0.##k" / "0.#k" and millions as "0.##M" / "0.#M",
// rounded half away from zero with "." as the decimal separator.
std::string FormatBigNumber(long long i_Num);

}  // namespace BrindleSDKSlim
