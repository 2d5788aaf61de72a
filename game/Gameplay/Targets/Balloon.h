#pragma once

#include <map>
#include <optional>

#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "game/Gameplay/Board/BalloonData.h"
#include "game/Gameplay/Targets/Obstacle.h"
#include "game/Gameplay/Targets/eObstacles.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Popfall {

class BalloonPainter;
class BalloonPop;
class PopBurst;

// A pooled balloon: pays its income when popped, plays its pop effect, stays inert until a camera
// sees it and is put back when pushed out of the play area.
class Balloon : public Obstacle {
 public:
  static constexpr int k_MinHealth = 1;
  static constexpr int k_MaxHealth = 11;
  // Pops from this health up shake the camera.
  static constexpr int k_BigPopHealth = 6;

  std::map<eObstacles, Engine::Ref<Engine::GameObject>> BalloonModels;

  // Readies a balloon the board has just placed.
  void ResetValues();
  void SetInitialValues(const Engine::Vector3& i_OriginalPosition, float i_OriginalLife);
  BalloonData GetValues() const;
  void PlayPopParticle(bool i_MarkForDeath);
  int Income() const { return m_Income; }
  Engine::Rigidbody* Body() const { return m_Body.Get(); }

  // Layout tools: health clamped to 1..11; one model variant shown.
  void SetHealth(int i_Health);
  void setObstacleModel(int i_Model);

  void OnEnable() override;
  void OnDisable() override;
  // Only a moving balloon can leave the play area: a resting one (kinematic until seen, or
  // asleep) leaves the fixed update until its body wakes.
  void FixedUpdate() override;

 protected:
  void SetRefs() override;
  void OnHealthBelowZero(int i_ExtraIncome) override;
  void OnHealthChanged(float i_ChangeAmount, float i_CurrentValue) override;

 private:
  void SetPopColor(const Engine::Color& i_Color);
  // 0 for a balloon of health 1 .. 1 for the toughest, from the health it had before the hit.
  float PopStrength() const;

  Engine::Ref<Engine::GameObject> m_ModelParent;
  Engine::Ref<BalloonPainter> m_BalloonPainter;
  Engine::Ref<Engine::ParticleSystem> m_BalloonPopParticle;
  Engine::Ref<BalloonPop> m_BalloonPop;
  Engine::Ref<PopBurst> m_PopBurst;
  Engine::Color m_PopColour = Engine::Color::White();
  float m_HealthBeforeHit = 0.f;  // the health the last hit started from
  Engine::Ref<Engine::Rigidbody> m_Body;
  int m_Income = 0;
  std::optional<Engine::Bounds> m_GameBounds;
  Engine::Vector3 m_OriginalPosition{0.f};
  float m_OriginalLife = 0.f;
  Engine::SubscriptionSet m_BodySubscriptions;
};

}  // namespace Popfall
