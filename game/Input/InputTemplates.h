#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// Layer of the touch surface the touch ray hits.
inline constexpr const char* k_TouchSurfaceLayerName = "TouchSurface";
// Layer of the merge cells' pick colliders.
inline constexpr const char* k_CellLayerName = "MergeCell";
// Canvas order of the input panel: below every other screen canvas.
inline constexpr int k_InputCanvasSortingOrder = -1000;

// The index of the named layer, naming a free layer for it the first time; Default when none is free.
int EnsureNamedLayer(const char* i_Name);

// Builds the input managers under i_ManagersRoot ("InputManager", "TouchHandler", "TapHandler",
// "IdleClickManager", "RoundStartKey"), the full-screen input panel ("Input Canvas" -> "Input")
// and the "TouchSurface" trigger plane at z = 0 that the touch ray hits.
void AddInputManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot);

}  // namespace Popfall
