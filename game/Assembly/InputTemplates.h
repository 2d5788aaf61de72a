#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// Layer of the touch surface the touch ray hits.
inline constexpr const char* k_TouchSurfaceLayerName = "TouchSurface";
// Canvas order of the input panel: below every other screen canvas.
inline constexpr int k_InputCanvasSortingOrder = -1000;

// The touch surface's layer, named on first use.
int TouchSurfaceLayer();

// Builds the input managers under i_ManagersRoot ("InputManager", "TouchHandler", "TapHandler",
// "IdleClickManager", "RoundStartKey"), the full-screen input panel ("Input Canvas" -> "Input")
// and the "TouchSurface" trigger plane at z = 0 that the touch ray hits.
void AddInputManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot);

}  // namespace Popfall
