#include "game/Screens/ButtonKeys.h"

#include <SDL2/SDL_keycode.h>

#include "engine/Input/Input.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"

namespace Popfall {

void ButtonKeys::Update() {
  using Engine::Input;
  if (Input::GetKeyDown(SDLK_SPACE) || Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER))
    StartRoundLikeButton();
  if (Input::GetKeyDown(SDLK_d)) BuyDartLikeButton();
}

void ButtonKeys::StartRoundLikeButton() {
  GameManager& game = GameManager::Instance();
  if (!game.IsMergeMenu()) return;
  if (game.GameState == BrindleSDKSlim::eGameState::Idle) game.StartGame();
  game.StartRound();
}

DartController* ButtonKeys::BuyDartLikeButton() {
  if (!GameManager::Instance().IsMergeMenu()) return nullptr;
  const Level* board = Level::Current();
  EconomyHandler& economy = EconomyHandler::Instance();
  if (!board || !board->CanAddDart() || !economy.CanAffordDart()) return nullptr;
  return economy.BuyAndPlaceDart();
}

}  // namespace Popfall
