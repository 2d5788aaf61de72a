/*
 * Draws one of three effects and runs it through the other power-ups' static methods, so no second
 * pick-up is created. The drawn kind is then stored and its picture shown.
 */
#include "game/Gameplay/Targets/PowerUpRandomReward.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Random.h"
#include "game/Gameplay/Targets/GiftReveal.h"
#include "game/Gameplay/Targets/PowerUpAddDart.h"
#include "game/Gameplay/Targets/PowerUpExtraCurrency.h"
#include "game/Gameplay/Targets/PowerUpFireDarts.h"

namespace Popfall {

void PowerUpRandomReward::OnPowerUp() {
  ePowerUpKind gift = ePowerUpKind::AddDart;
  // The upper bound is excluded: the draw is 1, 2 or 3, and 1 falls to the default.
  switch (Engine::Random::Global().Range(1, 4)) {
    case k_FireDarts:
      gift = ePowerUpKind::FireDarts;
      PowerUpFireDarts::BoostAllDarts();
      break;
    case k_ExtraCurrency:
      gift = ePowerUpKind::ExtraCurrency;
      PowerUpExtraCurrency::GiveReward(GetTransform().Position());
      break;
    default:
      PowerUpAddDart::AddDart(GetTransform().Position(), GetTransform().Forward());
      break;
  }
  // Stored even when the effect found nothing to act on, such as an empty dart pool.
  m_LastGift = gift;
  if (Engine::GameObject* reveal = GetGameObject().FindDescendant("GiftReveal"))
    if (auto* shown = reveal->GetComponent<GiftReveal>()) shown->Show(PowerUpPicture(gift));
}

}  // namespace Popfall
