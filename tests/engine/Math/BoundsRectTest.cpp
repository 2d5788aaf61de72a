/*
 * Checks the geometry of the 3D box and the 2D rectangle with small numbers that can be verified
 * by hand. The two treat edges differently: a box includes its faces and intersects a box it
 * merely touches, while a rectangle leaves out its maximum edges and does not overlap one that
 * only shares an edge.
 */
#include <gtest/gtest.h>

#include "engine/Math/Bounds.h"
#include "engine/Math/Rect.h"

namespace Engine {
namespace {

TEST(Bounds, CornersContainAndEncapsulate) {
  // The arguments are centre and full size, so the extents are half of (2, 4, 6).
  Bounds box(Vector3(1.f, 2.f, 3.f), Vector3(2.f, 4.f, 6.f));
  EXPECT_EQ(box.extents, Vector3(1.f, 2.f, 3.f));
  EXPECT_EQ(box.Min(), Vector3(0.f, 0.f, 0.f));
  EXPECT_EQ(box.Max(), Vector3(2.f, 4.f, 6.f));
  EXPECT_TRUE(box.Contains(Vector3(2.f, 4.f, 6.f)));  // faces are inside
  EXPECT_FALSE(box.Contains(Vector3(2.01f, 1.f, 1.f)));
  // Each axis is clamped by itself: 5 to 2, -1 to 0, and 3 stays.
  EXPECT_EQ(box.ClosestPoint(Vector3(5.f, -1.f, 3.f)), Vector3(2.f, 0.f, 3.f));

  box.Encapsulate(Vector3(-2.f, 1.f, 1.f));
  EXPECT_EQ(box.Min(), Vector3(-2.f, 0.f, 0.f));
  EXPECT_EQ(box.Max(), Vector3(2.f, 4.f, 6.f));
  // Only y reaches beyond the box, so only the maximum y changes, from 4 to 9.
  box.Encapsulate(Bounds::FromMinMax(Vector3(0.f), Vector3(1.f, 9.f, 1.f)));
  EXPECT_EQ(box.Max(), Vector3(2.f, 9.f, 6.f));
  EXPECT_EQ(box.Size(), Vector3(4.f, 9.f, 6.f));
}

TEST(Bounds, Intersects) {
  const Bounds a = Bounds::FromMinMax(Vector3(0.f), Vector3(1.f));
  EXPECT_TRUE(a.Intersects(Bounds::FromMinMax(Vector3(0.5f), Vector3(2.f))));
  EXPECT_TRUE(a.Intersects(Bounds::FromMinMax(Vector3(1.f, 0.f, 0.f), Vector3(2.f, 1.f, 1.f))));  // touching
  EXPECT_FALSE(a.Intersects(Bounds::FromMinMax(Vector3(0.f, 1.5f, 0.f), Vector3(1.f, 2.f, 1.f))));
}

TEST(Rect, EdgesAndOverlap) {
  // The arguments are x, y, width and height: the maximum is (1 + 4, 2 + 2) and the centre (1 + 2,
  // 2 + 1).
  const Rect r(1.f, 2.f, 4.f, 2.f);
  EXPECT_EQ(r.Center(), Vector2(3.f, 3.f));
  EXPECT_EQ(r.Max(), Vector2(5.f, 4.f));
  EXPECT_TRUE(r.Contains(Vector2(1.f, 2.f)));   // minimum edges inside
  EXPECT_FALSE(r.Contains(Vector2(5.f, 3.f)));  // maximum edges outside
  EXPECT_FALSE(r.Contains(Vector2(3.f, 4.f)));
  EXPECT_TRUE(r.Contains(Vector2(4.99f, 3.99f)));
  EXPECT_TRUE(r.Overlaps(Rect(4.f, 3.f, 5.f, 5.f)));
  EXPECT_FALSE(r.Overlaps(Rect(5.f, 2.f, 1.f, 1.f)));   // sharing an edge
  EXPECT_TRUE(r.Overlaps(Rect(2.f, 2.5f, 1.f, 0.5f)));  // inside
  EXPECT_EQ(Rect::FromMinMax(1.f, 2.f, 5.f, 4.f), r);
}

}  // namespace
}  // namespace Engine
