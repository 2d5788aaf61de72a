#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// The "Autoplay" object: the ProgressReporter, and the Autoplayer with its LevelEndPlayer when
// i_WithPlayer (--autoplay). Returns the object.
Engine::GameObject* BuildAutoplay(Engine::Scene& i_Scene, bool i_WithPlayer);

}  // namespace Popfall
