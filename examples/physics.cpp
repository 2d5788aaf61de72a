// A physics body: a ball with a rigidbody falls under gravity onto a static box, and a
// component on the ball hears the collision begin.
#include <cstdio>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "examples/ExampleFrames.h"

namespace {

// Collision notifications go to the components of both objects; each sees the other side.
class Landing : public Engine::Component {
 public:
  void OnCollisionEnter(const Engine::Collision& i_Collision) override {
    std::printf("frame %2ld: collision enter: %s hit %s at %.1f m/s\n", Engine::Time::FrameCount(),
                GetGameObject().GetName().c_str(), i_Collision.gameObject->GetName().c_str(),
                glm::length(i_Collision.relativeVelocity));
  }
};

}  // namespace

int main() {
  // A world on a manual clock, with physics: Bullet steps in fixed 0.02 s steps of game time.
  Engine::World world(std::make_unique<Engine::ManualClock>());
  world.AddSystem(std::make_unique<Engine::PhysicsWorld>());
  Engine::Scene& scene = world.GetScene();

  // A collider without a rigidbody is static: the box's top face is at y = 0.
  Engine::GameObject* box = scene.CreateGameObject("Box");
  box->GetTransform().SetPosition({0.f, -0.5f, 0.f});
  box->AddComponent<Engine::BoxCollider>()->SetSize({4.f, 1.f, 4.f});

  // A rigidbody makes the ball dynamic: gravity pulls it, contacts stop it.
  Engine::GameObject* ball = scene.CreateGameObject("Ball");
  ball->GetTransform().SetPosition({0.f, 3.f, 0.f});
  ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<Engine::Rigidbody>();
  ball->AddComponent<Landing>();

  // Each frame is 1/60 s. The height of the ball's centre is printed every tenth frame; at rest
  // it is one radius above the box.
  Examples::RunFrames(world, 90, [ball] {
    const long frame = Engine::Time::FrameCount();
    if (frame % 10 == 0) std::printf("frame %2ld: height %.2f\n", frame, ball->GetTransform().Position().y);
  });
  std::printf("at rest: height %.2f\n", ball->GetTransform().Position().y);
  return 0;
}
