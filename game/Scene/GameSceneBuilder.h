#pragma once

namespace Engine {
class Scene;
}

namespace Popfall {

// Builds the game scene: the managers root with its managers, the pools, and the level manager
// with one level object per name of the configured level sequence. Load the configuration
// (LoadGameConfiguration) first.
void BuildGameScene(Engine::Scene& i_Scene);

}  // namespace Popfall
