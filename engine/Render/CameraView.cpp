#include "engine/Render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"

namespace Engine {

namespace {
Vector3 EyeOf(const Camera& i_Camera, CameraView::ePose i_Pose) {
  const Transform& transform = i_Camera.GetTransform();
  if (i_Pose == CameraView::ePose::eCamera) return transform.Position();
  return transform.Position() + transform.Rotation() * Vector3(i_Camera.DrawOffset(), 0.f);
}
}  // namespace

CameraView::CameraView(const Camera& i_Camera, ePose i_Pose)
    : m_Position(EyeOf(i_Camera, i_Pose)),
      m_InverseRotation(glm::inverse(i_Camera.GetTransform().Rotation())),
      m_Rotation(glm::mat3_cast(m_InverseRotation)),
      m_Half(i_Camera.HalfExtents()),
      m_PixelSize(i_Camera.PixelSize()),
      m_Near(i_Camera.nearClipPlane),
      m_Far(i_Camera.farClipPlane),
      m_Orthographic(i_Camera.orthographic),
      m_Planes(FrustumPlanes()) {}

Vector3 CameraView::WorldToView(const Vector3& i_World) const {
  return m_InverseRotation * (i_World - m_Position);
}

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
  // The box is out when all its corners lie beyond one and the same frustum plane; a plane's
  // largest reach into the box is its value at the centre less its spread over the half size.
  const Vector3 centre = (i_Min + i_Max) * 0.5f;
  const Vector3 half = (i_Max - i_Min) * 0.5f;
  for (const WorldPlane& plane : m_Planes)
    if (glm::dot(plane.normal, centre) + plane.offset > glm::dot(plane.spread, half)) return false;
  return true;
}

std::array<CameraView::WorldPlane, 6> CameraView::FrustumPlanes() const {
  // Outside when (a . v) + b > 0 in view space, v = R (w - p): in the world that is
  // (R^T a) . w + b - (R^T a) . p.
  const float hx = m_Half.x, hy = m_Half.y;
  const bool ortho = m_Orthographic;
  const std::pair<Vector3, float> inView[6] = {
      {{0.f, 0.f, -1.f}, m_Near},
      {{0.f, 0.f, 1.f}, -m_Far},
      ortho ? std::pair{Vector3{-1.f, 0.f, 0.f}, -hx} : std::pair{Vector3{-1.f, 0.f, -hx}, 0.f},
      ortho ? std::pair{Vector3{1.f, 0.f, 0.f}, -hx} : std::pair{Vector3{1.f, 0.f, -hx}, 0.f},
      ortho ? std::pair{Vector3{0.f, -1.f, 0.f}, -hy} : std::pair{Vector3{0.f, -1.f, -hy}, 0.f},
      ortho ? std::pair{Vector3{0.f, 1.f, 0.f}, -hy} : std::pair{Vector3{0.f, 1.f, -hy}, 0.f},
  };
  const glm::mat3 toWorld = glm::transpose(m_Rotation);
  std::array<WorldPlane, 6> planes;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    const Vector3 normal = toWorld * inView[i].first;
    planes[i] = {normal, glm::abs(normal), inView[i].second - glm::dot(normal, m_Position)};
  }
  return planes;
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
