#pragma once

#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Coroutine.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Random.h"
#include "sdk/Foundation/Singleton.h"

namespace Popfall {

// Plays the balloon pop: a random pitch and variation each time, from a rotation of audio sources
// so pops overlap, and, when the tuning allows, at most MaxSoundLimit pops every SoundResetTime.
class GameSoundManager : public BrindleSDKSlim::Singleton<GameSoundManager> {
 public:
  // Called by a balloon every time its health drops to a lower whole number.
  void PlayBalloonPopSound();

 protected:
  void OnAwakeEvent() override;
  void OnStartEvent() override;

 private:
  void CollectAudioSources();
  Engine::Coroutine ResetSoundLimit();

  std::vector<Engine::Ref<Engine::AudioSource>> m_AudioSources;
  int m_Counter = 0;
  bool m_CanPlay = false;
  int m_SoundCount = 0;
  Engine::WaitForSeconds m_ResetTime{0.f};
  // Its own generator: drawing pitches from the shared one would change every later draw of the
  // gameplay, and a seeded run would no longer play the same.
  Engine::Random m_Random;
};

}  // namespace Popfall
