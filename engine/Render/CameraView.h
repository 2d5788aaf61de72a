#pragma once

#include <array>

#include "engine/Core/MathTypes.h"

namespace Engine {

class Camera;

// A camera's pose and projection taken once: what a frame's culling and drawing project
// through, so the camera's world pose and output size are not looked up for every point.
class CameraView {
 public:
  // eDrawn looks from the camera's draw offset (what is drawn); eCamera from its pose.
  enum class ePose { eCamera, eDrawn };
  explicit CameraView(const Camera& i_Camera, ePose i_Pose = ePose::eCamera);

  bool Orthographic() const { return m_Orthographic; }
  float NearClipPlane() const { return m_Near; }
  const Vector2& PixelSize() const { return m_PixelSize; }

  Vector3 WorldToView(const Vector3& i_World) const;
  Vector3 ViewToWorld(const Vector3& i_View) const;
  Vector3 WorldToViewportPoint(const Vector3& i_World) const;
  Vector3 WorldToScreenPoint(const Vector3& i_World) const;
  // Device pixels: top-left origin, y down; z = view distance.
  Vector3 WorldToDevicePoint(const Vector3& i_World) const;
  // World units per pixel at view distance i_Distance.
  float WorldUnitsPerPixel(float i_Distance) const;
  // Whether the axis-aligned box overlaps the view volume (conservative: may say yes for a box
  // just outside a frustum corner).
  bool IsVisible(const Vector3& i_Min, const Vector3& i_Max) const;
  // The world box around the part of the view volume between the planes z = i_MinZ and
  // z = i_MaxZ; false when the view volume does not reach that slab.
  bool SlabBox(float i_MinZ, float i_MaxZ, Vector3& o_Min, Vector3& o_Max) const;

 private:
  // A frustum plane in world space: a point w is beyond it when normal . w + offset > 0.
  struct WorldPlane {
    Vector3 normal;
    Vector3 spread;  // |normal|, how far a box's half size reaches along it
    float offset;
  };
  std::array<WorldPlane, 6> FrustumPlanes() const;

  Vector3 m_Position;
  Quaternion m_InverseRotation;
  glm::mat3 m_Rotation;  // the same, as a matrix: world directions to view directions
  Vector2 m_Half;        // half extents at distance 1 (perspective) or absolute (orthographic)
  Vector2 m_PixelSize;
  float m_Near;
  float m_Far;
  bool m_Orthographic;
  std::array<WorldPlane, 6> m_Planes;  // set last: made from the members above
};

}  // namespace Engine
