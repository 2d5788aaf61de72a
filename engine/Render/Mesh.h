#pragma once

#include <vector>

#include "engine/Core/MathTypes.h"

namespace Engine {

// Triangles in the object's local space with a texture coordinate per vertex (v up, as in the
// image's bottom-up convention; coordinates beyond 0..1 repeat the texture).
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // indices in threes

  // A w x h rectangle centred on the origin in the x-y plane, uv 0..1 across it.
  static Mesh Quad(Vector2 i_Size);
};

}  // namespace Engine
