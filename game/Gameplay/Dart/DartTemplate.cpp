#include "game/Gameplay/Dart/DartTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Core/World.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TrailRenderer.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Dart/DartDeathEffect.h"
#include "game/Gameplay/Dart/DartTrail.h"

namespace Popfall {

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float k_ColliderRadius = 0.3f;
constexpr int k_DartSortingOrder = 20;
const Vector2 k_DartSpriteSize{1.4f, 0.35f};

int Layer(const char* i_Name) { return Engine::LayerMask::NameToLayer(i_Name); }

void AddBody(Engine::GameObject& i_Dart) {
  auto* body = i_Dart.AddComponent<Engine::Rigidbody>();
  body->SetMass(1.f);
  body->SetKinematic(true);
  body->SetConstraints(Engine::eRigidbodyConstraints::FreezePositionZ |
                       Engine::eRigidbodyConstraints::FreezeRotationX |
                       Engine::eRigidbodyConstraints::FreezeRotationY);
  body->SetCollisionDetectionMode(Engine::eCollisionDetectionMode::Continuous);
  // On the root, not on the turning model, so the shape never has to follow the model's turns.
  i_Dart.AddComponent<Engine::SphereCollider>()->SetRadius(k_ColliderRadius);
}

void AddModel(Engine::Scene& i_Scene, Engine::GameObject& i_Dart) {
  Engine::GameObject* model = i_Scene.CreateGameObject(DartController::k_ModelName, &i_Dart);
  Engine::GameObject* mesh = i_Scene.CreateGameObject(DartController::k_MeshName, model);
  mesh->SetLayer(i_Dart.GetLayer());
  // The art points along +x; this turn lays it along the model's forward, in the play plane.
  mesh->GetTransform().SetLocalEulerAngles(Vector3{0.f, -90.f, 0.f});
  Engine::SpriteRenderer::AddTo(*mesh, "art/dart/dart_1.svg", k_DartSpriteSize, k_DartSortingOrder).pivot =
      Vector2{0.7f, 0.5f};
}

void AddTrail(Engine::GameObject& i_Dart) {
  auto* trail = i_Dart.AddComponent<Engine::TrailRenderer>();
  trail->time = 0.35f;
  trail->startWidth = 0.25f;
  trail->endWidth = 0.f;
  trail->colorGradient = GameConfig::Instance().GamePlay.StandardDartTrail;
  trail->sortingOrder = k_DartSortingOrder - 1;
  i_Dart.AddComponent<DartTrail>();
}

void AddMergeEffect(Engine::Scene& i_Scene, Engine::GameObject& i_Dart) {
  Engine::GameObject* vfx = i_Scene.CreateGameObject(DartController::k_MergeVFXName, &i_Dart);
  auto* particles = vfx->AddComponent<Engine::ParticleSystem>(64);
  particles->looping = false;
  particles->playOnAwake = false;  // played by the merge only, not each time the pool hands the dart out
  particles->duration = 0.6f;
  particles->rateOverTime = 0.f;
  particles->bursts = {Engine::ParticleBurst{0.f, 24}};
  particles->shape = Engine::ParticleShape::eSphere;
  particles->shapeRadius = 0.3f;
  particles->startLifetime = Engine::MinMaxFloat(0.3f, 0.6f);
  particles->startSpeed = Engine::MinMaxFloat(2.f, 5.f);
  particles->startSize = Engine::MinMaxFloat(0.1f, 0.25f);
  particles->startColor = Engine::MinMaxColor(Engine::Color{1.f, 0.95f, 0.5f, 1.f});
  particles->texture = "art/fx/spark.svg";
  particles->sortingOrder = k_DartSortingOrder + 1;
  vfx->SetActive(false);
}

}  // namespace

Engine::GameObject* BuildDart(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* dart = i_Scene.CreateGameObject(k_DartTemplate, i_Parent);
  dart->SetLayer(Layer("Knife"));
  AddBody(*dart);
  AddModel(i_Scene, *dart);
  AddTrail(*dart);
  AddMergeEffect(i_Scene, *dart);
  auto* controller = dart->AddComponent<DartController>();
  controller->SetLayerMasks(Engine::LayerMask::GetMask({"Balloon", "Bomb", "PowerUp", "Chest", "Wall"}),
                            Engine::LayerMask::GetMask({"Balloon"}));
  return dart;
}

Engine::GameObject* BuildDartDeathVFX(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* vfx = i_Scene.CreateGameObject(k_DartDeathVFXTemplate, i_Parent);
  auto* particles = vfx->AddComponent<Engine::ParticleSystem>(64);
  particles->looping = false;
  particles->duration = 0.5f;
  particles->rateOverTime = 0.f;
  particles->bursts = {Engine::ParticleBurst{0.f, 16}};
  particles->shape = Engine::ParticleShape::eSphere;
  particles->shapeRadius = 0.2f;
  particles->startLifetime = Engine::MinMaxFloat(0.25f, 0.5f);
  particles->startSpeed = Engine::MinMaxFloat(3.f, 6.f);
  particles->startSize = Engine::MinMaxFloat(0.1f, 0.2f);
  particles->startColor = Engine::MinMaxColor(Engine::Color{0.85f, 0.9f, 1.f, 1.f});
  particles->gravityModifier = 0.5f;
  particles->texture = "art/fx/spark.svg";
  particles->sortingOrder = k_DartSortingOrder + 1;
  vfx->AddComponent<DartDeathEffect>();
  return vfx;
}

void RegisterDartTemplates(Engine::Scene& i_Scene) {
  i_Scene.RegisterTemplate(k_DartTemplate, &BuildDart);
  i_Scene.RegisterTemplate(k_DartDeathVFXTemplate, &BuildDartDeathVFX);
  // Darts fall through each other, and a dragged dart touches nothing.
  if (Engine::World* world = Engine::World::CurrentOrNull();
      world && world->GetSystem<Engine::PhysicsWorld>()) {
    const int knife = Layer("Knife");
    const int dragged = Layer("DraggedDart");
    Engine::Physics::IgnoreLayerCollision(knife, knife);
    Engine::Physics::IgnoreLayerCollision(knife, dragged);
    Engine::Physics::IgnoreLayerCollision(dragged, dragged);
  }
}

}  // namespace Popfall
