// A component's lifecycle: the calls it receives, and when, as its object is created,
// deactivated, activated again and destroyed.
#include <cstdio>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "examples/ExampleFrames.h"

namespace {

// Prints each lifecycle call with the number of the frame it arrives in.
class Noisy : public Engine::Component {
 public:
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }

 private:
  static void Say(const char* i_Call) {
    std::printf("  frame %ld: %s\n", Engine::Time::FrameCount(), i_Call);
  }
};

}  // namespace

int main() {
  // A world on a manual clock: RunFrames advances it 1/60 s per frame, never waiting.
  Engine::World world(std::make_unique<Engine::ManualClock>());
  Engine::Scene& scene = world.GetScene();

  std::printf("create\n");
  Engine::GameObject* object = scene.CreateGameObject("Noisy");
  object->AddComponent<Noisy>();  // an active object wakes and enables the component at once
  Examples::RunFrames(world, 2);  // Start comes just before the first Update

  std::printf("deactivate\n");
  object->SetActive(false);  // OnDisable at once, and no Update while inactive
  Examples::RunFrames(world, 2);

  std::printf("activate\n");
  object->SetActive(true);  // OnEnable again; Awake and Start ran once and do not repeat
  Examples::RunFrames(world, 1);

  std::printf("destroy\n");
  scene.Destroy(object);  // at the end of the frame: its Update still comes, then OnDisable and OnDestroy
  Examples::RunFrames(world, 1);
  std::printf("objects left: %zu\n", scene.ObjectCount());
  return 0;
}
