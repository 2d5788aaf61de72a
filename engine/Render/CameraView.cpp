#include "engine/Render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"

namespace Engine {

CameraView::CameraView(const Camera& i_Camera)
    : m_Position(i_Camera.GetTransform().Position()),
      m_InverseRotation(glm::inverse(i_Camera.GetTransform().Rotation())),
      m_Rotation(glm::mat3_cast(m_InverseRotation)),
      m_Half(i_Camera.HalfExtents()),
      m_PixelSize(i_Camera.PixelSize()),
      m_Near(i_Camera.nearClipPlane),
      m_Far(i_Camera.farClipPlane),
      m_Orthographic(i_Camera.orthographic) {}

Vector3 CameraView::WorldToView(const Vector3& i_World) const { return m_InverseRotation * (i_World - m_Position); }

Vector3 CameraView::ViewToWorld(const Vector3& i_View) const {
  return m_Position + glm::transpose(m_Rotation) * i_View;
}

Vector3 CameraView::WorldToViewportPoint(const Vector3& i_World) const {
  const Vector3 view = WorldToView(i_World);
  Vector2 ndc = Vector2(view) / m_Half;
  if (!m_Orthographic) {
    // Points on the camera plane have no projection; keep them far off to the side.
    const float z = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
    ndc /= z;
  }
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 CameraView::WorldToScreenPoint(const Vector3& i_World) const {
  const Vector3 vp = WorldToViewportPoint(i_World);
  return {vp.x * m_PixelSize.x, vp.y * m_PixelSize.y, vp.z};
}

Vector3 CameraView::WorldToDevicePoint(const Vector3& i_World) const {
  const Vector3 screen = WorldToScreenPoint(i_World);
  return {screen.x, m_PixelSize.y - screen.y, screen.z};
}

float CameraView::WorldUnitsPerPixel(float i_Distance) const {
  const float height = 2.f * m_Half.y * (m_Orthographic ? 1.f : i_Distance);
  return height / m_PixelSize.y;
}

bool CameraView::IsVisible(const Vector3& i_Min, const Vector3& i_Max) const {
  // The box is out when all its corners lie beyond one and the same frustum plane. Each plane is
  // a linear test in view space, and the corners are the near corner plus any of the three
  // rotated edges, so a plane's smallest value over the corners is its value at the near corner
  // plus the negative parts of its values along the edges: one rotation instead of eight.
  const Vector3 size = i_Max - i_Min;
  const Vector3 origin = m_Rotation * (i_Min - m_Position);
  const Vector3 edges[3] = {m_Rotation[0] * size.x, m_Rotation[1] * size.y, m_Rotation[2] * size.z};
  const float hx = m_Half.x, hy = m_Half.y;
  // Outside when g(v) > 0, with g = (a . v) + b for each plane.
  struct Plane {
    Vector3 a;
    float b;
  };
  const Plane planes[6] = {
      {{0.f, 0.f, -1.f}, m_Near},
      {{0.f, 0.f, 1.f}, -m_Far},
      m_Orthographic ? Plane{{-1.f, 0.f, 0.f}, -hx} : Plane{{-1.f, 0.f, -hx}, 0.f},
      m_Orthographic ? Plane{{1.f, 0.f, 0.f}, -hx} : Plane{{1.f, 0.f, -hx}, 0.f},
      m_Orthographic ? Plane{{0.f, -1.f, 0.f}, -hy} : Plane{{0.f, -1.f, -hy}, 0.f},
      m_Orthographic ? Plane{{0.f, 1.f, 0.f}, -hy} : Plane{{0.f, 1.f, -hy}, 0.f},
  };
  for (const Plane& plane : planes) {
    float lowest = glm::dot(plane.a, origin) + plane.b;
    for (const Vector3& edge : edges) lowest += std::min(0.f, glm::dot(plane.a, edge));
    if (lowest > 0.f) return false;
  }
  return true;
}

// The cut of a convex volume by the slab is spanned by the volume's edges clipped to the slab.
bool CameraView::SlabBox(float i_MinZ, float i_MaxZ, Vector3& o_Min, Vector3& o_Max) const {
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    const float depth = (i & 4) ? m_Far : m_Near;
    const float reach = m_Orthographic ? 1.f : depth;
    const float x = ((i & 1) ? 1.f : -1.f) * m_Half.x * reach;
    const float y = ((i & 2) ? 1.f : -1.f) * m_Half.y * reach;
    corners[i] = ViewToWorld({x, y, depth});
  }
  bool any = false;
  auto include = [&](const Vector3& i_Point) {
    o_Min = any ? glm::min(o_Min, i_Point) : i_Point;
    o_Max = any ? glm::max(o_Max, i_Point) : i_Point;
    any = true;
  };
  // The twelve edges: corners that differ in one bit of their index.
  for (int a = 0; a < 8; ++a)
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (a & bit) continue;
      const Vector3& from = corners[a];
      const Vector3 along = corners[a | bit] - from;
      float lo = 0.f, hi = 1.f;
      if (std::abs(along.z) < 1e-9f) {
        if (from.z < i_MinZ || from.z > i_MaxZ) continue;
      } else {
        const float t0 = (i_MinZ - from.z) / along.z, t1 = (i_MaxZ - from.z) / along.z;
        lo = std::max(lo, std::min(t0, t1));
        hi = std::min(hi, std::max(t0, t1));
        if (lo > hi) continue;
      }
      include(from + along * lo);
      include(from + along * hi);
    }
  return any;
}

}  // namespace Engine
