#pragma once

namespace Engine {
class Scene;
}

namespace Popfall {

// Builds the game scene: the managers root with its managers (economy, input and sound among them),
// the dart and balloon templates, the pools, the camera rig, and the level manager with one
// level object per name of the configured level sequence, each built from its level file.
// Load the configuration (LoadGameConfiguration) first; the level files are loaded here unless
// LevelLibrary::Load ran before (which is how a broken file can stop the executable).
void BuildGameScene(Engine::Scene& i_Scene);

}  // namespace Popfall
