#include "game/Screens/ButtonKeys.h"

#include "engine/Input/Input.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"

namespace Popfall {

void ButtonKeys::Update() {
  using Engine::Input;
  using Engine::Key;
  if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter))
    StartRoundLikeButton();
  if (Input::GetKeyDown(Key::D)) BuyDartLikeButton();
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
