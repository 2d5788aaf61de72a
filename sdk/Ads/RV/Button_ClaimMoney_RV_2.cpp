/*
 * Looks up the needle's sector in entries that carry their own multipliers: by default -40° lies
 * between -20 and -60, which is sector 2 and gives ×5.
 */
#include "sdk/Ads/RV/Button_ClaimMoney_RV_2.h"

#include <utility>

#include "sdk/Collectables/CollectableSender.h"

namespace BrindleSDKSlim {

int Button_ClaimMoney_RV_2::SectorOf(float i_Angle) const {
  return FirstSectorHolding(i_Angle, m_MultiplierData.size(),
                            [this](std::size_t i_Index) { return m_MultiplierData[i_Index].m_Angle; });
}

// The tokens leave from the sender's own icon, named explicitly.
void Button_ClaimMoney_RV_2::SendCollectables(CollectableSender& i_Sender, Action i_Completed) {
  // A sender without an icon still sends, from its own default start, so the completion is handed
  // over either way.
  if (Engine::RectTransform* icon = i_Sender.CollectableIcon())
    i_Sender.Send(*icon, std::move(i_Completed));
  else
    i_Sender.Send(std::move(i_Completed));
}

}  // namespace BrindleSDKSlim
