/*
 * Builds the objects that play music, effects, pops and haptics, and wires up their clips and
 * sources. Clips are found by name in the sound library, which has to be loaded by then. The
 * general sound manager keeps its sources on child objects, while the pop manager carries its own
 * on the same object.
 */
#include "game/Assembly/SoundTemplates.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Sound/GameSoundManager.h"
#include "game/Sound/SoundLibrary.h"
#include "game/Sound/SoundManager.h"
#include "sdk/Menus/Sound/HapticManager.h"

namespace Popfall {

namespace {

constexpr const char* k_MusicClip = "music_loop";
constexpr const char* k_UIClickClip = "ui_click";
constexpr float k_MusicVolume = 0.7f;  // under the effects
// Pops of one window (MaxSoundLimit) plus one still ringing from the window before.
constexpr int k_PopSourceCount = 4;

Engine::AudioSource* AddSource(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject* i_Parent) {
  auto* source = i_Scene.CreateGameObject(i_Name, i_Parent)->AddComponent<Engine::AudioSource>();
  // Sources start silent; the music source switches this back on afterwards.
  source->SetPlayOnAwake(false);
  return source;
}

void BuildSoundManager(Engine::Scene& i_Scene, Engine::GameObject* i_Root) {
  Engine::GameObject* object = i_Scene.CreateGameObject("SoundManager", i_Root);
  auto* manager = object->AddComponent<SoundManager>();
  Engine::AudioSource* music = AddSource(i_Scene, "Music", object);
  music->SetClip(SoundLibrary::Instance().Find(k_MusicClip));
  music->SetLoop(true);
  music->SetVolume(k_MusicVolume);
  music->SetPlayOnAwake(true);
  manager->MusicSource = music;
  manager->SFXGameAudioSource = AddSource(i_Scene, "SFX Game", object);
  manager->SFXUIAudioSource = AddSource(i_Scene, "SFX UI", object);
  manager->UIClickSFX = SoundLibrary::Instance().Find(k_UIClickClip);
}

// Its sources sit on its own object: no ancestor of it may carry one, or the pops would play there.
void BuildGameSoundManager(Engine::Scene& i_Scene, Engine::GameObject* i_Root) {
  // A sibling of SoundManager, not a child: the music and effects sources sit on SoundManager's
  // children and so are not above this object.
  Engine::GameObject* object = i_Scene.CreateGameObject("GameSoundManager", i_Root);
  for (int i = 0; i < k_PopSourceCount; ++i)
    object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  // Added after the sources, so that they already exist when the manager arrives on the object.
  object->AddComponent<GameSoundManager>();
}

}  // namespace

void AddSoundManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot) {
  BuildSoundManager(i_Scene, i_ManagersRoot);
  BuildGameSoundManager(i_Scene, i_ManagersRoot);
  i_Scene.CreateGameObject("HapticManager", i_ManagersRoot)->AddComponent<BrindleSDKSlim::HapticManager>();
}

}  // namespace Popfall
