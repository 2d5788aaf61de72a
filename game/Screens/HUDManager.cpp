#include "game/Screens/HUDManager.h"

#include "game/Input/InputManager.h"

namespace Popfall {

void HUDManager::InputDown() { InputManager::Instance().InputDown(); }

void HUDManager::InputUp() { InputManager::Instance().InputUp(); }

}  // namespace Popfall
