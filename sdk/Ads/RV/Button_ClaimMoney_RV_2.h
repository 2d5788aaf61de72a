#pragma once

#include <vector>

#include "sdk/Ads/RV/Button_ClaimMoney_RV_Base.h"

namespace BrindleSDKSlim {

// One sector of an explicit dial: from its angle down to the next entry's, this multiplier.
struct MoneyToReceiveData {
  float m_Angle = 0.f;  // degrees
  int m_Multiplier = 2;
};

// The alternative claim offer whose dial lists its multipliers explicitly.
class Button_ClaimMoney_RV_2 : public Button_ClaimMoney_RV_Base {
 public:
  // Angles decreasing; the last entry only closes the last sector.
  std::vector<MoneyToReceiveData> m_MultiplierData{{60.f, 2}, {20.f, 3}, {-20.f, 5}, {-60.f, 0}};

 protected:
  int SectorOf(float i_Angle) const override;
  int MultiplierOf(int i_Sector) const override { return m_MultiplierData[static_cast<std::size_t>(i_Sector)].m_Multiplier; }
  void SendCollectables(CollectableSender& i_Sender, Action i_Completed) override;
};

}  // namespace BrindleSDKSlim
