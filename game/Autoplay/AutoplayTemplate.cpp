/*
 * Puts the autoplay components on one object, with the playing ones optional.
 */
#include "game/Autoplay/AutoplayTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Autoplay/LevelEndPlayer.h"
#include "game/Autoplay/ProgressReporter.h"
#include "game/Autoplay/RateUsAnswerer.h"

namespace Popfall {

Engine::GameObject* BuildAutoplay(Engine::Scene& i_Scene, bool i_WithPlayer) {
  Engine::GameObject* object = i_Scene.CreateGameObject("Autoplay");
  object->AddComponent<ProgressReporter>();
  // Without the player the object gets just the reporter, so none of the components that play are
  // added to a game played by hand.
  if (!i_WithPlayer) return object;
  object->AddComponent<Autoplayer>();
  object->AddComponent<RateUsAnswerer>();
  object->AddComponent<LevelEndPlayer>();
  return object;
}

}  // namespace Popfall
