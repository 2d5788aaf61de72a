/*
 * Turns balloon pops into sound under a limit. Waking gathers the audio sources; starting opens
 * m_CanPlay and, with the limit on, runs a coroutine that reopens it at each interval.
 * PlayBalloonPopSound closes it when the count is full, so the two work through m_CanPlay and
 * m_SoundCount.
 */
#include "game/Sound/GameSoundManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "game/Config/GameConfig.h"
#include "game/Sound/SoundLibrary.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace Popfall {

void GameSoundManager::OnAwakeEvent() { CollectAudioSources(); }

void GameSoundManager::OnStartEvent() {
  m_CanPlay = true;
  const GamePlayVariablesEditor& tuning = GameConfig::Instance().GamePlay;
  // The interval is taken from the tuning once, here; PlayBalloonPopSound reads its own values
  // afresh at each pop.
  m_ResetTime = Engine::WaitForSeconds{tuning.SoundResetTime};
  if (tuning.AllowSoundLimit) StartCoroutine(ResetSoundLimit());
}

// This object's sources and its ancestors', inactive ones included.
void GameSoundManager::CollectAudioSources() {
  m_AudioSources.clear();
  for (Engine::Transform* at = &GetTransform(); at; at = at->Parent())
    for (Engine::AudioSource* source : at->GetGameObject().GetComponents<Engine::AudioSource>())
      m_AudioSources.emplace_back(source);
}

Engine::Coroutine GameSoundManager::ResetSoundLimit() {
  while (true) {
    m_SoundCount = 0;
    m_CanPlay = true;
    co_await m_ResetTime;
  }
}

void GameSoundManager::PlayBalloonPopSound() {
  if (BrindleSDKSlim::SoundManagerBase::Instance().IsSFXMuted() || !m_CanPlay) return;
  if (m_AudioSources.empty()) {
    Engine::Log::Warn("{} has no audio sources; the pop stays silent", GetName());
    return;
  }
  // The sources take turns: with three of them, counter values 0, 1, 2, 3 pick sources 0, 1, 2, 0.
  Engine::AudioSource* source =
      m_AudioSources[static_cast<std::size_t>(m_Counter) % m_AudioSources.size()].Get();
  ++m_Counter;
  const GamePlayVariablesEditor& tuning = GameConfig::Instance().GamePlay;
  const std::vector<SoundLibrary::Clip>& variations = SoundLibrary::Instance().Clips(tuning.BalloonPopSound);
  if (source && !variations.empty()) {
    source->SetPitch(m_Random.Range(tuning.BalloonPopSoundPitchRange.x, tuning.BalloonPopSoundPitchRange.y));
    source->PlayOneShot(
        variations[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(variations.size())))]);
  }
  // With MaxSoundLimit 3, the third pop closes m_CanPlay and a fourth is dropped until
  // ResetSoundLimit next goes round. With the limit off, the count is left alone.
  if (tuning.AllowSoundLimit && ++m_SoundCount >= tuning.MaxSoundLimit) m_CanPlay = false;
}

}  // namespace Popfall
