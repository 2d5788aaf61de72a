/*
 * Hands a coin amount and a world position to the collectable manager's floating message, and
 * shows nothing when that manager does not exist.
 */
#include "game/Gameplay/Targets/EarnMessage.h"

#include "sdk/Collectables/CollectableManager.h"

namespace Popfall {

void ShowEarnMessage(long long i_Amount, const Engine::Vector3& i_Position) {
  using namespace BrindleSDKSlim;
  if (CollectableManager::IsInstanceNull()) return;
  CollectableManager::Instance().ShowEarnMessage(eCollectableType::Coin, static_cast<float>(i_Amount),
                                                 eCollectableEarnMessageAnimType::Default, i_Position);
}

}  // namespace Popfall
