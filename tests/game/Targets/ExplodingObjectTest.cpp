/*
 * Checks an object that swaps its whole model for loose pieces when it explodes and becomes whole
 * again on reset. BuildCrate makes the object in code with two pieces, and one test explodes it
 * twice, ending the first round with a direct reset and the second with the game's reset event.
 * Pieces are kinematic while the object is whole and have to fly apart from the centre once it
 * bursts.
 */
#include <gtest/gtest.h>

#include "engine/Core/Transform.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "game/Gameplay/Targets/ExplodingObjectBase.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "tests/game/Targets/TargetsWorld.h"

namespace Popfall {
namespace {

using Engine::Vector3;

class ExplodingObjectTest : public Testing::TargetsWorld {
 protected:
  // A crate whose whole model gives way to two pieces, left and right of its centre.
  ExplodingObjectBase& BuildCrate() {
    Engine::GameObject* crate = Scene().CreateGameObject("Crate");
    crate->GetTransform().SetPosition(m_Centre);
    m_Model = Scene().CreateGameObject("Model", crate);
    m_Exploded = Scene().CreateGameObject("Exploded Model", crate);
    // The left piece is stored first, so index 0 must fly towards negative x and index 1 towards
    // positive x.
    for (const float side : {-1.f, 1.f}) {
      Engine::GameObject* piece = Scene().CreateGameObject("Piece", m_Exploded);
      piece->GetTransform().SetLocalPosition(Vector3{0.5f * side, 0.f, 0.f});
      piece->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
      m_Pieces.push_back(piece->AddComponent<Engine::Rigidbody>());
    }
    // Added last: the component is never handed the models or pieces, so it collects them itself,
    // and they must already exist under the crate.
    ExplodingObjectBase* shatter = crate->AddComponent<ExplodingObjectBase>();
    // Equal ends leave a single possible force, so the distances checked later do not vary from
    // run to run.
    shatter->ExplosionForceRange = {6.f, 6.f};
    shatter->ExplosionRadius = 5.f;
    return *shatter;
  }

  const Vector3 m_Centre{0.f, -2.f, 0.f};
  Engine::GameObject* m_Model = nullptr;
  Engine::GameObject* m_Exploded = nullptr;
  std::vector<Engine::Rigidbody*> m_Pieces;
};

TEST_F(ExplodingObjectTest, ShattersIntoPiecesFlyingFromTheCentreAndIsWholeAgainAfterAReset) {
  Start();
  ExplodingObjectBase& crate = BuildCrate();
  ASSERT_EQ(crate.ExplodedModelPieces.size(), 2u);
  EXPECT_TRUE(m_Model->ActiveSelf());
  EXPECT_FALSE(m_Exploded->ActiveSelf());
  for (Engine::Rigidbody* piece : m_Pieces) EXPECT_TRUE(piece->IsKinematic());

  // Both rounds use the same crate, so the second also proves that the first reset left it able to
  // explode again.
  for (const bool byGameReset : {false, true}) {
    SCOPED_TRACE(byGameReset ? "then reset by a game reset" : "reset by hand");
    crate.Explode(m_Centre);
    EXPECT_FALSE(m_Model->ActiveSelf());
    EXPECT_TRUE(m_Exploded->ActiveSelf());
    // Each explosion starts from the pieces' places in the whole model.
    EXPECT_EQ(m_Pieces[0]->GetTransform().LocalPosition(), Vector3(-0.5f, 0.f, 0.f));
    RunFrames(10);
    // The piece starts at x = -0.5 and must pass -1, so it has moved more than half a unit
    // outwards in ten frames.
    EXPECT_LT(m_Pieces[0]->GetTransform().Position().x, m_Centre.x - 1.f);
    EXPECT_GT(m_Pieces[1]->GetTransform().Position().x, m_Centre.x + 1.f);

    // The event names no object; the crate must be listening to it by itself.
    if (byGameReset)
      BrindleSDKSlim::GameManagerBase::OnGameReset.Raise();
    else
      crate.ResetObject();
    EXPECT_TRUE(m_Model->ActiveSelf());
    EXPECT_FALSE(m_Exploded->ActiveSelf());
    for (Engine::Rigidbody* piece : m_Pieces) EXPECT_TRUE(piece->IsKinematic());
  }
}

}  // namespace
}  // namespace Popfall
