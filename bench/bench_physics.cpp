// One fixed physics step of a level-sized scene: 300 static spheres and 8 dynamic bodies
// bouncing among them; and a world of many floating bodies built and stepped, whose cost per
// body must stay flat as the count grows (loading is linear).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace {

using namespace Engine;

void BuildLevel(Scene& i_Scene) {
  // A 20 x 15 grid of static balloons in the x-y plane.
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 20; ++column) {
      GameObject* balloon = i_Scene.CreateGameObject("Balloon");
      balloon->GetTransform().SetPosition({-9.5f + float(column), 1.f + float(row), 0.f});
      balloon->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }
  GameObject* floor = i_Scene.CreateGameObject("Floor");
  floor->GetTransform().SetPosition({0.f, -0.5f, 0.f});
  floor->AddComponent<BoxCollider>()->SetSize({30.f, 1.f, 4.f});
  for (int i = 0; i < 8; ++i) {
    GameObject* dart = i_Scene.CreateGameObject("Dart");
    dart->GetTransform().SetPosition({-8.f + 2.f * float(i), 17.f, 0.f});
    dart->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Rigidbody* body = dart->AddComponent<Rigidbody>();
    body->SetConstraints(eRigidbodyConstraints::FreezePositionZ | eRigidbodyConstraints::FreezeRotationX |
                         eRigidbodyConstraints::FreezeRotationY);
    body->SetCollisionDetectionMode(eCollisionDetectionMode::Continuous);
    body->SetVelocity({float(i % 3) - 1.f, -3.f, 0.f});
  }
}

void BM_PhysicsStep(benchmark::State& i_State) {
  World world(std::make_unique<ManualClock>());
  PhysicsWorld& physics = world.AddSystem(std::make_unique<PhysicsWorld>());
  BuildLevel(world.GetScene());
  for (int i = 0; i < 50; ++i) physics.Step(0.02f);  // past the first contacts
  for (auto _ : i_State) physics.Step(0.02f);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// i_Count floating balloons (dynamic, no gravity, kept in the plane) in rows of twenty.
void BuildBalloons(Scene& i_Scene, long i_Count) {
  for (long i = 0; i < i_Count; ++i) {
    GameObject* balloon = i_Scene.CreateGameObject("Balloon");
    balloon->GetTransform().SetPosition({-19.f + 2.f * float(i % 20), -2.f * float(i / 20), 0.f});
    balloon->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Rigidbody* body = balloon->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(eRigidbodyConstraints::FreezePositionZ | eRigidbodyConstraints::FreezeRotation);
  }
}

// The same balloons straight in Bullet (tree broadphase), built and stepped 60 times: what the
// engine's figure is compared with, per body.
double RawBulletSeconds(long i_Count) {
  const auto start = std::chrono::steady_clock::now();
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  btSphereShape shape(0.5f);
  btVector3 inertia;
  shape.calculateLocalInertia(1.f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (long i = 0; i < i_Count; ++i) {
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, &shape, inertia));
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-19.f + 2.f * float(i % 20), -2.f * float(i / 20), 0.f)));
    world.addRigidBody(body.get());
    body->setGravity(btVector3(0.f, 0.f, 0.f));
    body->setLinearFactor(btVector3(1.f, 1.f, 0.f));
    body->setAngularFactor(0.f);
    bodies.push_back(std::move(body));
  }
  for (int i = 0; i < 60; ++i) world.stepSimulation(0.02f, 0);
  for (auto& body : bodies) world.removeRigidBody(body.get());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Building the scene, its first 60 steps and its teardown. us_per_body must not grow with the
// count any more than raw Bullet's does: the ratio stays flat.
void BM_LoadBodies(benchmark::State& i_State) {
  const long count = i_State.range(0);
  double seconds = 0.0;
  for (auto _ : i_State) {
    const auto start = std::chrono::steady_clock::now();
    {
      World world(std::make_unique<ManualClock>());
      PhysicsWorld& physics = world.AddSystem(std::make_unique<PhysicsWorld>());
      BuildBalloons(world.GetScene(), count);
      for (int i = 0; i < 60; ++i) physics.Step(0.02f);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double bullet = RawBulletSeconds(count);
  const double perBody = seconds * 1e6 / static_cast<double>(i_State.iterations() * count);
  i_State.counters["us_per_body"] = perBody;
  i_State.counters["bullet_us_per_body"] = bullet * 1e6 / static_cast<double>(count);
  i_State.counters["ratio"] = perBody / (bullet * 1e6 / static_cast<double>(count));
  i_State.SetLabel("goal: ratio flat as the count grows (linear load)");
}
BENCHMARK(BM_LoadBodies)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
