#pragma once

namespace BrindleSDKSlim {

// The level event at which the rate-us popup may appear.
enum class ePopupMode { LevelLoad = 1, LevelComplete = 2 };

}  // namespace BrindleSDKSlim
