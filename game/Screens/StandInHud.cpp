/*
 * Shows one line of text at the top of the screen: the coins and, in the merge phase, the next
 * dart's price and the keys. Build makes the canvas, the strip and the label, and puts the
 * component on the canvas object. Update then takes a fresh snapshot from Current and rewrites the
 * label only when it differs from the last one.
 */
#include "game/Screens/StandInHud.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Config/GameUtil.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Screens/ScreenCanvas.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

namespace {

constexpr float k_StripHeight = 44.f;
constexpr int k_FontSize = 22;

Engine::RectTransform& AddTopStrip(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  auto* rect = i_Scene.CreateGameObject("Top Strip", i_Parent)->AddComponent<Engine::RectTransform>();
  // Anchored to both top corners, so a width delta of 0 spans the whole parent. The pivot on the
  // top edge makes the strip hang down from there.
  rect->SetAnchors(Engine::Vector2{0.f, 1.f}, Engine::Vector2{1.f, 1.f});
  rect->SetPivot(Engine::Vector2{0.5f, 1.f});
  rect->SetSizeDelta(Engine::Vector2{0.f, k_StripHeight});
  auto* background = rect->GetGameObject().AddComponent<Engine::Image>();
  background->color = Engine::Color(0.f, 0.f, 0.f, 0.4f);
  background->raycastTarget = false;  // drags pass through to the game
  return *rect;
}

}  // namespace

StandInHud& StandInHud::Build(Engine::Scene& i_Scene) {
  Engine::GameObject* canvasObject =
      &BuildScreenCanvas(i_Scene, "Stand-in HUD", k_SortingOrder).GetGameObject();
  Engine::RectTransform& strip = AddTopStrip(i_Scene, canvasObject);
  auto* labelRect =
      i_Scene.CreateGameObject("Label", &strip.GetGameObject())->AddComponent<Engine::RectTransform>();
  labelRect->SetAnchors(Engine::Vector2{0.f}, Engine::Vector2{1.f});
  // The label stretches with the strip but stays 24 units narrower at any width.
  labelRect->SetSizeDelta(Engine::Vector2{-24.f, 0.f});
  auto* label = labelRect->GetGameObject().AddComponent<Engine::Text>();
  label->fontSize = k_FontSize;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->color = Engine::Color::White();
  label->bestFit = true;

  auto* hud = canvasObject->AddComponent<StandInHud>();
  hud->SetLabel(label);
  return *hud;
}

StandInHud::Shown StandInHud::Current() {
  Shown shown;
  shown.coins = StorageManager::Instance().CoinsAmount();
  EconomyHandler& economy = EconomyHandler::Instance();
  shown.price = economy.NextDartPrice();
  shown.isMergePhase = GameManager::Instance().IsMergeMenu();
  const Level* board = Level::Current();
  // Needs a current level, room on its board and enough coins; without a level it is false and the
  // board is not asked.
  shown.canBuy = board && board->CanAddDart() && economy.CanAffordDart();
  return shown;
}

void StandInHud::Update() {
  if (!m_Label) return;
  const Shown shown = Current();
  // Frames on which no shown value changed skip the formatting and the text update.
  if (shown == m_Shown) return;
  m_Shown = shown;
  std::string line = "Coins " + GameUtil::FormatBigNumber(shown.coins);
  // Outside the merge phase the line holds the coins alone. Within it the price is shown even when
  // no dart can be bought, only without the key.
  if (shown.isMergePhase) {
    const std::string price = GameUtil::FormatBigNumber(shown.price);
    line += shown.canBuy ? "   [D] buy a dart: " + price : "   next dart: " + price;
    line += "   [Space] start";
  }
  m_Label->SetText(std::move(line));
}

}  // namespace Popfall
