/*
 * Creates an object with a rect transform, a canvas at the given sorting order and a scaler set to
 * the shared reference size.
 */
#include "game/Screens/ScreenCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"

namespace Popfall {

namespace {

const Engine::Vector2 k_ReferenceResolution{540.f, 960.f};
// A 1080 by 1920 screen is twice the reference both ways, so the match changes nothing there. At
// 1080 by 2400 the ratios are 2 and 2.5, and the scale falls between them.
constexpr float k_Match = 0.5f;

}  // namespace

Engine::CanvasScaler& BuildScreenCanvas(Engine::Scene& i_Scene, const char* i_Name, int i_SortingOrder) {
  Engine::GameObject* canvasObject = i_Scene.CreateGameObject(i_Name);
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>()->sortingOrder = i_SortingOrder;
  auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = k_ReferenceResolution;
  scaler->matchWidthOrHeight = k_Match;
  return *scaler;
}

}  // namespace Popfall
