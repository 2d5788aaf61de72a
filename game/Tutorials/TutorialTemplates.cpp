/*
 * Builds the tutorial hints under the two screens' groups, hidden until a panel shows them.
 * BuildTutorials finds each screen's group and skips a screen without one; the builders then hang
 * a full-size panel with captions and hands on it. The panel component is added after its
 * children, since its SetRefs looks them up by name. The object names here must therefore match
 * the strings in WelcomeTutorialPanel and GameplayTutorialPanel.
 */
#include "game/Tutorials/TutorialTemplates.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Screens/ArtNames.h"
#include "game/Screens/UiBuilder.h"
#include "game/Tutorials/GameplayTutorialPanel.h"
#include "game/Tutorials/WelcomeTutorialPanel.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/Menus/Tweens/AnchorMover.h"

namespace Popfall {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The middle of the parent's bottom edge, so the positions below count up from the bottom.
const Vector2 k_TutorialBottom{0.5f, 0.f};
const Vector2 k_TutorialHandSize{84.f, 84.f};
const Engine::Color k_TutorialCaptionColour(1.f, 0.96f, 0.7f);

// The faded group of a screen, where its content lives.
GameObject* TutorialScreenGroup(Engine::Scene& i_Scene, const char* i_Screen) {
  GameObject* screen = i_Scene.Find(i_Screen);
  GameObject* group = screen ? screen->FindDescendant("Canvas Group") : nullptr;
  // Reached both when the screen is missing and when it has no "Canvas Group" below it.
  if (!group) Engine::Log::Warn("tutorials: no '{}' to put the hints on", i_Screen);
  return group;
}

// A hidden hint: a caption in a pill above the purchase row and the start button.
GameObject* AddHint(UiBuilder& i_Ui, GameObject* i_Panel, const char* i_Name, const char* i_Caption) {
  GameObject* hint = &i_Ui.Stretch(i_Name, i_Panel).GetGameObject();
  Engine::RectTransform& pill = i_Ui.Rect("Caption", hint, k_TutorialBottom, {0.f, 350.f}, {400.f, 56.f});
  // Picture keeps the sprite's aspect; turning that off lets the pill fill its 400 x 56 rect.
  i_Ui.Picture(pill, Art::k_Pill).preserveAspect = false;
  i_Ui.Label(i_Ui.Stretch("Text", &pill.GetGameObject()), i_Caption, 28, k_TutorialCaptionColour);
  hint->SetActive(false);
  return hint;
}

// A hand that bobs by i_Swing, again and again, while its hint shows.
Engine::RectTransform& AddBobbingHand(UiBuilder& i_Ui, GameObject* i_Hint, const char* i_Name, Vector2 i_Position,
                                      Vector2 i_Swing) {
  Engine::RectTransform& hand = i_Ui.Rect(i_Name, i_Hint, k_TutorialBottom, i_Position, k_TutorialHandSize);
  i_Ui.Picture(hand, Art::k_TutorialHand);
  auto* mover = hand.GetGameObject().AddComponent<BrindleSDKSlim::AnchorMover>();
  // The move is relative to where the hand starts, and Yoyo plays it there and back: a swing of
  // {0, 18} takes the hand up 18 units in 0.45 seconds and down again in the next 0.45.
  mover->FinalPosition = {i_Swing.x, i_Swing.y, 0.f};
  mover->IsRelative = true;
  mover->Duration = 0.45f;
  mover->Ease = Engine::Ease::InOutSine;
  mover->LoopCount = -1;
  mover->LoopType = Engine::eLoopType::Yoyo;
  mover->PlayWhenEnabled = true;
  // A game reset (a new level while the welcome screen stays open) leaves it bobbing.
  mover->UseTweenID = true;
  mover->TweenID = BrindleSDKSlim::TweenIDsBase::NoKillOnReset;
  return hand;
}

void BuildWelcomeTutorial(UiBuilder& i_Ui, GameObject* i_Group) {
  GameObject* panel = &i_Ui.Stretch("WelcomeTutorialPanel", i_Group).GetGameObject();
  GameObject* buy = AddHint(i_Ui, panel, "Tutorial_BuyDart", "点击购买一支飞镖");
  AddBobbingHand(i_Ui, buy, "TutorialHandBuy", {-136.f, 150.f}, {0.f, 18.f});
  GameObject* merge = AddHint(i_Ui, panel, "Tutorial_Merge", "把相同的飞镖拖到一起合并");
  // This hand gets no mover: WelcomeTutorialPanel::ShowMergeHand places and tweens it, so the
  // anchor and position here are only a start.
  Engine::RectTransform& hand = i_Ui.Rect("TutorialHandMerge", merge, {0.f, 0.f}, {0.f, 0.f}, k_TutorialHandSize);
  // In the 84-unit square this lies 25.2 from the left and 71.4 from the bottom.
  hand.SetPivot({0.3f, 0.85f});  // the fingertip
  i_Ui.Picture(hand, Art::k_TutorialHand);
  GameObject* go = AddHint(i_Ui, panel, "Tutorial_Go", "点击开始 发射飞镖");
  AddBobbingHand(i_Ui, go, "TutorialHandGo", {120.f, 230.f}, {0.f, 18.f});
  panel->AddComponent<WelcomeTutorialPanel>();
}

void BuildGameplayTutorial(UiBuilder& i_Ui, GameObject* i_Group) {
  GameObject* panel = &i_Ui.Stretch("GameplayTutorialPanel", i_Group).GetGameObject();
  GameObject* drag = &i_Ui.Stretch("Tutorial_DragToMove", panel).GetGameObject();
  i_Ui.Label(i_Ui.Rect("Caption", drag, k_TutorialBottom, {0.f, 70.f}, {420.f, 40.f}), "左右拖动 引导飞镖", 24,
             Engine::Color(1.f, 1.f, 1.f, 0.8f));
  i_Ui.Picture(i_Ui.Rect("Arrows", drag, k_TutorialBottom, {0.f, 150.f}, {260.f, 64.f}), Art::k_TutorialArrows);
  // Starting at x -60 with a swing of 120, the hand sweeps from -60 to 60, even about the middle.
  AddBobbingHand(i_Ui, drag, "TutorialHandDrag", {-60.f, 130.f}, {120.f, 0.f});
  drag->SetActive(false);
  panel->AddComponent<GameplayTutorialPanel>();
}

}  // namespace

void BuildTutorials(Engine::Scene& i_Scene) {
  UiBuilder ui(i_Scene);
  if (GameObject* welcome = TutorialScreenGroup(i_Scene, "Screen_Welcome")) BuildWelcomeTutorial(ui, welcome);
  if (GameObject* gameplay = TutorialScreenGroup(i_Scene, "Screen_Gameplay")) BuildGameplayTutorial(ui, gameplay);
}

}  // namespace Popfall
