#pragma once

#include <memory>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/World.h"

namespace Engine {

class SilentBackend;

// Owns the audio back end of a world: advances it each frame, pauses it with the application
// and applies the listener's volume, mute and pause.
class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> i_Backend);
  // Silent when headless; otherwise OpenAL, falling back to silent when no device opens.
  static std::unique_ptr<AudioSystem> Create(bool i_Headless);
  // The current world's audio system; null when it has none.
  static AudioSystem* Current();

  AudioBackend& Backend() { return *m_Backend; }
  const AudioBackend& Backend() const { return *m_Backend; }
  // The silent back end when that is what plays (tests read what was played through it).
  SilentBackend* Silent() const;

  float ListenerVolume() const { return m_Volume; }
  void SetListenerVolume(float i_Volume);
  bool IsListenerMuted() const { return m_Muted; }
  void SetListenerMuted(bool i_Muted);
  bool IsListenerPaused() const { return m_ListenerPaused; }
  void SetListenerPaused(bool i_Paused);

  void BeginFrame(World& i_World) override;
  void OnApplicationPause(World& i_World, bool i_Paused) override;

 private:
  void ApplyListener();

  std::unique_ptr<AudioBackend> m_Backend;
  float m_Volume = 1.f;
  bool m_Muted = false;
  bool m_ListenerPaused = false;
  bool m_AppPaused = false;
};

}  // namespace Engine
