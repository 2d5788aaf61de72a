/*
 * Builds a small physics scene for a test and steps it under the test's control. The fixture owns
 * a World whose ManualClock moves forward only when Run advances it, with a PhysicsWorld added as
 * a system. Tests create objects through the helpers, which add components and return references
 * for further setup, then call Run and read positions, velocities or contact counts. A
 * ContactRecorder attached to an object tallies the callbacks that object receives.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace Engine::Testing {

// Counts every contact and trigger notification a component receives, and keeps the last
// collision of each kind.
class ContactRecorder final : public Component {
 public:
  struct Counts {
    int enter = 0;
    int stay = 0;
    int exit = 0;
  };
  Counts collision;
  Counts trigger;
  // Copied out of the callback, whose argument is just a reference for the length of the call.
  // Both stay default-constructed until the first such contact, so check the counts before reading
  // them.
  Collision lastEnter;
  Collision lastStay;
  // Names in order of arrival, one entry per enter, so a collider that enters twice is listed
  // twice.
  std::vector<std::string> triggerOthers;

  void OnCollisionEnter(const Collision& i_C) override {
    ++collision.enter;
    lastEnter = i_C;
  }
  void OnCollisionStay(const Collision& i_C) override {
    ++collision.stay;
    lastStay = i_C;
  }
  void OnCollisionExit(const Collision&) override { ++collision.exit; }
  void OnTriggerEnter(Collider& i_Other) override {
    ++trigger.enter;
    triggerOthers.push_back(i_Other.GetGameObject().GetName());
  }
  void OnTriggerStay(Collider&) override { ++trigger.stay; }
  void OnTriggerExit(Collider&) override { ++trigger.exit; }
};

// A World on a manual clock with physics; each Run frame is exactly one fixed step.
class PhysicsTestWorld : public ::testing::Test {
 protected:
  // Ownership of the clock passes to the World, so the raw pointer has to be taken before the
  // move; afterwards the local is null.
  PhysicsTestWorld() {
    auto clock = std::make_unique<ManualClock>();
    m_Clock = clock.get();
    m_World = std::make_unique<World>(std::move(clock));
    m_Physics = &m_World->AddSystem(std::make_unique<PhysicsWorld>());
  }

  void Run(int i_Frames) {
    for (int i = 0; i < i_Frames; ++i) {
      // The clock must advance before the frame that is to consume the time. Run(50) simulates 50
      // * 0.02 = 1 s.
      m_Clock->Advance(0.02);
      m_World->RunFrame();
    }
  }

  Scene& GetScene() { return m_World->GetScene(); }

  GameObject& Make(const std::string& i_Name, const Vector3& i_Position, int i_Layer = 0,
                   GameObject* i_Parent = nullptr) {
    GameObject* object = GetScene().CreateGameObject(i_Name, i_Parent);
    object->SetLayer(i_Layer);
    // With a parent the position is local: a child made at {-1, 0, 0} under a root at {0, 5, 0}
    // stands at {-1, 5, 0} in the world.
    if (i_Parent)
      object->GetTransform().SetLocalPosition(i_Position);
    else
      object->GetTransform().SetPosition(i_Position);
    return *object;
  }

  BoxCollider& Box(GameObject& i_Object, const Vector3& i_Size) {
    auto* box = i_Object.AddComponent<BoxCollider>();
    box->SetSize(i_Size);
    return *box;
  }
  SphereCollider& Sphere(GameObject& i_Object, float i_Radius) {
    auto* sphere = i_Object.AddComponent<SphereCollider>();
    sphere->SetRadius(i_Radius);
    return *sphere;
  }
  Rigidbody& Body(GameObject& i_Object, float i_Mass = 1.f) {
    auto* body = i_Object.AddComponent<Rigidbody>();
    body->SetMass(i_Mass);
    return *body;
  }
  ContactRecorder& Recorder(GameObject& i_Object) { return *i_Object.AddComponent<ContactRecorder>(); }

  // A wide static floor whose top face is at y = 0.
  GameObject& Ground(int i_Layer = 0) {
    GameObject& ground = Make("Ground", {0.f, -0.5f, 0.f}, i_Layer);
    ground.SetTag("Border");
    // No Rigidbody is added, which keeps the floor static. A ball of radius 0.5 rests on it with
    // its centre at y = 0.5.
    Box(ground, {20.f, 1.f, 20.f});
    return ground;
  }

  // A dynamic unit ball at the given height.
  GameObject& Ball(const std::string& i_Name, const Vector3& i_Position, int i_Layer = 0) {
    GameObject& ball = Make(i_Name, i_Position, i_Layer);
    Sphere(ball, 0.5f);
    Body(ball);
    return ball;
  }

  // Not owned: both raw pointers refer to objects held by m_World and last no longer than it does.
  ManualClock* m_Clock = nullptr;
  std::unique_ptr<World> m_World;
  PhysicsWorld* m_Physics = nullptr;
};

}  // namespace Engine::Testing
