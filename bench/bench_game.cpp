// The game's own frame, headless with the null render device, on the heaviest shipped level and on
// levels generated with more balloons, each beside a raw Bullet world built from the same bodies;
// and the heap allocations of a steady frame counted at malloc. Every figure prints its goal.
#include "tests/support/MallocCounter.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Data/Assets.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/EventSystem.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Gameplay/Targets/PowerUpAddDart.h"
#include "game/Gameplay/Targets/PowerUpRandomReward.h"
#include "game/Levels/LevelLibrary.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/TempDir.h"

namespace Popfall {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int k_DartsInFlight = 8;
constexpr float k_FixedStep = 0.02f;
constexpr double k_FrameRatioGoal = 1.5;
constexpr double k_SixtyFpsMs = 1000.0 / 60.0;

double SecondsSince(Clock::time_point i_Start) {
  return std::chrono::duration<double>(Clock::now() - i_Start).count();
}

// The level with the most balloons: the heaviest board the game ships.
int HeaviestLevelNumber() {
  const std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  int heaviest = 1;
  std::size_t most = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const LevelFile* file = LevelLibrary::Instance().Find(names[i]);
    if (file && file->Balloons.size() > most) {
      most = file->Balloons.size();
      heaviest = static_cast<int>(i) + 1;
    }
  }
  return heaviest;
}

// An assets root that shares the shipped art, sounds and configuration and holds one generated
// level: i_Balloons balloons in rows of five down a column as wide as the shipped ones, walls
// along both sides, the chest at the bottom.
class GeneratedLevel {
 public:
  explicit GeneratedLevel(int i_Balloons) : m_Name("Bench " + std::to_string(i_Balloons)) {
    const std::filesystem::path shipped = std::filesystem::path(POPFALL_SOURCE_DIR) / "assets";
    for (const char* folder : {"art", "audio", "config", "engine"})
      std::filesystem::create_directory_symlink(shipped / folder, m_Root.Path() / folder);
    std::filesystem::create_directory(m_Root.Path() / "levels");
    Engine::Testing::WriteFile(m_Root.Path() / "levels" / "bench.json", Json(i_Balloons).dump());
  }

  // Points the assets root and the level sequence at the generated level.
  void Use(std::string& o_Error) const {
    Engine::Assets::SetRoot(m_Root.Path());
    GameConfig::Instance().Levels.Levels = {m_Name};
    LevelLibrary::Instance().Load(o_Error);
  }

 private:
  Engine::Json Json(int i_Balloons) const {
    constexpr float k_Spacing = 2.f;
    const int rows = (i_Balloons + 4) / 5;
    const float height = static_cast<float>(rows) * k_Spacing + 30.f;
    const float centreY = -0.5f * height + 5.f;
    auto box = [](float x, float y, float w, float h) {
      return Engine::Json{{"Center", {x, y, 0}}, {"Size", {w, h, 1.0}}};
    };
    Engine::Json balloons = Engine::Json::array();
    for (int i = 0; i < i_Balloons; ++i) {
      const float x = -4.f + k_Spacing * static_cast<float>(i % 5);
      const float y = -4.f - k_Spacing * static_cast<float>(i / 5);
      balloons.push_back({{"Position", {x, y, 0}}, {"Health", LevelFile::k_MaxHealth}, {"Heart", false}});
    }
    return {{"Name", m_Name},
            {"PlayArea", {{"Center", {0, centreY, 0}}, {"Size", {12.0, height, 4.0}}}},
            {"CameraMinimumHeight", centreY - 0.5f * height + 8.f},
            {"Walls", Engine::Json::array()},
            {"Borders", {box(-5.25f, centreY, 0.5f, height), box(5.25f, centreY, 0.5f, height)}},
            {"Balloons", balloons},
            {"Bombs", Engine::Json::array()},
            {"PowerUps", Engine::Json::array()},
            {"Chest", {{"Position", {0, centreY - 0.5f * height + 2.f, 0}}}}};
  }

  Engine::Testing::TempDir m_Root;
  std::string m_Name;
};

// The chest shut away, and the power-ups that would add darts, so that exactly eight fly.
void KeepRoundGoing(Level& i_Level) {
  Engine::GameObject& board = i_Level.GetGameObject();
  if (Chest* chest = board.GetComponentInChildren<Chest>(true)) chest->GetGameObject().SetActive(false);
  for (PowerUpAddDart* powerUp : board.GetComponentsInChildren<PowerUpAddDart>(true))
    powerUp->GetGameObject().SetActive(false);
  for (PowerUpRandomReward* powerUp : board.GetComponentsInChildren<PowerUpRandomReward>(true))
    powerUp->GetGameObject().SetActive(false);
}

// The whole game headless as the executable runs it (the same systems, the null render device),
// on one level with eight darts launched and falling. The darts never die and the chest is shut
// away, so the round stays under way however long the benchmark runs.
class RoundUnderWay {
 public:
  explicit RoundUnderWay(const GeneratedLevel* i_Level = nullptr)
      : m_Game(Testing::TestWorldOptions{.developmentBuild = false, .start = false}) {
    std::string error;
    if (i_Level) i_Level->Use(error);
    Engine::World& world = m_Game.World();
    m_Physics = &world.AddSystem(std::make_unique<Engine::PhysicsWorld>());
    world.AddSystem(std::make_unique<Engine::EventSystem>());
    world.AddSystem(std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderDevice>()));
    Engine::RenderSystem::SetAssetRoot(Engine::Assets::Root().string());
    Engine::Random::Seed(2024);
    GameConfig::Instance().GamePlay.DartLifeCurve = Engine::AnimationCurve::Constant(1e6f);
    m_Game.StartGame();
    m_Game.RunFrames(1);
    StorageManager::Instance().SetCurrentLevel(i_Level ? 1 : HeaviestLevelNumber());
    GameManager& game = GameManager::Instance();
    game.ResetGame();
    m_Game.RunFrames(1);
    Level* level = Level::Current();
    while (level && level->Darts().size() < static_cast<std::size_t>(k_DartsInFlight) && level->AddDart(1)) {
    }
    if (level) KeepRoundGoing(*level);
    game.StartGame();
    game.StartRound();
    m_Game.RunSeconds(2.0);  // past the launch jumps, into the balloons
  }

  Testing::TestWorld& Game() { return m_Game; }
  void Frame() { m_Game.RunFrames(1); }
  void PhysicsStep() { m_Physics->Step(k_FixedStep); }
  std::size_t Darts() const {
    const Level* level = Level::Current();
    return level ? level->Darts().size() : 0;
  }

 private:
  Testing::TestWorld m_Game;
  Engine::PhysicsWorld* m_Physics = nullptr;
};

// The same bodies straight in Bullet, as a game without an engine around it would have them:
// every collider of the scene that takes part in the simulation (triggers left out), bodies
// with their mass, gravity, velocity, plane constraints and sleep state, the rest static.
class BulletAnchor {
 public:
  explicit BulletAnchor(Engine::Scene& i_Scene)
      : m_Dispatcher(&m_Configuration),
        m_World(&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration) {
    m_World.setGravity(btVector3(0.f, -9.81f, 0.f));
    for (Engine::GameObject* root : i_Scene.RootObjects()) AddTree(*root);
  }
  ~BulletAnchor() {
    for (int i = m_World.getNumCollisionObjects() - 1; i >= 0; --i)
      m_World.removeCollisionObject(m_World.getCollisionObjectArray()[i]);
  }

  void Step() { m_World.stepSimulation(k_FixedStep, 0); }
  std::size_t Bodies() const { return m_Bodies.size(); }

 private:
  void AddTree(Engine::GameObject& i_Object) {
    if (!i_Object.ActiveInHierarchy()) return;
    for (Engine::Collider* collider : i_Object.GetComponents<Engine::Collider>())
      if (collider->IsInWorld() && !collider->IsTrigger()) Add(*collider);
    for (Engine::Transform* child : i_Object.GetTransform().Children()) AddTree(child->GetGameObject());
  }

  std::unique_ptr<btCollisionShape> ShapeOf(const Engine::Collider& i_Collider) {
    const Engine::Vector3 scale = i_Collider.GetTransform().LossyScale();
    if (auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&i_Collider))
      return std::make_unique<btSphereShape>(sphere->GetRadius() * std::max({scale.x, scale.y, scale.z}));
    if (auto* box = dynamic_cast<const Engine::BoxCollider*>(&i_Collider)) {
      const Engine::Vector3 half = 0.5f * box->GetSize() * scale;
      return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    }
    auto& capsule = dynamic_cast<const Engine::CapsuleCollider&>(i_Collider);
    return std::make_unique<btCapsuleShape>(capsule.GetRadius(), capsule.GetHeight() - 2.f * capsule.GetRadius());
  }

  void Add(const Engine::Collider& i_Collider) {
    const Engine::Transform& t = i_Collider.GetTransform();
    const Engine::Vector3 p = t.TransformPoint(i_Collider.GetCenter());
    const Engine::Quaternion q = t.Rotation();
    const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
    m_Shapes.push_back(ShapeOf(i_Collider));
    btCollisionShape* shape = m_Shapes.back().get();
    Engine::Rigidbody* body = i_Collider.GetAttachedRigidbody();
    if (!body) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape);
      object->setWorldTransform(pose);
      m_World.addCollisionObject(object.get());
      m_Statics.push_back(std::move(object));
      return;
    }
    const bool kinematic = body->IsKinematic();
    const float mass = kinematic ? 0.f : body->GetMass();
    btVector3 inertia(0.f, 0.f, 0.f);
    if (mass > 0.f) shape->calculateLocalInertia(mass, inertia);
    auto rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    rigid->setWorldTransform(pose);
    if (kinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    m_World.addRigidBody(rigid.get());
    if (!body->GetUseGravity()) rigid->setGravity(btVector3(0.f, 0.f, 0.f));
    const Engine::Vector3 v = body->GetVelocity();
    rigid->setLinearVelocity(btVector3(v.x, v.y, v.z));
    rigid->setLinearFactor(btVector3(1.f, 1.f, 0.f));
    const bool turns = body->GetConstraints() != (body->GetConstraints() | Engine::eRigidbodyConstraints::FreezeRotation);
    rigid->setAngularFactor(turns ? btVector3(0.f, 0.f, 1.f) : btVector3(0.f, 0.f, 0.f));
    rigid->setDamping(std::min(body->GetDrag() * k_FixedStep, 1.f), std::min(body->GetAngularDrag() * k_FixedStep, 1.f));
    if (body->GetCollisionDetectionMode() != Engine::eCollisionDetectionMode::Discrete) {
      rigid->setCcdMotionThreshold(0.1f);
      rigid->setCcdSweptSphereRadius(0.1f);
    }
    if (body->IsSleeping()) rigid->setActivationState(ISLAND_SLEEPING);
    m_Bodies.push_back(std::move(rigid));
  }

  btDefaultCollisionConfiguration m_Configuration;
  btCollisionDispatcher m_Dispatcher;
  btDbvtBroadphase m_Broadphase;
  btSequentialImpulseConstraintSolver m_Solver;
  btDiscreteDynamicsWorld m_World;
  std::vector<std::unique_ptr<btCollisionShape>> m_Shapes;
  std::vector<std::unique_ptr<btCollisionObject>> m_Statics;
  std::vector<std::unique_ptr<btRigidBody>> m_Bodies;
};

struct FramePair {
  double frameMs;
  double anchorMs;
};

// i_Frames game frames are timed in stretches of k_FramesPerSample. Before each stretch a raw
// Bullet world is made from the scene as it stands (the round wakes balloons and moves darts as
// it goes) and runs the fixed steps those frames will run, so both are sampled over the same
// moments of the round with the same bodies awake. Both are means per frame.
constexpr int k_FramesPerSample = 60;

FramePair TimeFrames(RoundUnderWay& i_Round, int i_Frames) {
  for (int i = 0; i < 60; ++i) i_Round.Frame();  // warm pools, caches and scratch buffers
  double frameSeconds = 0.0;
  double anchorSeconds = 0.0;
  for (int done = 0; done < i_Frames; done += k_FramesPerSample) {
    BulletAnchor anchor(i_Round.Game().Scene());
    anchor.Step();  // its pairs made, as the game's already are
    // A 1/60 s frame runs 0.8333 fixed steps of 0.02 s on average.
    const int steps = k_FramesPerSample * 5 / 6;
    const auto anchorStart = Clock::now();
    for (int i = 0; i < steps; ++i) anchor.Step();
    anchorSeconds += SecondsSince(anchorStart);
    const auto frameStart = Clock::now();
    for (int i = 0; i < k_FramesPerSample; ++i) i_Round.Frame();
    frameSeconds += SecondsSince(frameStart);
  }
  const int frames = (i_Frames + k_FramesPerSample - 1) / k_FramesPerSample * k_FramesPerSample;
  return {frameSeconds / frames * 1e3, anchorSeconds / frames * 1e3};
}

// The heaviest shipped level: one headless frame against the raw Bullet step of its bodies.
void BM_HeaviestLevelFrame(benchmark::State& state) {
  RoundUnderWay round;
  FramePair pair{};
  for (auto _ : state) pair = TimeFrames(round, 1200);
  state.counters["frame_us"] = pair.frameMs * 1e3;
  state.counters["bullet_us"] = pair.anchorMs * 1e3;
  state.counters["ratio"] = pair.frameMs / pair.anchorMs;
  state.counters["darts"] = static_cast<double>(round.Darts());
  // The components the per-frame passes call now, of all the scene's components.
  Engine::Scene& scene = round.Game().Scene();
  state.counters["pass_calls"] = static_cast<double>(scene.FramePassSize(Engine::eFramePass::FixedUpdate) +
                                                     scene.FramePassSize(Engine::eFramePass::Update) +
                                                     scene.FramePassSize(Engine::eFramePass::LateUpdate));
  state.counters["components"] = static_cast<double>(scene.OrderedComponents().size());
  state.SetLabel("goal: ratio <= " + std::to_string(k_FrameRatioGoal).substr(0, 3) + " (frame / raw Bullet)");
}
BENCHMARK(BM_HeaviestLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frame cost at 100 to 3 000 balloons. The slopes are log-log from the first size to this one:
// the game's must be no steeper than raw Bullet's, and 3 000 balloons must keep 60 fps.
std::map<long, FramePair>& ScalingResults() {
  static std::map<long, FramePair> s_Results;
  return s_Results;
}

void BM_BalloonScaling(benchmark::State& state) {
  const long balloons = state.range(0);
  GeneratedLevel generated(static_cast<int>(balloons));
  FramePair pair{};
  {
    RoundUnderWay round(&generated);
    for (auto _ : state) pair = TimeFrames(round, 240);
    // What culling looked at in the last frame, of every renderer switched on.
    const auto* render = round.Game().World().GetSystem<Engine::RenderSystem>();
    state.counters["cull_examined"] = static_cast<double>(render->ExaminedCount());
    state.counters["renderers"] = static_cast<double>(Engine::Renderer::Enabled().size());
  }
  ScalingResults()[balloons] = pair;
  const auto& [firstCount, first] = *ScalingResults().begin();
  state.counters["frame_ms"] = pair.frameMs;
  state.counters["bullet_ms"] = pair.anchorMs;
  if (balloons != firstCount) {
    const double span = std::log(static_cast<double>(balloons) / static_cast<double>(firstCount));
    state.counters["slope"] = std::log(pair.frameMs / first.frameMs) / span;
    state.counters["bullet_slope"] = std::log(pair.anchorMs / first.anchorMs) / span;
  }
  state.SetLabel("goal: slope <= bullet_slope; frame_ms <= 16.7 at 3000");
  // Later sizes read the shipped configuration again.
  Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
}
BENCHMARK(BM_BalloonScaling)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap allocations (malloc, every library) per steady frame of the heaviest level's round: after
// its first 30 seconds, by when the ads have started (their first loads and answers) and the
// pools, tween records, renderer bands and Bullet's island arrays have grown to what the round
// needs. The end of the frame, where the preferences store commits, is counted apart.
class AllocationProbe final : public Engine::WorldSystem {
 public:
  void Render(Engine::World&) override { m_BeforeEnd = TestSupport::MallocCount(); }
  void EndFrame(Engine::World&) override { m_EndOfFrame = TestSupport::MallocCount() - m_BeforeEnd; }
  std::size_t EndOfFrame() const { return m_EndOfFrame; }

 private:
  std::size_t m_BeforeEnd = 0;
  std::size_t m_EndOfFrame = 0;
};

void BM_SteadyFrameAllocations(benchmark::State& state) {
  if (!TestSupport::k_MallocCounted) {
    state.SkipWithError("the sanitizers own the allocator: nothing is counted");
    return;
  }
  RoundUnderWay round;
  auto& probe = round.Game().World().AddSystem(std::make_unique<AllocationProbe>());
  // Shown beside the figure, not hidden: what the round allocates while it is still growing.
  for (int i = 0; i < 120; ++i) round.Frame();
  const std::size_t warmingFrom = TestSupport::MallocCount();
  for (int i = 120; i < 1800; ++i) round.Frame();
  const double warming = static_cast<double>(TestSupport::MallocCount() - warmingFrom) / 1680.0;
  std::size_t frames = 0, total = 0, most = 0, framesAllocating = 0, endOfFrame = 0;
  for (auto _ : state) {
    const std::size_t before = TestSupport::MallocCount();
    round.Frame();
    const std::size_t commit = probe.EndOfFrame();
    const std::size_t rest = TestSupport::MallocCount() - before - commit;
    ++frames;
    total += rest;
    endOfFrame += commit;
    most = std::max(most, rest);
    if (rest > 0) ++framesAllocating;
  }
  state.counters["allocs/frame"] = static_cast<double>(total) / static_cast<double>(frames);
  state.counters["max_in_frame"] = static_cast<double>(most);
  state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
  state.counters["seconds_2_to_30_allocs/frame"] = warming;
  state.counters["store_commit/frame"] = static_cast<double>(endOfFrame) / static_cast<double>(frames);
  state.SetLabel("goal: 0 in every steady frame (store commit counted apart)");
}
BENCHMARK(BM_SteadyFrameAllocations)->Iterations(600);

}  // namespace
}  // namespace Popfall

BENCHMARK_MAIN();
