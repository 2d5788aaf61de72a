/*
 * Plays music and sound effects on three audio sources, while the mute settings themselves live in
 * the storage manager. A mute change is stored first; UpdateAudioSourcesMuteState then reads the
 * settings back and pushes them to whichever sources exist. Waking makes the same push, so the
 * sources start out as the settings say.
 */
#include "sdk/Menus/Sound/SoundManagerBase.h"

#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

// Needs StorageManagerBase's instance to be ready by now, since the settings are read through it.
void SoundManagerBase::OnAwakeEvent() { UpdateAudioSourcesMuteState(); }

void SoundManagerBase::OnEnableEvent() {
  // Cleared again on disable, so a disable and re-enable does not leave two subscriptions that
  // would each run OnGameReset.
  m_Subscriptions.Add(GameManagerBase::OnGameReset, [this] { OnGameReset(); });
}

void SoundManagerBase::OnDisableEvent() { m_Subscriptions.Clear(); }

void SoundManagerBase::PlayUIClickSound() {
  if (SFXUIAudioSource) SFXUIAudioSource->PlayOneShot(UIClickSFX);
}

void SoundManagerBase::PlaySFX(std::shared_ptr<const Engine::AudioClip> i_AudioClip, float i_VolumeScale) {
  if (SFXGameAudioSource && i_VolumeScale > 0.f)
    SFXGameAudioSource->PlayOneShot(std::move(i_AudioClip), i_VolumeScale);
}

void SoundManagerBase::PlayMusic(std::shared_ptr<const Engine::AudioClip> i_AudioClip) {
  if (!MusicSource) return;
  MusicSource->SetClip(std::move(i_AudioClip));
  MusicSource->Play();
}

void SoundManagerBase::PlayMusic() {
  if (MusicSource) MusicSource->Play();
}

void SoundManagerBase::ToggleMusicMute() { SetMusicMute(!IsMusicMuted()); }

void SoundManagerBase::SetMusicMute(bool i_IsMute) {
  // Must come before the update, which reads the stored value and not i_IsMute.
  SetIsMusicMuted(i_IsMute);
  UpdateAudioSourcesMuteState();
}

void SoundManagerBase::ToggleSFXMute() { SetSFXMute(!IsSFXMuted()); }

void SoundManagerBase::SetSFXMute(bool i_IsMute) {
  SetIsSFXMuted(i_IsMute);
  UpdateAudioSourcesMuteState();
}

bool SoundManagerBase::IsMusicMuted() const { return StorageManagerBase::Instance().IsMusicMuted(); }
void SoundManagerBase::SetIsMusicMuted(bool i_Value) {
  StorageManagerBase::Instance().SetIsMusicMuted(i_Value);
}
bool SoundManagerBase::IsSFXMuted() const { return StorageManagerBase::Instance().IsSFXMuted(); }
void SoundManagerBase::SetIsSFXMuted(bool i_Value) { StorageManagerBase::Instance().SetIsSFXMuted(i_Value); }

void SoundManagerBase::UpdateAudioSourcesMuteState() {
  if (MusicSource) MusicSource->SetMute(IsMusicMuted());
  // One setting covers both the game and the UI source.
  const bool sfxMuted = IsSFXMuted();
  if (SFXGameAudioSource) SFXGameAudioSource->SetMute(sfxMuted);
  if (SFXUIAudioSource) SFXUIAudioSource->SetMute(sfxMuted);
}

}  // namespace BrindleSDKSlim
