// Culling keeps up with whatever changes a renderer's box: its moves (its own, its parent's, one
// made while switched off), a new size, pivot or image, and particles growing over their life.
#include <functional>
#include <optional>
#include <string>

#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/RenderTestWorld.h"

namespace Engine::Test {
namespace {

struct BoxChange {
  const char* name;
  bool particles;  // else a white 1 x 1 quad
  Vector3 start;   // local position, under a holder at the origin
  std::function<void(Renderer&)> change;
  int framesAfter;
  bool seenAfter;                // and seen before when not
  std::optional<Vector3> probe;  // a world point it covers after the change: white when seen
};

// A size over life that bulges between its keys: 1 at both ends, 6 half-way.
AnimationCurve Bulge() { return AnimationCurve({{0.f, 1.f, 0.f, 20.f}, {1.f, 1.f, -20.f, 0.f}}); }

void EmitOne(Renderer& i_Renderer, const AnimationCurve& i_SizeOverLife) {
  auto& particles = static_cast<ParticleSystem&>(i_Renderer);
  particles.sizeOverLifetime = i_SizeOverLife;
  particles.Emit(1);
}

// The orthographic camera sees x in [-2.5, 2.5] and y in [-5, 5].
const BoxChange k_Changes[] = {
    {"MovedIntoView",
     false,
     {0.f, -20.f, 0.f},
     [](Renderer& r) {
       r.GetTransform().SetPosition({0.f, 0.f, 0.f});
     },
     1,
     true,
     Vector3{0.f}},
    {"MovedOutOfView",
     false,
     {0.f, 0.f, 0.f},
     [](Renderer& r) {
       r.GetTransform().SetPosition({0.f, -20.f, 0.f});
     },
     1,
     false,
     Vector3{0.f}},
    {"CarriedByItsParent",
     false,
     {0.f, -20.f, 0.f},
     [](Renderer& r) {
       r.GetTransform().Parent()->SetPosition({0.f, 20.f, 0.f});
     },
     1,
     true,
     Vector3{0.f}},
    {"MovedWhileSwitchedOff",
     false,
     {0.f, -20.f, 0.f},
     [](Renderer& r) {
       r.SetEnabled(false);
       r.GetTransform().SetPosition({0.f, 0.f, 0.f});
       r.SetEnabled(true);
     },
     1,
     true,
     Vector3{0.f}},
    {"Resized",
     false,
     {0.f, -6.5f, 0.f},
     [](Renderer& r) {
       static_cast<SpriteRenderer&>(r).size = Vector2{4.f, 4.f};
       r.MarkBoundsChanged();
     },
     1,
     true,
     Vector3{0.f, -4.8f, 0.f}},
    {"PivotMovedUnannounced",
     false,
     {0.f, -6.5f, 0.f},
     [](Renderer& r) {
       static_cast<SpriteRenderer&>(r).pivot = Vector2{0.5f, -2.f};
     },
     1,
     true,
     Vector3{0.f, -4.f, 0.f}},
    {"LargerImage",
     false,
     {0.f, -5.6f, 0.f},
     [](Renderer& r) {
       auto& sprite = static_cast<SpriteRenderer&>(r);
       sprite.size.reset();
       sprite.SetSprite("art/balloon/balloon.svg", {200, 200});
     },
     1,
     true,
     std::nullopt},
    {"ParticleGrowingIntoView",
     true,
     {0.f, -8.f, 0.f},
     [](Renderer& r) { EmitOne(r, AnimationCurve::Linear(0.f, 1.f, 1.f, 8.f)); },
     54,
     true,
     Vector3{0.f, -4.6f, 0.f}},
    {"ParticleBulgingBetweenKeys",
     true,
     {0.f, -7.5f, 0.f},
     [](Renderer& r) { EmitOne(r, Bulge()); },
     30,
     true,
     Vector3{0.f, -4.7f, 0.f}},
};

class CullingFollowsChangeTest : public RenderTestWorld, public ::testing::WithParamInterface<BoxChange> {
 protected:
  Renderer& Make(const BoxChange& i_Case) {
    GameObject* holder = GetScene().CreateGameObject("Holder");
    GameObject* go = GetScene().CreateGameObject(i_Case.name, holder);
    go->GetTransform().SetLocalPosition(i_Case.start);
    if (!i_Case.particles) {
      auto* sprite = go->AddComponent<SpriteRenderer>();
      sprite->size = Vector2{1.f, 1.f};
      return *sprite;
    }
    auto* particles = go->AddComponent<ParticleSystem>(16u, 1u);
    particles->playOnAwake = false;
    particles->rateOverTime = 0.f;
    particles->startSpeed = 0.f;
    particles->startLifetime = 1.f;
    particles->shapeRadius = 0.f;
    return *particles;
  }
};

TEST_P(CullingFollowsChangeTest, IsSeenAndDrawnWhereItNowIs) {
  const BoxChange& change = GetParam();
  const Camera* camera = AddCamera(true);
  Renderer& renderer = Make(change);
  Frames(1);
  ASSERT_EQ(renderer.IsVisible(), !change.seenAfter) << "before the change";
  change.change(renderer);
  Frames(change.framesAfter);
  EXPECT_EQ(renderer.IsVisible(), change.seenAfter);
  if (change.probe) {
    const Vector3 screen = camera->WorldToScreenPoint(*change.probe);
    EXPECT_TRUE(IsColor(PixelAtScreen(screen), change.seenAfter ? k_White : k_Blue));
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, CullingFollowsChangeTest, ::testing::ValuesIn(k_Changes),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

}  // namespace
}  // namespace Engine::Test
