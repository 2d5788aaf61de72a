/*
 * Looks up the needle's sector in a plain list of bounds, where the position alone sets the
 * multiplier: by default 0° lies between 20 and -20, which is sector 1 and gives ×3.
 */
#include "sdk/Ads/RV/Button_ClaimMoney_RV_1.h"

#include <utility>

#include "sdk/Collectables/CollectableSender.h"

namespace BrindleSDKSlim {

int Button_ClaimMoney_RV_1::SectorOf(float i_Angle) const {
  return FirstSectorHolding(i_Angle, m_MultiplierAngles.size(),
                            [this](std::size_t i_Index) { return m_MultiplierAngles[i_Index]; });
}

void Button_ClaimMoney_RV_1::SendCollectables(CollectableSender& i_Sender, Action i_Completed) {
  i_Sender.Send(std::move(i_Completed));
}

}  // namespace BrindleSDKSlim
