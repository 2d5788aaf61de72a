#include "game/Screens/ButtonKeys.h"

#include <SDL2/SDL_keycode.h>

#include "engine/Input/Input.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace Popfall {

namespace {

// The key went down this frame; it clicks like the button it stands in for.
bool Pressed(SDL_Keycode i_Key) {
  if (!Engine::Input::GetKeyDown(i_Key)) return false;
  BrindleSDKSlim::SoundManagerBase::Instance().PlayUIClickSound();
  return true;
}

}  // namespace

void ButtonKeys::Update() {
  using BrindleSDKSlim::SoundManagerBase;
  if (Pressed(SDLK_SPACE) || Pressed(SDLK_RETURN) || Pressed(SDLK_KP_ENTER)) StartRoundLikeButton();
  if (Pressed(SDLK_d)) BuyDartLikeButton();
  if (Pressed(SDLK_m)) SoundManagerBase::Instance().ToggleMusicMute();
  if (Pressed(SDLK_s)) SoundManagerBase::Instance().ToggleSFXMute();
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
