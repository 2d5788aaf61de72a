#include "game/Autoplay/AutoplayTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Autoplay/ProgressReporter.h"
#include "game/Autoplay/RateUsAnswerer.h"
#include "game/Screens/LevelCompletedStandIn.h"

namespace Popfall {

Engine::GameObject* BuildAutoplay(Engine::Scene& i_Scene, bool i_WithPlayer) {
  Engine::GameObject* object = i_Scene.CreateGameObject("Autoplay");
  object->AddComponent<ProgressReporter>();
  object->AddComponent<LevelCompletedStandIn>();
  if (i_WithPlayer) {
    object->AddComponent<Autoplayer>();
    object->AddComponent<RateUsAnswerer>();
  }
  return object;
}

}  // namespace Popfall
