/*
 * Leads a new player through buying, merging and starting, one hint at a time. ChooseStep reads
 * the stored flags, shows the first unfinished step's hint and subscribes to the event that ends
 * it; that handler stores the flag, hides the hint and calls ChooseStep again. The merge step also
 * runs a coroutine that moves a hand between two darts. Disabling stops the coroutine but keeps
 * the subscriptions, which are dropped when ChooseStep next runs or the object is destroyed.
 */
#include "game/Tutorials/WelcomeTutorialPanel.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/RectTransform.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Screens/BuyDart.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace Popfall {

namespace {

void SetTutorialHintShown(Engine::GameObject* i_Hint, bool i_Shown) {
  if (i_Hint) i_Hint->SetActive(i_Shown);
}

bool TutorialDartScreenPoint(const DartController* i_Dart, Engine::Vector2& o_Point) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!i_Dart || !camera) return false;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(i_Dart->GetTransform().Position());
  o_Point = {screen.x, screen.y};
  // With z at or below 0 the dart is not in front of the camera, and o_Point, though written, is
  // not to be used.
  return screen.z > 0.f;
}

}  // namespace

void WelcomeTutorialPanel::Awake() { SetRefs(); }

void WelcomeTutorialPanel::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  m_TutorialBuyDart = root.FindDescendant("Tutorial_BuyDart");
  m_TutorialMerge = root.FindDescendant("Tutorial_Merge");
  m_TutorialGo = root.FindDescendant("Tutorial_Go");
  Engine::GameObject* hand = root.FindDescendant("TutorialHandMerge");
  m_TutorialMergeHand = hand ? hand->GetComponent<Engine::RectTransform>() : nullptr;
  // The purchase button is the screen's, beside the panel.
  auto* screen = root.GetComponentInParent<BrindleSDKSlim::MenuScreenBase>();
  m_BuyDart = screen ? screen->GetGameObject().GetComponentInChildren<BuyDart>(true) : nullptr;
}

void WelcomeTutorialPanel::OnEnable() { ChooseStep(); }

void WelcomeTutorialPanel::OnDisable() {
  StopAllCoroutines();
  // With the handle emptied, ChooseStep starts a new routine on the next enable.
  m_MergeTutorialRoutine = {};
}

void WelcomeTutorialPanel::OnDestroy() { DropStepSubscriptions(); }

void WelcomeTutorialPanel::ChooseStep() {
  // Dropped first, so that enabling the panel again does not leave two handlers on one event.
  DropStepSubscriptions();
  const StorageManager& storage = StorageManager::Instance();
  if (storage.TutorialCompletedAll()) return;
  if (!storage.TutorialCompletedBuyDart()) {
    SetTutorialHintShown(m_TutorialBuyDart.Get(), true);
    if (m_BuyDart) m_BuySubscription = m_BuyDart->OnDartBuy.Add([this] { OnDartBought(); });
  } else if (!storage.TutorialCompletedMerge()) {
    SetTutorialHintShown(m_TutorialMerge.Get(), true);
    m_StepSubscriptions.Add(DartController::OnDartMerge, [this] { OnMergeDone(); });
    if (!m_MergeTutorialRoutine.IsRunning())
      m_MergeTutorialRoutine = StartCoroutine(MergeHandRoutine(k_MergeHandPeriod));
  } else if (!storage.TutorialCompletedGo()) {
    SetTutorialHintShown(m_TutorialGo.Get(), true);
    m_StepSubscriptions.Add(GameManager::OnRoundStarted, [this] { OnRoundStarted(); });
  }
}

void WelcomeTutorialPanel::DropStepSubscriptions() {
  m_StepSubscriptions.Clear();
  // OnDartBuy belongs to one button, and its subscription is kept as a single handle outside the
  // set, so it is removed separately.
  if (m_BuyDart) m_BuyDart->OnDartBuy.Remove(m_BuySubscription);
  m_BuySubscription = {};
}

void WelcomeTutorialPanel::OnDartBought() {
  DropStepSubscriptions();
  // Stored before ChooseStep runs, which would otherwise pick the buy step again.
  StorageManager::Instance().SetTutorialCompletedBuyDart(true);
  SetTutorialHintShown(m_TutorialBuyDart.Get(), false);
  ChooseStep();
}

void WelcomeTutorialPanel::OnMergeDone() {
  DropStepSubscriptions();
  StorageManager::Instance().SetTutorialCompletedMerge(true);
  SetTutorialHintShown(m_TutorialMerge.Get(), false);
  StopCoroutine(m_MergeTutorialRoutine);
  m_MergeTutorialRoutine = {};
  // Stopping the routine only prevents further moves; the tween it last started runs on its own
  // and has to be killed too.
  if (m_TutorialMergeHand) Engine::Tweens::Kill(&m_TutorialMergeHand->GetGameObject());
  ChooseStep();
}

void WelcomeTutorialPanel::OnRoundStarted() {
  StorageManager::Instance().SetTutorialCompletedGo(true);
  SetTutorialHintShown(m_TutorialGo.Get(), false);
  DropStepSubscriptions();
  ChooseStep();
}

Engine::Coroutine WelcomeTutorialPanel::MergeHandRoutine(float i_Period) {
  while (true) {
    ShowMergeHand(i_Period);
    co_await Engine::WaitForSeconds{i_Period};
  }
}

// The hand goes from the board's first dart to its second and back; the hint waits for two darts.
void WelcomeTutorialPanel::ShowMergeHand(float i_Period) {
  // Hidden before the checks, so each early return leaves no hint on screen until a later round of
  // the routine finds two darts in front of the camera.
  SetTutorialHintShown(m_TutorialMerge.Get(), false);
  const Level* board = Level::Current();
  if (!board || board->Darts().size() < 2 || !m_TutorialMergeHand) return;
  Engine::Vector2 from;
  Engine::Vector2 to;
  if (!TutorialDartScreenPoint(board->Darts()[0].Get(), from) || !TutorialDartScreenPoint(board->Darts()[1].Get(), to)) return;
  SetTutorialHintShown(m_TutorialMerge.Get(), true);
  Engine::RectTransform& hand = *m_TutorialMergeHand;
  // Placing the hand on the second dart first turns that screen point into the anchored position
  // the tween ends at; the hand then goes to the first dart to start.
  hand.SetScreenPosition(to);
  const Engine::Vector2 end = hand.AnchoredPosition();
  hand.SetScreenPosition(from);
  Engine::Tweens::Kill(&hand.GetGameObject());
  // Two yoyo loops of half a period fill one period: with i_Period 2, one second there and one
  // back, by which time the routine calls again.
  Engine::Tweens::To([&hand] { return hand.AnchoredPosition(); },
                     [&hand](Engine::Vector2 i_Position) { hand.SetAnchoredPosition(i_Position); }, end,
                     i_Period * 0.5f)
      .SetTarget(&hand.GetGameObject())
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(2, Engine::eLoopType::Yoyo);
}

}  // namespace Popfall
