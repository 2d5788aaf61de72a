/*
 * Polls the keyboard each frame and passes a fresh key press on to the GameManager singleton.
 */
#include "game/Input/RoundStartKey.h"

#include <SDL2/SDL_keycode.h>

#include "engine/Input/Input.h"
#include "game/GameFlow/GameManager.h"

namespace Popfall {

void RoundStartKey::Update() {
  using Engine::Input;
  // SDL gives the main and keypad Enter keys separate codes, so both are tested.
  if (Input::GetKeyDown(SDLK_SPACE) || Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER))
    StartRoundLikeButton();
}

void RoundStartKey::StartRoundLikeButton() {
  GameManager& game = GameManager::Instance();
  if (!game.IsMergeMenu()) return;
  if (game.GameState == BrindleSDKSlim::eGameState::Idle) game.StartGame();
  game.StartRound();
}

}  // namespace Popfall
