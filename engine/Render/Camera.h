#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Math/Color.h"

namespace Engine {

struct Ray {
  Vector3 origin{0.f};
  Vector3 direction{0.f, 0.f, 1.f};  // unit length
  Vector3 GetPoint(float i_Distance) const { return origin + direction * i_Distance; }
};

// Looks along its transform's +z (x right, y up). Screen space is in pixels of the render
// device's output with (0,0) at the bottom-left, y up, z = distance along the view direction.
// Viewport space is the same with x and y in 0..1.
class Camera : public Component {
 public:
  static constexpr const char* k_MainCameraTag = "MainCamera";

  bool orthographic = false;
  float fieldOfView = 60.f;      // vertical, degrees
  float orthographicSize = 5.f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  Color backgroundColor = Color::FromRgba8(49, 77, 121);

  ~Camera() override;

  // First enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* Main();

  // The override when set, else the current world's render device output, else 540x960.
  Vector2Int PixelSize() const;
  void SetPixelSizeOverride(Vector2Int i_Size) { m_PixelSizeOverride = i_Size; }
  float Aspect() const;

  Vector3 WorldToScreenPoint(const Vector3& i_World) const;
  Vector3 ScreenToWorldPoint(const Vector3& i_Screen) const;
  Vector3 WorldToViewportPoint(const Vector3& i_World) const;
  Vector3 ViewportToWorldPoint(const Vector3& i_Viewport) const;
  Ray ScreenPointToRay(const Vector2& i_Screen) const;
  Ray ViewportPointToRay(const Vector2& i_Viewport) const;

  // World point to the device's pixel space (top-left origin, y down); z = view distance.
  Vector3 WorldToDevicePoint(const Vector3& i_World) const;
  // World units per pixel at view distance i_Distance.
  float WorldUnitsPerPixel(float i_Distance) const;

  // Whether the axis-aligned box overlaps the view volume (conservative: may say yes for a box
  // just outside a frustum corner).
  bool IsVisible(const Vector3& i_Min, const Vector3& i_Max) const;

  // Moves the picture, not the camera: the world is drawn as seen from this offset along the
  // camera's own x and y, while visibility events and every conversion above keep the camera's
  // pose. A screen shake set here cannot change what the game sees, nor so what it does.
  void SetDrawOffset(const Vector2& i_Offset) { m_DrawOffset = i_Offset; }
  const Vector2& DrawOffset() const { return m_DrawOffset; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraView;
  Vector3 ViewToWorld(const Vector3& i_View) const;
  // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
  Vector2 HalfExtents() const;

  Vector2Int m_PixelSizeOverride{0};
  Vector2 m_DrawOffset{0.f};
};

}  // namespace Engine
