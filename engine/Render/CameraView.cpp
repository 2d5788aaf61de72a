#include "engine/Render/CameraView.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"

namespace Engine {

CameraView::CameraView(const Camera& i_Camera)
    : m_Position(i_Camera.GetTransform().Position()),
      m_InverseRotation(glm::inverse(i_Camera.GetTransform().Rotation())),
      m_Half(i_Camera.HalfExtents()),
      m_PixelSize(i_Camera.PixelSize()),
      m_Near(i_Camera.nearClipPlane),
      m_Far(i_Camera.farClipPlane),
      m_Orthographic(i_Camera.orthographic) {}

Vector3 CameraView::WorldToView(const Vector3& i_World) const { return m_InverseRotation * (i_World - m_Position); }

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
  // Bit per frustum plane that a corner lies outside of; the box is out only when all corners
  // are outside one and the same plane.
  unsigned outsideAll = 0x3f;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? i_Max.x : i_Min.x, (i & 2) ? i_Max.y : i_Min.y, (i & 4) ? i_Max.z : i_Min.z};
    const Vector3 v = WorldToView(corner);
    const Vector2 limit = m_Orthographic ? m_Half : m_Half * v.z;
    unsigned outside = 0;
    if (v.z < m_Near) outside |= 1u;
    if (v.z > m_Far) outside |= 2u;
    if (v.x < -limit.x) outside |= 4u;
    if (v.x > limit.x) outside |= 8u;
    if (v.y < -limit.y) outside |= 16u;
    if (v.y > limit.y) outside |= 32u;
    outsideAll &= outside;
    if (outsideAll == 0) return true;
  }
  return outsideAll == 0;
}

}  // namespace Engine
