/*
 * Forwards the listener's volume, mute and pause state to the current AudioSystem, looked up anew
 * on each call, so nothing is stored here.
 */
#include "engine/Audio/AudioListener.h"

#include "engine/Audio/AudioSystem.h"

namespace Engine {

float AudioListener::Volume() {
  const AudioSystem* audio = AudioSystem::Current();
  // Without a system, volume reads as 1, while mute and pause read as false.
  return audio ? audio->ListenerVolume() : 1.f;
}

void AudioListener::SetVolume(float i_Volume) {
  // A value set while no system is current is dropped.
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerVolume(i_Volume);
}

bool AudioListener::IsMuted() {
  const AudioSystem* audio = AudioSystem::Current();
  return audio && audio->IsListenerMuted();
}

void AudioListener::SetMuted(bool i_Muted) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerMuted(i_Muted);
}

bool AudioListener::IsPaused() {
  const AudioSystem* audio = AudioSystem::Current();
  return audio && audio->IsListenerPaused();
}

void AudioListener::SetPaused(bool i_Paused) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPaused(i_Paused);
}

}  // namespace Engine
