// A tween: an object rises from y = 0 to y = 2 in a quarter of a second with an out-back ease,
// which overshoots the end a little before it settles there, and says when it is done.
#include <cstdio>
#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Tween/Tweens.h"
#include "examples/ExampleFrames.h"

int main() {
  // A world on a manual clock: the runner advances it 1/60 s per frame, never waiting.
  Engine::World world(std::make_unique<Engine::ManualClock>());
  Engine::GameObject* box = world.GetScene().CreateGameObject("Box");
  Engine::Transform& transform = box->GetTransform();

  // Tweens belong to the current world and advance once per frame, in its tween pass.
  bool done = false;
  Engine::Tweens::Move(transform, {0.f, 2.f, 0.f}, 0.25f)
      .SetEase(Engine::Ease::OutBack)
      .OnUpdate([&transform] {
        std::printf("frame %2ld: y = %.3f\n", Engine::Time::FrameCount(), transform.Position().y);
      })
      .OnComplete([&] {
        std::printf("complete: y = %.3f\n", transform.Position().y);
        done = true;
      });

  // A quarter of a second is 15 frames; the completion runs in the tween pass of the last one.
  Examples::RunFrames(world, 20);
  return done ? 0 : 1;
}
