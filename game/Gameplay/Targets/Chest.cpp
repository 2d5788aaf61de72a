#include "game/Gameplay/Targets/Chest.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/CurrentLevelBoard.h"
#include "game/Sound/SoundEffects.h"
#include "game/Gameplay/Targets/EarnMessage.h"

namespace Popfall {

void Chest::Awake() {
  m_LockedChest = GetGameObject().FindDescendant("ChestClosed");
  m_UnlockedChest = GetGameObject().FindDescendant("ChestOpened");
  m_MoneyBurstVFX = GetGameObject().FindDescendant("MoneyBurst");
  if (!m_LockedChest || !m_UnlockedChest || !m_MoneyBurstVFX)
    Engine::Log::Warn("Chest '{}' lacks ChestClosed, ChestOpened or MoneyBurst", GetName());
}

void Chest::OnEnable() {
  m_IsUsed = false;
  if (m_LockedChest) m_LockedChest->SetActive(true);
  if (m_UnlockedChest) m_UnlockedChest->SetActive(false);
  if (m_MoneyBurstVFX) m_MoneyBurstVFX->SetActive(false);
}

void Chest::OpenChest() {
  if (m_IsUsed) return;
  m_IsUsed = true;
  StopAllCoroutines();
  StartCoroutine(Opening());
}

Engine::Coroutine Chest::Opening() {
  Engine::Tweens::PunchScale(GetTransform(), GameConfig::Instance().GamePlay.ChestOpenPunchSize,
                             k_PunchDuration, k_PunchVibrato, k_PunchElasticity);
  co_await Engine::WaitForSeconds{k_OpenDelay};
  if (m_LockedChest) m_LockedChest->SetActive(false);
  if (m_UnlockedChest) m_UnlockedChest->SetActive(true);
  if (m_MoneyBurstVFX) {
    m_MoneyBurstVFX->SetActive(true);
    if (auto* burst = m_MoneyBurstVFX->GetComponent<Engine::ParticleSystem>()) burst->Play();
  }
  SoundEffects::Play(GameConfig::Instance().GamePlay.ChestOpenSound);
  Level* level = CurrentLevelBoard("Chest::OpenChest");
  if (level) level->OpenChest();
  BoardEvents::OnMoneyEarned.Raise(GameConfig::Instance().GamePlay.ChestOpenReward);
  ShowEarnMessage(GameConfig::Instance().GamePlay.ChestOpenReward, GetTransform().Position());
  co_await Engine::WaitForSeconds{k_ClearDelay};
  if (Level* board = CurrentLevelBoard("Chest::OpenChest")) board->RemoveAllInteractableObjects();
}

}  // namespace Popfall
