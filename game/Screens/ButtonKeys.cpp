#include "game/Screens/ButtonKeys.h"

#include "engine/Input/Input.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace Popfall {

namespace {

// The key went down this frame; it clicks like the button it stands in for.
bool Pressed(Engine::Key i_Key) {
  if (!Engine::Input::GetKeyDown(i_Key)) return false;
  BrindleSDKSlim::SoundManagerBase::Instance().PlayUIClickSound();
  return true;
}

}  // namespace

void ButtonKeys::Update() {
  using BrindleSDKSlim::SoundManagerBase;
  using Engine::Key;
  if (Pressed(Key::Space) || Pressed(Key::Return) || Pressed(Key::KeypadEnter)) StartRoundLikeButton();
  if (Pressed(Key::D)) BuyDartLikeButton();
  if (Pressed(Key::M)) SoundManagerBase::Instance().ToggleMusicMute();
  if (Pressed(Key::S)) SoundManagerBase::Instance().ToggleSFXMute();
}

void ButtonKeys::StartRoundLikeButton() {
  GameManager& game = GameManager::Instance();
  if (!game.IsMergeMenu()) return;
  // The start button sits under a full-screen ad (and its countdown) while one is shown.
  const auto* ads = BrindleSDKSlim::AdsManagerBase::TryInstance();
  if (ads && ads->IsFullScreenAdOnScreen()) return;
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
