/*
 * Builds the two debug overlays as object trees and registers their builders as scene templates by
 * name. Each builder makes a scaled canvas, hangs buttons and rectangles on it through the small
 * Add helpers, and attaches the controlling component to the canvas last. The controllers find
 * their parts by object name, so names such as "Toggle Button", "FPS", "Buttons" and "Text" are
 * lookup keys as well as labels. The parts that a toggle opens, the frame-rate display and the
 * button list, are left inactive.
 */
#include "sdk/DebugPanels/DebugPanelTemplates.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/DebugPanels/FPSCounterDisplay.h"
#include "sdk/DebugPanels/FPSCounterVisualizer.h"
#include "sdk/DebugPanels/GameLoopDebugButton.h"
#include "sdk/DebugPanels/GameLoopDebugButtonManager.h"

namespace BrindleSDKSlim {

namespace {

constexpr int k_SortingOrder = 900;  // over every screen
const Engine::Color k_Face = Engine::Color(0.1f, 0.1f, 0.15f, 0.8f);

// Positions and sizes on these canvases are in units of a 540 x 960 reference screen; the match
// value of 0.5 weighs width and height equally when the canvas is scaled.
Engine::GameObject* AddCanvas(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject* i_Parent) {
  Engine::GameObject* object = i_Scene.CreateGameObject(i_Name, i_Parent);
  object->AddComponent<Engine::RectTransform>();
  object->AddComponent<Engine::Canvas>()->sortingOrder = k_SortingOrder;
  auto* scaler = object->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Engine::Vector2{540.f, 960.f};
  scaler->matchWidthOrHeight = 0.5f;
  return object;
}

// One point serves as both anchors and as the pivot, so i_Position is the offset between that
// point of the parent and the same point of the new rectangle. With {1, 1} and {-8, -52} the top
// right corner sits 8 left of and 52 below the parent's.
Engine::RectTransform& AddRect(Engine::Scene& i_Scene, std::string i_Name, Engine::GameObject* i_Parent,
                               Engine::Vector2 i_Anchor, Engine::Vector2 i_Position, Engine::Vector2 i_Size) {
  auto* rect = i_Scene.CreateGameObject(std::move(i_Name), i_Parent)->AddComponent<Engine::RectTransform>();
  rect->SetAnchors(i_Anchor, i_Anchor);
  rect->SetPivot(i_Anchor);
  rect->SetAnchoredPosition(i_Position);
  rect->SetSizeDelta(i_Size);
  return *rect;
}

// The child has to be called "Text": the game-loop panel looks its switch button's label up by
// that name. The text is returned so that a caller can still change it, as the frame-rate display
// does with the colour.
Engine::Text& AddLabel(Engine::Scene& i_Scene, Engine::GameObject& i_Parent, std::string i_Text,
                       int i_FontSize) {
  auto* rect = i_Scene.CreateGameObject("Text", &i_Parent)->AddComponent<Engine::RectTransform>();
  rect->Stretch();
  auto* text = rect->GetGameObject().AddComponent<Engine::Text>();
  text->fontSize = i_FontSize;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::White();
  text->bestFit = true;
  text->SetText(std::move(i_Text));
  return *text;
}

Engine::Button& AddButton(Engine::Scene& i_Scene, std::string i_Name, Engine::GameObject* i_Parent,
                          Engine::Vector2 i_Anchor, Engine::Vector2 i_Position, Engine::Vector2 i_Size,
                          std::string i_Caption) {
  Engine::RectTransform& rect = AddRect(i_Scene, std::move(i_Name), i_Parent, i_Anchor, i_Position, i_Size);
  rect.GetGameObject().AddComponent<Engine::Image>()->color = k_Face;
  auto* button = rect.GetGameObject().AddComponent<Engine::Button>();
  AddLabel(i_Scene, rect.GetGameObject(), std::move(i_Caption), 18);
  return *button;
}

Engine::GameObject* BuildFPSCounter(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* canvas = AddCanvas(i_Scene, "FPS Counter", i_Parent);
  const Engine::Vector2 topRight{1.f, 1.f};
  AddButton(i_Scene, "Toggle Button", canvas, topRight, {-8.f, -52.f}, {64.f, 36.f}, "FPS");
  // The toggle above spans 52 to 88 below the top edge (52 + 36), so starting at 94 leaves a gap
  // of 6.
  Engine::RectTransform& display = AddRect(i_Scene, "FPS", canvas, topRight, {-8.f, -94.f}, {110.f, 34.f});
  display.GetGameObject().AddComponent<Engine::Image>()->raycastTarget = false;
  display.GetGameObject().GetComponent<Engine::Image>()->color = Engine::Color(0.f, 0.f, 0.f, 0.6f);
  AddLabel(i_Scene, display.GetGameObject(), "FPS", 20).color = Engine::Color::Green();
  display.GetGameObject().AddComponent<FPSCounterDisplay>();
  display.GetGameObject().SetActive(false);  // shown by the toggle
  // Its Awake searches the canvas for the toggle and the display, so both must exist by the time
  // it runs.
  canvas->AddComponent<FPSCounterVisualizer>();
  return canvas;
}

Engine::GameObject* BuildGameLoopButtons(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* canvas = AddCanvas(i_Scene, "GameLoop Buttons", i_Parent);
  const Engine::Vector2 left{0.f, 0.5f};
  AddButton(i_Scene, "Switch Buttons State", canvas, left, {8.f, -120.f}, {86.f, 40.f}, "Loop +");
  AddButton(i_Scene, "Hide Button", canvas, left, {8.f, -166.f}, {86.f, 32.f}, "Hide");
  Engine::GameObject* buttons =
      &AddRect(i_Scene, "Buttons", canvas, left, {8.f, 100.f}, {118.f, 340.f}).GetGameObject();
  // The order here is the order on screen, top to bottom.
  static constexpr std::pair<eGameLoopDebugType, const char*> k_Buttons[] = {
      {eGameLoopDebugType::Complete, "Complete"},    {eGameLoopDebugType::FailedWithRevive, "Fail+Revive"},
      {eGameLoopDebugType::Failed, "Fail"},          {eGameLoopDebugType::PrevLevel, "Prev Level"},
      {eGameLoopDebugType::NextLevel, "Next Level"}, {eGameLoopDebugType::ResetLevel, "Reset Level"},
      {eGameLoopDebugType::ResetGame, "Reset Game"}, {eGameLoopDebugType::ToggleGDPR, "GDPR"}};
  float y = 0.f;
  for (const auto& [type, caption] : k_Buttons) {
    Engine::Button& button =
        AddButton(i_Scene, caption, buttons, {0.f, 1.f}, {0.f, y}, {118.f, 38.f}, caption);
    auto* debug = button.GetGameObject().AddComponent<GameLoopDebugButton>();
    // The type must be set before SetRefs, which renames the object after it: the button created
    // as "Fail" becomes "Failed".
    debug->m_Type = type;
    debug->SetRefs();
    // A height of 38 plus a gap of 5. The eighth button starts at -301 and ends at -339, just
    // inside the list's height of 340; a ninth would need a taller list.
    y -= 43.f;
  }
  buttons->SetActive(false);  // the panel starts folded
  canvas->AddComponent<GameLoopDebugButtonManager>();
  return canvas;
}

}  // namespace

void RegisterDebugPanelTemplates(Engine::Scene& i_Scene) {
  i_Scene.RegisterTemplate("FPS Counter", &BuildFPSCounter);
  i_Scene.RegisterTemplate("GameLoop Buttons", &BuildGameLoopButtons);
}

}  // namespace BrindleSDKSlim
