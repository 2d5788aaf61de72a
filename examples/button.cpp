// A button: a canvas with one button, tapped by the scripted pointer that headless runs and
// tests use in place of a finger. A tap on the button clicks it; a tap beside it does not.
#include <cstdio>
#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/Screen.h"
#include "engine/Input/VirtualPointer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "examples/ExampleFrames.h"

int main() {
  // A world on a manual clock with a 540 x 960 screen. The input system turns pointers into
  // touches; the event system, added after it, hands each touch to the UI under it.
  Engine::Screen::Set(540, 960);
  Engine::World world(std::make_unique<Engine::ManualClock>());
  auto& input = world.AddSystem(std::make_unique<Engine::InputSystem>());
  world.AddSystem(std::make_unique<Engine::EventSystem>());
  Engine::Scene& scene = world.GetScene();

  // A screen canvas, and a 200 x 80 button in its middle. The image is what the pointer hits.
  Engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  Engine::GameObject* play = scene.CreateGameObject("Play", canvas);
  auto* rect = play->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta({200.f, 80.f});
  play->AddComponent<Engine::Image>();
  auto* button = play->AddComponent<Engine::Button>();

  // A click is a press and a release on the same button.
  button->onClick.Add([] { std::printf("frame %ld: Play clicked\n", Engine::Time::FrameCount()); });

  Engine::VirtualPointer& finger = input.GetVirtualPointer();
  const Engine::Vector2 centre = rect->ScreenPosition();
  std::printf("tap on the button at (%.0f, %.0f)\n", centre.x, centre.y);
  finger.Tap(centre);  // press in the next frame, release in the one after
  Examples::RunFrames(world, 3);
  std::printf("tap beside the button\n");
  finger.Tap({20.f, 20.f});
  Examples::RunFrames(world, 3);
  std::printf("done\n");
  return 0;
}
