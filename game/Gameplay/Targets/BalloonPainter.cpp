/*
 * Chooses a balloon's colour and pictures from the configured table by its health, and fades a
 * flash over it on hits. Awake finds the pictures and paints the starting look; while enabled,
 * each health change runs UpdateColor, which keeps the old colour as the previous one before
 * looking up the new. The balloon reads both colours to tint its bursts.
 */
#include "game/Gameplay/Targets/BalloonPainter.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Targets/ColorMPB.h"
#include "game/Gameplay/Targets/Health.h"

namespace Popfall {

namespace {
constexpr Engine::Color k_TransparentWhite{1.f, 1.f, 1.f, 0.f};
}  // namespace

void BalloonPainter::Awake() {
  m_ColorMPB = GetGameObject().GetComponent<ColorMPB>();
  m_BalloonHealth = GetGameObject().GetComponent<Health>();
  if (Engine::GameObject* flash = GetGameObject().FindDescendant("White Flash"))
    m_FlashSprite = flash->GetComponent<Engine::SpriteRenderer>();
  if (Engine::GameObject* heart = GetGameObject().FindDescendant("HeartBalloon"))
    m_HeartSprite = heart->GetComponent<Engine::SpriteRenderer>();
  // The first picture that is neither the flash nor the heart (which may be hidden).
  for (Engine::SpriteRenderer* sprite : GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
    if (sprite == m_FlashSprite.Get() || sprite == m_HeartSprite.Get()) continue;
    m_SpriteRenderer = sprite;
    break;
  }
  if (!m_BalloonHealth) {
    Engine::Log::Warn("BalloonPainter '{}' has no Health", GetName());
    return;
  }
  UpdateColor(0.f, m_BalloonHealth->CurrentValue());
  // The call above has just stored the default white as the previous colour. Replacing it gives
  // both colours the starting look.
  m_PreviousColor = m_CurrentColor;
}

void BalloonPainter::OnEnable() {
  // A flash interrupted earlier may have left the sprite partly visible.
  if (m_FlashSprite) m_FlashSprite->color = k_TransparentWhite;
  if (m_BalloonHealth)
    m_Subscriptions.Add(m_BalloonHealth->OnHealthChanged,
                        [this](float i_Change, float i_Current) { UpdateColor(i_Change, i_Current); });
}

void BalloonPainter::OnDisable() { m_Subscriptions.Clear(); }

void BalloonPainter::UpdateColor(float /*i_ChangeAmount*/, float i_CurrentValue) {
  m_PreviousColor = m_CurrentColor;
  // Depleted health has no look of its own. The pictures stay, and both colours now hold the one
  // last worn, which the final burst uses.
  if (i_CurrentValue <= 0.f) return;
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  // Table keys start at 0 for health 1: health 3.7 truncates to 3 and uses key 2. Health 0.5
  // truncates to 0, and the lower bound lifts -1 to key 0.
  const int key = std::max(static_cast<int>(i_CurrentValue) - 1, 0);
  const auto entry = gamePlay.ObstacleDataDictionary.find(key);
  // A gap in the table keeps the current colour and pictures.
  if (entry == gamePlay.ObstacleDataDictionary.end()) {
    Engine::Log::Warn("BalloonPainter '{}': no obstacle data for key {}", GetName(), key);
    return;
  }
  m_CurrentColor = entry->second.Color;
  Paint(m_SpriteRenderer.Get(), entry->second.Sprite);
  Paint(m_HeartSprite.Get(), entry->second.HeartSprite);
}

void BalloonPainter::Paint(Engine::SpriteRenderer* i_Sprite, const std::string& i_Picture) {
  if (!i_Sprite) return;
  // A white tint shows the picture in its own colours; the table's colour is kept for the bursts.
  // An empty picture name leaves the present sprite in place.
  i_Sprite->color = Engine::Color::White();
  if (!i_Picture.empty()) i_Sprite->SetSprite(i_Picture);
}

void BalloonPainter::ApplyFlash() {
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  if (!gamePlay.AllowBalloonFlash || !m_FlashSprite) return;
  Engine::SpriteRenderer* flash = m_FlashSprite.Get();
  // On a quick second hit the earlier fade would still be writing the same colour and would fight
  // the new one. It is found by the target set below.
  Engine::Tweens::Kill(&flash->GetGameObject());
  flash->color = gamePlay.BalloonFlashColor;
  // The tween's target is the flash's object, so it dies with it; a plain pointer keeps the
  // callbacks small enough not to allocate on every hit.
  Engine::Tweens::To([flash] { return flash->color; },
                     [flash](Engine::Color i_Color) { flash->color = i_Color; }, k_TransparentWhite,
                     gamePlay.BalloonFlashTime)
      .SetEase(Engine::Ease::Linear)
      .SetDelay(gamePlay.BalloonFlashDelay)
      .SetTarget(&flash->GetGameObject());
}

}  // namespace Popfall
