/*
 * Checks how trails and particle systems gain, age and lose their elements over simulated frames.
 * The two fixtures create a configured component; tests adjust it, step time in frames of 1/60 s
 * and read back counts, positions, boxes or pixels. The last test builds its own World on a null
 * device instead, to count the geometry that particles submit.
 */
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/TrailRenderer.h"
#include "tests/engine/Render/RenderTestWorld.h"

namespace Engine::Test {
namespace {

class TrailTest : public RenderTestWorld {
 protected:
  // Room for 8 points, each at least half a unit from the last. They live 0.5 s, or 30 frames, so
  // tests that need older points raise the time.
  TrailRenderer* AddTrail() {
    GameObject* go = GetScene().CreateGameObject("Dart");
    auto* trail = go->AddComponent<TrailRenderer>(8u);
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    return trail;
  }
  // Moves before each frame, so the first point lies one step away from the start position.
  void MoveFrames(TrailRenderer* i_Trail, int i_Frames, const Vector3& i_Step) {
    for (int i = 0; i < i_Frames; ++i) {
      i_Trail->GetTransform().Translate(i_Step);
      Frames(1);
    }
  }
};

TEST_F(TrailTest, RecordsPointsByDistanceAndForgetsThemAfterItsTime) {
  AddCamera(true);
  TrailRenderer* trail = AddTrail();
  MoveFrames(trail, 6, {0.2f, 0.f, 0.f});  // 1.2 units: points at 0.2, 0.8 (then 1.2 < 1.3)
  ASSERT_EQ(trail->PositionCount(), 2);
  EXPECT_NEAR(trail->GetPosition(0).x, 0.2f, 1e-4f);
  EXPECT_NEAR(trail->GetPosition(1).x, 0.8f, 1e-4f);

  Frames(40);  // standing still for 0.66 s: everything expires but the spot it rests on
  EXPECT_EQ(trail->PositionCount(), 1);

  trail->Clear();
  trail->emitting = false;
  MoveFrames(trail, 5, {1.f, 0.f, 0.f});
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailTest, RingBufferDropsTheOldestWhenFull) {
  AddCamera(true);
  TrailRenderer* trail = AddTrail();
  trail->time = 100.f;
  // Points are recorded at x = 1 to 12; the first four are overwritten, leaving 5 at index 0
  // (oldest) and 12 at index 7.
  MoveFrames(trail, 12, {1.f, 0.f, 0.f});
  ASSERT_EQ(trail->PositionCount(), 8);
  EXPECT_NEAR(trail->GetPosition(0).x, 5.f, 1e-4f);
  EXPECT_NEAR(trail->GetPosition(7).x, 12.f, 1e-4f);
}

TEST_F(TrailTest, DrawsARibbonColouredAlongItsLength) {
  AddCamera(true);
  TrailRenderer* trail = AddTrail();
  trail->time = 100.f;
  trail->startWidth = trail->endWidth = 1.f;
  trail->colorGradient.SetKeys({{Color::Red(), 0.f}, {Color::Green(), 1.f}}, {});
  trail->GetTransform().SetPosition({-2.4f, 0.f, 0.f});
  // Eight steps give the eight points the trail can hold. At 40 px a unit the head is at column
  // 196 and the tail at 28, so column 190 is about 3% along: 0.033 * 255 gives the 8 of green in
  // the red.
  MoveFrames(trail, 8, {0.6f, 0.f, 0.f});  // tail at -1.8, head at 2.4
  // Head (right, 0 along the trail) red; tail (left) green; off the ribbon blue.
  EXPECT_TRUE(IsColor(Pixel(190, 200), SDL_Color{247, 8, 0, 255}));
  EXPECT_TRUE(IsColor(Pixel(31, 200), SDL_Color{8, 247, 0, 255}));
  EXPECT_TRUE(IsColor(Pixel(100, 175), k_Blue));  // beyond half the width above the centre line
  // Colour varies along the ribbon and not across it.
  EXPECT_TRUE(IsColor(Pixel(100, 212), Pixel(100, 188)));
}

class ParticleTest : public RenderTestWorld {
 protected:
  // Emission over time is off, so counts come from the bursts unless a test turns it back on.
  // m_Stopped adds up the notifications of every system made here.
  ParticleSystem* AddParticles(std::uint32_t i_Seed = 7) {
    GameObject* go = GetScene().CreateGameObject("Pop");
    auto* particles = go->AddComponent<ParticleSystem>(ParticleSystem::k_DefaultMaxParticles, i_Seed);
    particles->rateOverTime = 0.f;
    particles->startLifetime = 1.f;
    particles->looping = false;
    particles->duration = 2.f;
    particles->bursts = {{0.f, 30}};
    particles->stopped.Add([this] { ++m_Stopped; });
    return particles;
  }
  int m_Stopped = 0;
};

TEST_F(ParticleTest, BurstEmitsItsCountAndParticlesDieAfterTheirLifetime) {
  ParticleSystem* particles = AddParticles();
  int stopActions = 0;
  particles->stopAction = [&] { ++stopActions; };
  particles->bursts.push_back({0.5f, 10});
  Frames(1);
  EXPECT_EQ(particles->ParticleCount(), 30);
  EXPECT_TRUE(particles->IsPlaying());
  Frames(30);  // t = 0.517: the second burst has fired
  EXPECT_EQ(particles->ParticleCount(), 40);
  Frames(35);  // t = 1.1: the first burst is gone
  EXPECT_EQ(particles->ParticleCount(), 10);
  EXPECT_EQ(m_Stopped, 0);
  Frames(60);  // past the 2 s duration, all dead
  EXPECT_EQ(particles->ParticleCount(), 0);
  EXPECT_FALSE(particles->IsPlaying());
  Frames(60);
  // Idle frames after the end repeat neither notification.
  EXPECT_EQ(m_Stopped, 1);
  EXPECT_EQ(stopActions, 1);

  particles->Play();  // once per play
  Frames(130);
  EXPECT_EQ(m_Stopped, 2);
}

TEST_F(ParticleTest, StopEndsEmissionAndNotifiesOnceTheLastParticleDies) {
  ParticleSystem* particles = AddParticles();
  particles->looping = true;
  particles->rateOverTime = 60.f;
  Frames(30);
  EXPECT_GT(particles->ParticleCount(), 30);
  // Live particles are left to finish. The youngest has up to 1 s to go, so the notification comes
  // within the 62 frames (1.03 s) that follow.
  particles->Stop();
  const int left = particles->ParticleCount();
  Frames(1);
  EXPECT_LE(particles->ParticleCount(), left);
  EXPECT_EQ(m_Stopped, 0);
  Frames(61);
  EXPECT_EQ(particles->ParticleCount(), 0);
  EXPECT_EQ(m_Stopped, 1);
  particles->Stop();
  Frames(5);
  EXPECT_EQ(m_Stopped, 1);
}

TEST_F(ParticleTest, EmissionIsCappedAndSeeded) {
  GameObject* go = GetScene().CreateGameObject("Small");
  auto* small = go->AddComponent<ParticleSystem>(5u, 3u);
  small->playOnAwake = false;
  small->Emit(20);
  EXPECT_EQ(small->ParticleCount(), 5);

  // Same seed, same shape and speeds: the same cloud after the same steps.
  ParticleSystem* a = AddParticles(42);
  ParticleSystem* b = AddParticles(42);
  for (ParticleSystem* p : {a, b}) {
    p->shape = ParticleShape::eSphere;
    p->startSpeed = MinMaxFloat{1.f, 4.f};
    p->gravityModifier = 1.f;
  }
  Frames(10);
  Vector3 minA, maxA, minB, maxB;
  ASSERT_TRUE(a->GetWorldBox(minA, maxA));
  ASSERT_TRUE(b->GetWorldBox(minB, maxB));
  // Exact equality: a random source shared by both systems would give them different clouds.
  EXPECT_EQ(minA, minB);
  EXPECT_EQ(maxA, maxB);
  EXPECT_LT(minA.y, -0.1f);  // gravity pulls the cloud down
}

TEST(ParticleDrawTest, LiveParticlesDrawAsQuadsOnTheNullDevice) {
  auto clock = std::make_unique<ManualClock>();
  // Taken before the move: the world owns the clock afterwards, but the test still advances it.
  ManualClock* time = clock.get();
  World world(std::move(clock));
  NullRenderDevice device({200, 400});
  device.SetWantsGeometry(true);  // count what a device with pixels would be given
  world.AddSystem(std::make_unique<RenderSystem>(device));
  GameObject* cam = world.GetScene().CreateGameObject("Camera");
  cam->GetTransform().SetPosition({0.f, 0.f, -10.f});
  cam->AddComponent<Camera>();
  auto* particles = world.GetScene().CreateGameObject("Fx")->AddComponent<ParticleSystem>(100u, 1u);
  particles->rateOverTime = 0.f;
  particles->startSpeed = 0.f;
  particles->bursts = {{0.f, 12}};
  time->Advance(1.0 / 60.0);
  world.RunFrame();
  // Twelve quads in one batch: 12 * 4 = 48 vertices, 12 * 2 = 24 triangles.
  EXPECT_EQ(device.DrawCalls(), 1u);
  EXPECT_EQ(device.Vertices(), 48u);
  EXPECT_EQ(device.Triangles(), 24u);
  std::vector<std::uint8_t> pixels;
  Vector2Int size{0};
  EXPECT_FALSE(device.ReadPixels(pixels, size));
}

}  // namespace
}  // namespace Engine::Test
