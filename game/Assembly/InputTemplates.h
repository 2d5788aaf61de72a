#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// Layer of the touch surface the touch ray hits.
inline constexpr const char* k_TouchSurfaceLayerName = "TouchSurface";

// The touch surface's layer, named on first use.
int TouchSurfaceLayer();

// Builds the input managers under i_ManagersRoot ("InputManager", "TouchHandler", "TapHandler",
// "IdleClickManager", "ButtonKeys") and the "TouchSurface" trigger plane at z = 0 that the touch
// ray hits. The touches themselves come from the HUD's input area.
void AddInputManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot);

}  // namespace Popfall
