#pragma once

namespace Engine {
class Scene;
}

namespace Popfall {

// The hints of a new player's first moves: the buy, merge and start hints on the welcome screen
// and the drag hint on the round overlay, all pictures that take no touches. Needs the screens.
void BuildTutorials(Engine::Scene& i_Scene);

}  // namespace Popfall
