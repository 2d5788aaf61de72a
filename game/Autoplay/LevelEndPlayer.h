#pragma once

#include "engine/Core/Component.h"

namespace Popfall {

class LevelEndScreen;

// The autoplayer's hand on the level-end screens. Once per opening it chooses, from the seeded
// Random, between the rewarded offer (the claim or the revive) and "No Thanks", and taps the
// chosen button through the virtual pointer once it takes a press and nothing covers it. An offer
// whose video fails, or that has no video ready when "No Thanks" shows, ends in "No Thanks". After the choice it only waits: the coins
// land and the screen closes itself. The level-failed screen is restarted.
class LevelEndPlayer : public Engine::Component {
 public:
  static constexpr float k_OfferOdds = 0.5f;

  int OffersTaken() const { return m_OffersTaken; }
  int OffersDeclined() const { return m_OffersDeclined; }

  void Update() override;

 private:
  // The open level-end screen still waiting for a choice, if any.
  static LevelEndScreen* WaitingScreen();
  bool TryTap(LevelEndScreen& i_Screen, const char* i_Button);
  const char* OfferButtonOf(const LevelEndScreen& i_Screen) const;

  int m_DecidedOpening = -1;
  bool m_WantsOffer = false;
  bool m_OfferTapped = false;
  int m_OffersTaken = 0;
  int m_OffersDeclined = 0;
};

}  // namespace Popfall
