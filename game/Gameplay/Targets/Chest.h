#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Coroutine.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class GameObject;
}

namespace Popfall {

// The chest at the bottom of a level: a dart opening it wins the level.
class Chest : public Engine::Component {
 public:
  static constexpr float k_PunchDuration = 0.35f;
  static constexpr int k_PunchVibrato = 10;
  static constexpr float k_PunchElasticity = 1.f;
  static constexpr float k_OpenDelay = 0.2f;
  static constexpr float k_ClearDelay = 0.1f;
  // The opening moment: the lid flies off, a glow swells behind the chest, coins burst out. It
  // plays out within the level board's wait before the level is completed.
  static constexpr float k_LidSeconds = 0.6f;
  static constexpr float k_GlowSeconds = 0.35f;
  static constexpr float k_OpenImpact = 0.6f;

  // Ignored once used.
  void OpenChest();
  bool IsUsed() const { return m_IsUsed; }

  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Coroutine Opening();
  void ThrowLid();
  void SwellGlow();
  void BurstCoins();

  bool m_IsUsed = false;
  Engine::Ref<Engine::GameObject> m_LockedChest;
  Engine::Ref<Engine::GameObject> m_UnlockedChest;
  Engine::Ref<Engine::GameObject> m_MoneyBurstVFX;
  Engine::Ref<Engine::GameObject> m_Lid;
  Engine::Ref<Engine::GameObject> m_Glow;
};

}  // namespace Popfall
