#pragma once

namespace Engine {
class GameObject;
}

namespace Popfall {

class UiBuilder;

// The level-end screens under the screens' canvas, hidden until the game manager opens them.
void BuildLevelEndScreens(UiBuilder& i_Ui, Engine::GameObject* i_Canvas);

}  // namespace Popfall
