/*
 * Runs a chest's opening from the first hit to the clearing of the board. Awake looks up the child
 * objects by name, OnEnable puts them back to the closed look, and OpenChest starts the Opening
 * coroutine once per enable. Opening punches the scale, waits, swaps the closed model for the
 * opened one together with the lid, glow and coin effects, announces the reward and, after a
 * second wait, clears the board. The child refs may be null and each step tests the ones it uses,
 * so a chest that lacks some parts still opens and pays.
 */
#include "game/Gameplay/Targets/Chest.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/CurrentLevelBoard.h"
#include "game/Gameplay/Targets/EarnMessage.h"
#include "game/Sound/SoundEffects.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace Popfall {

namespace {
// The lid's end position in its parent's space. ThrowLid starts the lid at zero, so this is also
// how far it flies.
const Engine::Vector3 k_LidFlight{-1.2f, 2.2f, 0.f};
constexpr float k_LidSpinDegrees = 40.f;
constexpr float k_GlowTurnSeconds = 6.f;
}  // namespace

void Chest::Awake() {
  m_LockedChest = GetGameObject().FindDescendant("ChestClosed");
  m_UnlockedChest = GetGameObject().FindDescendant("ChestOpened");
  m_MoneyBurstVFX = GetGameObject().FindDescendant("MoneyBurst");
  m_Lid = GetGameObject().FindDescendant("Lid");
  m_Glow = GetGameObject().FindDescendant("Glow");
  if (!m_LockedChest || !m_UnlockedChest || !m_MoneyBurstVFX)
    Engine::Log::Warn("Chest '{}' lacks ChestClosed, ChestOpened or MoneyBurst", GetName());
}

void Chest::OnEnable() {
  m_IsUsed = false;
  if (m_LockedChest) m_LockedChest->SetActive(true);
  if (m_UnlockedChest) m_UnlockedChest->SetActive(false);
  if (m_MoneyBurstVFX) m_MoneyBurstVFX->SetActive(false);
  for (Engine::GameObject* part : {m_Lid.Get(), m_Glow.Get()}) {
    if (!part) continue;
    // The glow's turn loops without end and the lid may still have its hiding call pending. Both
    // must stop here, or they would carry on into the chest's next use.
    Engine::Tweens::Kill(part);
    part->SetActive(false);
  }
}

void Chest::OpenChest() {
  if (m_IsUsed) return;
  // Set before the coroutine starts, so a second hit during the opening delay is already ignored.
  m_IsUsed = true;
  StopAllCoroutines();
  StartCoroutine(Opening());
}

Engine::Coroutine Chest::Opening() {
  Engine::Tweens::PunchScale(GetTransform(), GameConfig::Instance().GamePlay.ChestOpenPunchSize,
                             k_PunchDuration, k_PunchVibrato, k_PunchElasticity);
  // The punch lasts 0.35 s, so the swap at 0.2 s comes while the chest is still shaking. The board
  // is cleared about 0.1 s after that.
  co_await Engine::WaitForSeconds{k_OpenDelay};
  if (m_LockedChest) m_LockedChest->SetActive(false);
  if (m_UnlockedChest) m_UnlockedChest->SetActive(true);
  ThrowLid();
  SwellGlow();
  BurstCoins();
  BoardEvents::OnImpact.Raise(k_OpenImpact);
  GameConfig::Instance().Haptics.PlayHaptic(BrindleSDKSlim::eHapticType::Success);
  SoundEffects::Play(GameConfig::Instance().GamePlay.ChestOpenSound);
  Level* level = CurrentLevelBoard("Chest::OpenChest");
  if (level) level->OpenChest();
  BoardEvents::OnMoneyEarned.Raise(GameConfig::Instance().GamePlay.ChestOpenReward);
  ShowEarnMessage(GameConfig::Instance().GamePlay.ChestOpenReward, GetTransform().Position());
  co_await Engine::WaitForSeconds{k_ClearDelay};
  // Looked up again instead of reusing the pointer from before the wait, as the current level may
  // have changed or gone in the meantime.
  if (Level* board = CurrentLevelBoard("Chest::OpenChest")) board->RemoveAllInteractableObjects();
}

void Chest::ThrowLid() {
  if (!m_Lid) return;
  Engine::Transform& lid = m_Lid->GetTransform();
  // The last throw left the lid at its landing place, so each throw first puts it back to the
  // start.
  lid.SetLocalPosition(Engine::Vector3{0.f});
  lid.SetLocalEulerAngles(Engine::Vector3{0.f});
  m_Lid->SetActive(true);
  Engine::Tweens::MoveLocal(lid, k_LidFlight, k_LidSeconds).SetEase(Engine::Ease::OutQuad);
  Engine::Tweens::LocalRotate(lid, Engine::Vector3{0.f, 0.f, k_LidSpinDegrees}, k_LidSeconds)
      .SetEase(Engine::Ease::OutQuad);
  // Hidden where it lands, out of the chest's way.
  Engine::GameObject* lidObject = m_Lid.Get();
  // The target ties the call to the lid, which lets the Kill in OnEnable cancel it. Without that,
  // a chest enabled and opened again within 0.6 s could have its new lid hidden early.
  Engine::Tweens::DelayedCall(k_LidSeconds, [lidObject] { lidObject->SetActive(false); }, false)
      .SetTarget(lidObject);
}

void Chest::SwellGlow() {
  if (!m_Glow) return;
  Engine::Transform& glow = m_Glow->GetTransform();
  glow.SetLocalScale(Engine::Vector3{0.f});
  glow.SetLocalEulerAngles(Engine::Vector3{0.f});
  m_Glow->SetActive(true);
  // OutBack carries the glow a little past full size before it settles at 1.
  Engine::Tweens::Scale(glow, Engine::Vector3{1.f}, k_GlowSeconds).SetEase(Engine::Ease::OutBack);
  // A slow turn of the rays for as long as the chest stays open.
  Engine::Tweens::LocalRotate(glow, Engine::Vector3{0.f, 0.f, -360.f}, k_GlowTurnSeconds, Engine::eRotateMode::LocalAxisAdd)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(-1);
}

void Chest::BurstCoins() {
  if (!m_MoneyBurstVFX) return;
  // OnEnable left this object inactive, so it is switched on before its systems play.
  m_MoneyBurstVFX->SetActive(true);
  for (auto* burst : m_MoneyBurstVFX->GetComponentsInChildren<Engine::ParticleSystem>()) burst->Play();
}

}  // namespace Popfall
