#pragma once

#include <memory>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

// Owns the music and the two sound-effect sources (game and UI) and keeps them muted as the
// stored settings say. The sources and the click clip are scene data; a missing one is skipped.
class SoundManagerBase : public Singleton<SoundManagerBase> {
 public:
  Engine::Ref<Engine::AudioSource> MusicSource;
  Engine::Ref<Engine::AudioSource> SFXGameAudioSource;
  Engine::Ref<Engine::AudioSource> SFXUIAudioSource;
  std::shared_ptr<const Engine::AudioClip> UIClickSFX;

  int GetExecutionOrder() const override { return eExecutionOrderBase::SoundManager; }

  virtual void OnGameReset() {}
  // What a button plays when it is pressed.
  virtual void PlayUIClickSound();
  // Once on the game source; nothing when i_VolumeScale is not above 0.
  virtual void PlaySFX(std::shared_ptr<const Engine::AudioClip> i_AudioClip, float i_VolumeScale);
  virtual void PlayMusic(std::shared_ptr<const Engine::AudioClip> i_AudioClip);
  virtual void PlayMusic();
  virtual void ToggleMusicMute();
  // Stores the setting, then applies it to the sources.
  virtual void SetMusicMute(bool i_IsMute);
  virtual void ToggleSFXMute();
  virtual void SetSFXMute(bool i_IsMute);

  // The stored settings ("IsMusicMuted", "IsSFXMuted"); setting them does not touch the sources.
  bool IsMusicMuted() const;
  void SetIsMusicMuted(bool i_Value);
  bool IsSFXMuted() const;
  void SetIsSFXMuted(bool i_Value);

  void UpdateAudioSourcesMuteState();

 protected:
  void OnAwakeEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
