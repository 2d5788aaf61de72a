/*
 * Plays the game through the virtual pointer, one small step per update. Taps, drags and pauses
 * are queued as gestures, and Update empties the queue before it decides anything new. In the
 * merge phase it picks at most one action at a time: close the promotion, merge, buy, and finally
 * start a round. During a round it bypasses the queue and moves the held pointer directly, working
 * back from the sideways speed it wants to a drag in pixels. With no board or a finished game it
 * lifts the pointer and waits.
 */
#include "game/Autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSystem.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Random.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "game/Autoplay/UncoveredCentre.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergePair.h"
#include "game/Input/InputManager.h"
#include "game/Screens/ButtonKeys.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/CrossPromo/CrossPromoVid.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

namespace {

constexpr float k_CellReach = 0.05f;  // a dart this close to its cell has landed
// Sideways speed wanted per unit of offset: 2 units off asks for 3 units per second, and from 4
// units on the cap of 6 applies.
constexpr float k_SteerSpeedPerUnit = 1.5f;
constexpr float k_MaxSteerSpeed = 6.f;  // units per second sideways

bool IsInItsCell(const DartController& i_Dart) {
  const MergeCell* cell = i_Dart.Cell();
  if (!cell) return false;
  const Engine::Vector3 offset = i_Dart.GetTransform().Position() - cell->GetTransform().Position();
  return std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z) <= k_CellReach;
}

}  // namespace

// The steering's own generator comes from the run's seed, so each seed plays its own game.
void Autoplayer::Awake() { m_Steering = Steering(Engine::Random::Global().NextUInt()); }

void Autoplayer::OnEnable() { m_Gestures.clear(); }

// Lifts the pointer so that it is not left pressed once Update stops running.
void Autoplayer::OnDisable() { ReleaseIfDown(); }

Engine::VirtualPointer* Autoplayer::Pointer() const {
  Engine::InputSystem* input = Engine::Input::System();
  return input ? &input->GetVirtualPointer() : nullptr;
}

void Autoplayer::Update() {
  Engine::VirtualPointer* pointer = Pointer();
  // StepGesture comes last because it consumes a queued step, which may happen only while the
  // pointer is idle. When it returns true, this update is spent and no decision is made.
  if (!pointer || !pointer->IsIdle() || StepGesture()) return;
  GameManager& game = GameManager::Instance();
  Level* board = Level::Current();
  if (!board || game.GameState == BrindleSDKSlim::eGameState::Finished) {
    ReleaseIfDown();
    return;
  }
  if (game.IsMergeMenu()) {
    if (pointer->IsDown()) {
      pointer->Release();  // the round's steering press ends with the round
      return;
    }
    PlayMergePhase(*board);
  } else if (game.GameState == BrindleSDKSlim::eGameState::Playing) {
    PlayRound(*board);
  }
}

// A full-screen ad covers every button (the start button ignores taps under one): a person waits.
void Autoplayer::PlayMergePhase(Level& i_Board) {
  const BrindleSDKSlim::AdsManagerBase* ads = BrindleSDKSlim::AdsManagerBase::TryInstance();
  if ((ads && ads->IsFullScreenAdOnScreen()) || !IsBoardSettled(i_Board)) return;
  // The first call that queues something ends the decision, so a round starts only once all three
  // have declined.
  if (TryClosePromotion() || TryMerge(i_Board) || TryBuy(i_Board)) return;
  TryStartRound();
}

bool Autoplayer::IsBoardSettled(const Level& i_Board) const {
  // An empty board counts as unsettled, so nothing is bought or started on it.
  if (i_Board.IsRoundResetPending() || i_Board.Darts().empty()) return false;
  for (const auto& dart : i_Board.Darts())
    if (!dart || dart->IsPerformingMerge() || !IsInItsCell(*dart)) return false;
  return true;
}

// The lowest pair merges. With coins to spare (after the merge they still pay for the next dart)
// the merge is bought with one tap; otherwise the moving dart is dragged onto the staying one.
bool Autoplayer::TryMerge(Level& i_Board) {
  const std::optional<MergePair> pair = MergePair::FindLowest(i_Board);
  if (!pair) return false;
  // The tap can be refused even with enough coins, for a covered or disabled button; the drag
  // below is then tried instead.
  if (HasCoinsForMerge() && TapButton("Buy Merge")) {
    ++m_MergesBought;
    QueueWait(k_SettleFrames);
    return true;
  }
  const Engine::Vector3 to = pair->Staying()->GetTransform().Position();
  const Engine::Vector3 from = pair->Moving()->GetTransform().Position();
  if (!ToScreen(from) || !ToScreen(to)) return false;  // the camera is still on its way
  QueueDrag(from, to);
  QueueWait(k_SettleFrames);
  ++m_MergesStarted;
  return true;
}

bool Autoplayer::HasCoinsForMerge() {
  const EconomyHandler& economy = EconomyHandler::Instance();
  // With 100 coins, a merge at 60 and a dart at 40, 40 remain and the merge is bought; with 99 it
  // is not.
  return StorageManager::Instance().CoinsAmount() - economy.NextMergePrice() >= economy.NextDartPrice();
}

// A dart while the board has room. A population step only once the board is full: it adds no
// room, so coins put into it while a dart is still to come would only delay that dart.
bool Autoplayer::TryBuy(const Level& i_Board) {
  if (TapButton("Buy Dart")) {
    ++m_DartsBought;
  } else if (!i_Board.CanAddDart() && TapButton("Buy Population")) {
    ++m_PopulationBought;
  } else {
    return false;
  }
  QueueWait(k_BuyFrames);
  return true;
}

bool Autoplayer::TryStartRound() {
  if (!TapButton("Tap To Start Button")) return false;
  ++m_RoundsStarted;
  // The steering clock starts when the tap is queued, before the button is pressed and released.
  m_Steering.StartRound(Engine::Time::TimeSinceStart());
  return true;
}

bool Autoplayer::TapButton(const char* i_Name) {
  // string_view compares the text; comparing two char pointers would test their addresses.
  BrindleSDKSlim::ExtendedButton* button = std::string_view(i_Name) == "Tap To Start Button"
                                               ? ButtonKeys::StartButton()
                                               : ButtonKeys::PurchaseButton(i_Name);
  return button && button->IsInteractable() && TapIfUncovered(button->GetGameObject());
}

bool Autoplayer::TapIfUncovered(Engine::GameObject& i_Target) {
  const std::optional<Engine::Vector2> centre = UncoveredCentre(i_Target);
  if (!centre) return false;
  // The press carries a screen point, so StepGesture uses it as it is and does not project the
  // world value.
  m_Gestures.push_back({Gesture::Kind::Press, Engine::Vector3(0.f), 1, *centre});
  m_Gestures.push_back({Gesture::Kind::Wait, Engine::Vector3(0.f), k_TapFrames, std::nullopt});
  m_Gestures.push_back({Gesture::Kind::Release, Engine::Vector3(0.f), 1, std::nullopt});
  return true;
}

// The cross-promotion window slides over the purchase buttons; a person closes it first.
bool Autoplayer::TryClosePromotion() {
  auto* promotion = GetGameObject().GetScene().FindObjectOfType<BrindleSDKSlim::CrossPromoVid>();
  if (!promotion || !promotion->GetGameObject().ActiveInHierarchy() || !promotion->m_CloseBtn) return false;
  if (!TapIfUncovered(promotion->m_CloseBtn->GetGameObject())) return false;
  QueueWait(k_BuyFrames);
  return true;
}

void Autoplayer::PlayRound(Level& i_Board) {
  Engine::VirtualPointer* pointer = Pointer();
  const Engine::Transform* deepest = i_Board.DeepestDart();
  if (!deepest) {
    ReleaseIfDown();
    return;
  }
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const Engine::Vector2 size = camera->PixelSize();
  if (!pointer->IsDown()) {
    // This update only presses; steering starts on a later one, with the drag running from the
    // screen centre.
    pointer->Press(size * 0.5f);
    return;
  }
  const Engine::Vector3 dart = deepest->Position();
  const float error = m_Steering.Target(i_Board, dart, Engine::Time::TimeSinceStart()).x - dart.x;
  // The body may sit on an ancestor of the deepest dart; without one, mass 1 and speed 0 stand in.
  const Engine::Rigidbody* body = deepest->GetGameObject().GetComponentInParent<Engine::Rigidbody>();
  const float mass = body ? body->GetMass() : 1.f;
  const float velocity = body ? body->GetVelocity().x : 0.f;
  const GamePlayVariablesEditor& tuning = GameConfig::Instance().GamePlay;
  // Worked example: at 2 units per second, with a velocity coefficient of 0.5 and mass 1, wanting
  // 3 takes an impulse of 3 - 2 * 0.5 = 2, which the lines below turn into finger travel.
  const float wanted = Engine::Mathf::Clamp(error * k_SteerSpeedPerUnit, -k_MaxSteerSpeed, k_MaxSteerSpeed);
  // One steering step keeps DragOldVelocityCoef of the speed and adds delta x DragNewForce.
  const float impulse = (wanted - velocity * tuning.DragOldVelocityCoef) * mass;
  // The lower bound keeps a configured sensitivity of zero from dividing by zero; the force below
  // has the same guard.
  const float sensitivity = std::max(GameConfig::Instance().Input.DragSensitivity.x, 1e-3f);
  const float inches = impulse / std::max(tuning.DragNewForce, 1e-3f) / sensitivity;
  const float pixels = Engine::Mathf::Clamp(inches * InputManager::Instance().GetScreenData().FinalDPI,
                                            -k_MaxSteerPixels, k_MaxSteerPixels);
  const Engine::Vector2 next = pointer->Position() + Engine::Vector2(pixels, 0.f);
  // On a screen 1080 pixels wide, x has to stay within 24 to 1056.
  if (next.x < k_ScreenMargin || next.x > size.x - k_ScreenMargin) {
    pointer->Release();  // pressed again at the centre next frame
    return;
  }
  pointer->MoveTo(next);
}

void Autoplayer::QueueDrag(const Engine::Vector3& i_From, const Engine::Vector3& i_To) {
  m_Gestures.push_back({Gesture::Kind::Press, i_From, 1, std::nullopt});
  m_Gestures.push_back({Gesture::Kind::Wait, i_From, k_PressFrames, std::nullopt});
  // Counting from 1 to 8 makes t run from 0.125 to exactly 1, so the last move ends on the target.
  // The points are world positions, projected when their turn comes, so the drag follows a moving
  // camera.
  for (int i = 1; i <= k_DragFrames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(k_DragFrames);
    m_Gestures.push_back({Gesture::Kind::Move, i_From + (i_To - i_From) * t, 1, std::nullopt});
  }
  m_Gestures.push_back({Gesture::Kind::Wait, i_To, k_DropFrames, std::nullopt});
  m_Gestures.push_back({Gesture::Kind::Release, i_To, 1, std::nullopt});
}

void Autoplayer::QueueWait(int i_Frames) {
  m_Gestures.push_back({Gesture::Kind::Wait, Engine::Vector3(0.f), i_Frames, std::nullopt});
}

bool Autoplayer::StepGesture() {
  if (m_Gestures.empty()) return false;
  Engine::VirtualPointer* pointer = Pointer();
  // Copied before pop_front, which destroys the element in the queue.
  const Gesture gesture = m_Gestures.front();
  m_Gestures.pop_front();
  if (gesture.kind == Gesture::Kind::Wait) {
    pointer->Wait(gesture.frames);
    return true;
  }
  if (gesture.kind == Gesture::Kind::Release) {
    pointer->Release();
    return true;
  }
  const std::optional<Engine::Vector2> screen = gesture.screen ? gesture.screen : ToScreen(gesture.world);
  if (!screen) {
    ReleaseIfDown();  // the target left the screen: give this gesture up
    return true;
  }
  if (gesture.kind == Gesture::Kind::Press)
    pointer->Press(*screen);
  else
    pointer->MoveTo(*screen);
  return true;
}

std::optional<Engine::Vector2> Autoplayer::ToScreen(const Engine::Vector3& i_World) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return std::nullopt;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(i_World);
  const Engine::Vector2 size = camera->PixelSize();
  // A z of 0 or less means the point is not in front of the camera, so its projected x and y
  // cannot be used.
  if (screen.z <= 0.f || screen.x < k_ScreenMargin || screen.y < k_ScreenMargin ||
      screen.x > size.x - k_ScreenMargin || screen.y > size.y - k_ScreenMargin)
    return std::nullopt;
  return Engine::Vector2(screen.x, screen.y);
}

// Clears the queue whether or not the pointer is down, so the remaining steps of an abandoned
// drag, its release included, cannot run later.
void Autoplayer::ReleaseIfDown() {
  m_Gestures.clear();
  Engine::VirtualPointer* pointer = Pointer();
  if (pointer && pointer->IsDown()) pointer->Release();
}

}  // namespace Popfall
