// One software-rendered 540x960 frame with 300 scaled sprites and 8 trails.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TrailRenderer.h"

namespace {

using namespace Engine;

void BM_SoftwareFrame300Sprites8Trails(benchmark::State& state) {
  RenderSystem::SetAssetRoot(POPFALL_SOURCE_DIR "/assets");
  auto clock = std::make_unique<ManualClock>();
  // Ownership of the clock moves into the world on the next line; this raw pointer still reaches
  // it so that each step can advance it.
  ManualClock* time = clock.get();
  World world(std::move(clock));
  auto device = RenderDevice::CreateOffscreen({540, 960});
  if (!device) {
    // The skip has to be followed by a return, since the timing loop must not run after an error.
    state.SkipWithError("no offscreen device");
    return;
  }
  world.AddSystem(std::make_unique<RenderSystem>(std::move(device)));
  Scene& scene = world.GetScene();
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->SetTag(Camera::k_MainCameraTag);
  cam->GetTransform().SetPosition({0.f, 0.f, -20.f});
  cam->AddComponent<Camera>();
  for (int i = 0; i < 300; ++i) {
    GameObject* go = scene.CreateGameObject("Sprite");
    // The two factors scatter the sprites with x in [-6, 6) and y in [-10, 10): i = 10 gives
    // fmod(13.7, 12) - 6 = -4.3 and fmod(27.1, 20) - 10 = -2.9.
    go->GetTransform().SetPosition(
        {std::fmod(i * 1.37f, 12.f) - 6.f, std::fmod(i * 2.71f, 20.f) - 10.f, static_cast<float>(i % 5)});
    go->GetTransform().SetLocalScale(Vector3{0.5f + 0.01f * static_cast<float>(i % 50)});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite("engine/red_square.svg");
    sprite->sortingOrder = i % 3;
  }
  TrailRenderer* trails[8];
  for (int i = 0; i < 8; ++i) {
    GameObject* go = scene.CreateGameObject("Trail");
    trails[i] = go->AddComponent<TrailRenderer>();
    trails[i]->time = 1.f;
    trails[i]->startWidth = 0.4f;
    trails[i]->endWidth = 0.f;
  }
  int frame = 0;
  auto step = [&] {
    ++frame;
    for (int i = 0; i < 8; ++i) {
      // The trails follow the same curve one radian apart, so they move along different parts of
      // it.
      const float a = 0.05f * static_cast<float>(frame) + static_cast<float>(i);
      trails[i]->GetTransform().SetPosition({5.f * std::sin(a), 8.f * std::cos(a * 0.7f), 0.f});
    }
    // Time moves by a fixed sixtieth of a second before the frame runs, however long rendering
    // takes.
    time->Advance(1.0 / 60.0);
    world.RunFrame();
  };
  // 90 steps are 1.5 seconds of clock time, longer than the 1 second set on the trails.
  for (int i = 0; i < 90; ++i) step();  // warm: textures loaded, trails full
  for (auto _ : state) step();
  state.SetLabel("time per frame");
}
BENCHMARK(BM_SoftwareFrame300Sprites8Trails)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
