/*
 * Works out where a tap would land on an object and confirms with a UI raycast that the object
 * would receive it.
 */
#include "game/Autoplay/UncoveredCentre.h"

#include <array>

#include "engine/Core/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Popfall {

std::optional<Engine::Vector2> UncoveredCentre(Engine::GameObject& i_Target) {
  auto* rect = i_Target.GetComponent<Engine::RectTransform>();
  std::array<Engine::Vector2, 4> corners;
  if (!rect || !rect->ScreenCorners(corners)) return std::nullopt;
  // Corners 0 and 2 are taken as diagonal: (0, 0) and (100, 40) give (50, 20).
  const Engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  Engine::EventSystem* events = Engine::EventSystem::Current();
  const Engine::Graphic* top = events ? events->Raycast(i_Target.GetScene(), centre) : nullptr;
  // Climbs from the topmost graphic through its parents, so a hit on a button's label counts as
  // the button.
  const Engine::Transform* hit = top ? &top->GetTransform() : nullptr;
  while (hit && &hit->GetGameObject() != &i_Target) hit = hit->Parent();
  if (!hit) return std::nullopt;
  return centre;
}

}  // namespace Popfall
