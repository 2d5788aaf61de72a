/*
 * Holds the wanted listener state and passes it to the back end as one gain and one pause flag.
 * Each setter and the application pause store their part and then call ApplyListener, which sends
 * both values again. The back end is never null, since a silent one takes the place of a missing
 * one.
 */
#include "engine/Audio/AudioSystem.h"

#include <algorithm>

#include "engine/Audio/SilentBackend.h"
#include "engine/Audio/internal/OpenALBackend.h"

namespace Engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> i_Backend)
    : m_Backend(i_Backend ? std::move(i_Backend) : std::make_unique<SilentBackend>()) {}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool i_Headless) {
  std::unique_ptr<AudioBackend> backend;
  if (!i_Headless) backend = OpenALBackend::Create();
  if (!backend) backend = std::make_unique<SilentBackend>();
  return std::make_unique<AudioSystem>(std::move(backend));
}

AudioSystem* AudioSystem::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<AudioSystem>() : nullptr;
}

SilentBackend* AudioSystem::Silent() const { return dynamic_cast<SilentBackend*>(m_Backend.get()); }

void AudioSystem::SetListenerVolume(float i_Volume) {
  m_Volume = std::clamp(i_Volume, 0.f, 1.f);
  ApplyListener();
}

void AudioSystem::SetListenerMuted(bool i_Muted) {
  m_Muted = i_Muted;
  ApplyListener();
}

void AudioSystem::SetListenerPaused(bool i_Paused) {
  m_ListenerPaused = i_Paused;
  ApplyListener();
}

void AudioSystem::ApplyListener() {
  // Mute leaves m_Volume alone, so unmuting brings back the earlier level.
  m_Backend->SetListenerGain(m_Muted ? 0.f : m_Volume);
  // The two pause reasons are kept apart: when the application resumes while the listener is
  // paused, the result is still paused.
  m_Backend->SetAllPaused(m_ListenerPaused || m_AppPaused);
}

void AudioSystem::BeginFrame(World& i_World) {
  // Sound runs on real time, whatever the time scale.
  m_Backend->Update(i_World.GetTime().unscaledDeltaTime);
}

void AudioSystem::OnApplicationPause(World&, bool i_Paused) {
  m_AppPaused = i_Paused;
  ApplyListener();
}

}  // namespace Engine
