#pragma once

#include "engine/Core/MathTypes.h"
#include "game/Gameplay/Targets/ePowerUpKind.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// The pooled balloon's template name, as the pool configuration names it.
inline constexpr const char* k_BalloonTemplate = "Balloon";

// Registers the pooled "Balloon" template.
void RegisterTargetTemplates(Engine::Scene& i_Scene);

// Each builds its object under i_Parent (may be null) at the local position i_Position.
Engine::GameObject* BuildBalloon(Engine::Scene& i_Scene, Engine::GameObject* i_Parent);
Engine::GameObject* BuildBomb(Engine::Scene& i_Scene, Engine::GameObject* i_Parent,
                              const Engine::Vector3& i_Position);
Engine::GameObject* BuildChest(Engine::Scene& i_Scene, Engine::GameObject* i_Parent,
                               const Engine::Vector3& i_Position);
// A power-up faces straight up: the add-dart kind launches its dart upwards.
Engine::GameObject* BuildPowerUp(Engine::Scene& i_Scene, Engine::GameObject* i_Parent,
                                 const Engine::Vector3& i_Position, ePowerUpKind i_Kind);

}  // namespace Popfall
