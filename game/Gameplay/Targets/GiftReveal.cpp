#include "game/Gameplay/Targets/GiftReveal.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"

namespace Popfall {

namespace {
constexpr float k_GiftPopSeconds = 0.3f;
constexpr float k_GiftFadeDelay = 0.55f;
constexpr float k_GiftPeakScale = 1.25f;
// The part of the view (0..1, y up) the badge starts in: clear of the HUD and the banner, and low
// enough that its rise stays in sight.
constexpr float k_GiftViewSide = 0.15f;
constexpr float k_GiftViewBottom = 0.25f;
constexpr float k_GiftViewTop = 0.6f;

// The badge comes when the gift's punch ends, by which time the camera has followed the darts on:
// it starts where the gift was, pulled back into sight.
Engine::Vector3 InSight(const Engine::Vector3& i_World) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return i_World;
  Engine::Vector3 viewport = camera->WorldToViewportPoint(i_World);
  viewport.x = std::clamp(viewport.x, k_GiftViewSide, 1.f - k_GiftViewSide);
  viewport.y = std::clamp(viewport.y, k_GiftViewBottom, k_GiftViewTop);
  return camera->ViewportToWorldPoint(viewport);
}
}  // namespace

void GiftReveal::Awake() {
  Engine::Transform* parent = GetTransform().Parent();
  if (parent) m_Parent = &parent->GetGameObject();
  m_OriginalLocalPos = GetTransform().LocalPosition();
  m_OriginalLocalRotation = GetTransform().LocalRotation();
  m_Sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>();
  if (!m_Sprite) {
    Engine::Log::Warn("GiftReveal '{}' has no sprite", GetName());
    return;
  }
  m_Sprite->SetEnabled(false);
}

void GiftReveal::Show(std::string_view i_Picture) {
  if (!m_Sprite) return;
  Engine::GameObject& self = GetGameObject();
  Engine::Tweens::Kill(&self);
  Engine::Transform& transform = GetTransform();
  transform.SetParent(nullptr, true);
  transform.SetPosition(InSight(transform.Position()));
  transform.SetLocalScale(Engine::Vector3{0.f});
  m_IsShowing = true;
  Engine::SpriteRenderer* sprite = m_Sprite.Get();
  sprite->SetEnabled(true);
  sprite->SetSprite(i_Picture);
  sprite->color = Engine::Color::White();
  Engine::Tweens::Scale(transform, Engine::Vector3{k_GiftPeakScale}, k_GiftPopSeconds)
      .SetEase(Engine::Ease::OutBack);
  Engine::Tweens::MoveLocal(transform, transform.LocalPosition() + Engine::Vector3{0.f, k_Rise, 0.f},
                            k_Seconds)
      .SetEase(Engine::Ease::OutQuad)
      .OnComplete([this] { Finish(); });
  Engine::Tweens::To([sprite] { return sprite->color; },
                     [sprite](Engine::Color i_Colour) { sprite->color = i_Colour; },
                     Engine::Color::White().WithAlpha(0.f), k_Seconds - k_GiftFadeDelay)
      .SetDelay(k_GiftFadeDelay)
      .SetTarget(&self);
}

void GiftReveal::Finish() {
  m_IsShowing = false;
  Engine::Transform& transform = GetTransform();
  if (m_Parent) transform.SetParent(&m_Parent->GetTransform(), false);
  transform.SetLocalPosition(m_OriginalLocalPos);
  transform.SetLocalRotation(m_OriginalLocalRotation);
  transform.SetLocalScale(Engine::Vector3{1.f});
  if (m_Sprite) m_Sprite->SetEnabled(false);
}

}  // namespace Popfall
