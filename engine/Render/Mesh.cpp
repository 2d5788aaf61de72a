/*
 * Builds a quad as two triangles sharing the diagonal 0-2, both counter-clockwise with x right and
 * y up.
 */
#include "engine/Render/Mesh.h"

namespace Engine {

Mesh Mesh::Quad(Vector2 i_Size) {
  const Vector2 h = i_Size * 0.5f;
  Mesh mesh;
  mesh.vertices = {{-h.x, -h.y, 0.f}, {h.x, -h.y, 0.f}, {h.x, h.y, 0.f}, {-h.x, h.y, 0.f}};
  mesh.uv = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace Engine
