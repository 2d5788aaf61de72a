#pragma once

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

// Registers the debug objects' templates under the names the debug switches refer to:
// "FPS Counter" (a toggle button at the top right and the frame-rate display below it) and
// "GameLoop Buttons" (the panel's switch and hide buttons at the left edge, and one button per
// game-loop action above them). Each is a screen canvas drawn over the game.
void RegisterDebugPanelTemplates(Engine::Scene& i_Scene);

}  // namespace BrindleSDKSlim
