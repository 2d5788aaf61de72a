#pragma once

namespace Engine {
class Scene;
}

namespace Popfall {

inline constexpr int k_ScreensSortingOrder = 20;

// The screens' canvas with the registry and the welcome, gameplay, settings, consent and level-end
// screens, all hidden until the menu manager opens them.
void BuildScreens(Engine::Scene& i_Scene);

}  // namespace Popfall
