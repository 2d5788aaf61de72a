#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

// The look of a button: its normal colours or its disabled tint.
enum class eButtonState : std::int32_t { Normal = 0, Disabled = 1 };

// Why a button's interactable flag changed, as its owner's callback is told.
enum class eButtonInteractivityChangeReason : std::int32_t { Manual = 0, Reset = 1, RV_Availability = 2 };

// Where the press scale of a button comes from.
enum class eButtonScaleSizeType : std::int32_t { Default = 0, CustomScale = 1 };

}  // namespace BrindleSDKSlim
