/*
 * Silences the sources that are playing and later brings that set back. Both calls share one
 * function-local list: the mute empties and refills it, and the unmute walks it and empties it. A
 * second unmute in a row therefore changes nothing.
 */
#include "sdk/Ads/Sound/AdsAudioMute.h"

#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"

namespace BrindleSDKSlim {

namespace {

std::vector<Engine::Ref<Engine::AudioSource>>& Remembered() {
  static std::vector<Engine::Ref<Engine::AudioSource>> sources;
  return sources;
}

}  // namespace

void AdsAudioMute::MuteAllAudioSources() {
  std::vector<Engine::Ref<Engine::AudioSource>>& remembered = Remembered();
  remembered.clear();
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!world) return;
  for (Engine::AudioSource* source : world->GetScene().FindObjectsOfType<Engine::AudioSource>()) {
    if (!source->IsPlaying() || source->IsMuted()) continue;
    remembered.emplace_back(source);
    source->SetMute(true);
  }
}

void AdsAudioMute::UnMuteAllAudioSources() {
  // A ref gives null once its source is gone, so destroyed sources are skipped.
  for (const Engine::Ref<Engine::AudioSource>& source : Remembered())
    if (Engine::AudioSource* alive = source.Get()) alive->SetMute(false);
  Remembered().clear();
}

}  // namespace BrindleSDKSlim
