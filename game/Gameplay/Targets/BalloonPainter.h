#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace Engine {
class SpriteRenderer;
}

namespace Popfall {

class ColorMPB;
class Health;

// Gives a balloon the sprite and colour of its health level, on the regular and the heart
// picture alike, and flashes it on hits.
class BalloonPainter : public Engine::Component {
 public:
  const Engine::Color& CurrentColor() const { return m_CurrentColor; }
  const Engine::Color& PreviousColor() const { return m_PreviousColor; }

  void UpdateColor(float i_ChangeAmount, float i_CurrentValue);
  void ApplyFlash();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Paint(Engine::SpriteRenderer* i_Sprite, const std::string& i_Picture);

  Engine::Ref<ColorMPB> m_ColorMPB;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Ref<Engine::SpriteRenderer> m_HeartSprite;
  Engine::Ref<Engine::SpriteRenderer> m_FlashSprite;
  Engine::Ref<Health> m_BalloonHealth;
  Engine::Color m_CurrentColor = Engine::Color::White();
  Engine::Color m_PreviousColor = Engine::Color::White();
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
