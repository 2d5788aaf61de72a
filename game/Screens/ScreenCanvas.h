#pragma once

namespace Engine {
class CanvasScaler;
class Scene;
}  // namespace Engine

namespace Popfall {

// A screen canvas in the scene's root that scales with the screen from the game's portrait
// reference size, halfway between matching its width and its height. Returns its scaler; the
// canvas is the scaler's object.
Engine::CanvasScaler& BuildScreenCanvas(Engine::Scene& i_Scene, const char* i_Name, int i_SortingOrder);

}  // namespace Popfall
