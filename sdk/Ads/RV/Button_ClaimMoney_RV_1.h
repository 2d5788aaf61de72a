#pragma once

#include <vector>

#include "sdk/Ads/RV/Button_ClaimMoney_RV_Base.h"

namespace BrindleSDKSlim {

// The claim offer of the level-completed screen: its dial's sectors give ×2, ×3, ×4 … in order.
class Button_ClaimMoney_RV_1 : public Button_ClaimMoney_RV_Base {
 public:
  // Sector bounds in degrees, from one end of the swing to the other, decreasing.
  std::vector<float> m_MultiplierAngles{60.f, 20.f, -20.f, -60.f};

 protected:
  int SectorOf(float i_Angle) const override;
  int MultiplierOf(int i_Sector) const override { return i_Sector + 2; }
  void SendCollectables(CollectableSender& i_Sender, Action i_Completed) override;
};

}  // namespace BrindleSDKSlim
