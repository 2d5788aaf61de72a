/*
 * Converts points between world, viewport and screen space, and keeps one list of enabled cameras
 * from which Main() chooses. World-to-view conversions build a CameraView from the current pose on
 * each call, while the inverse ones work directly from HalfExtents() and the transform. Screen
 * conversions are viewport conversions scaled by PixelSize().
 */
#include "engine/Render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/World.h"
#include "engine/Render/CameraView.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  // Being local to the function, the list is built on first use, whatever the order of static
  // initialisation elsewhere.
  static std::vector<Camera*> s_Cameras;
  return s_Cameras;
}

void Unlist(Camera* i_Camera) {
  auto& cameras = EnabledCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), i_Camera), cameras.end());
}

constexpr Vector2Int k_FallbackPixelSize{540, 960};

}  // namespace

// Unlisting an absent camera does nothing, so this is harmless after OnDisable() and keeps a
// dangling pointer out of Main().
Camera::~Camera() { Unlist(this); }

void Camera::OnEnable() {
  // Keeps one entry per camera; enabling again moves it to the end of the order.
  Unlist(this);
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Unlist(this); }

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  const Scene* scene = world ? &world->GetScene() : nullptr;
  Camera* first = nullptr;
  for (Camera* camera : EnabledCameras()) {
    // Without a current world, scene is null and cameras of every scene qualify.
    if (scene && &camera->GetGameObject().GetScene() != scene) continue;  // another world's camera
    if (camera->GetGameObject().CompareTag(k_MainCameraTag)) return camera;
    if (!first) first = camera;
  }
  return first;
}

Vector2Int Camera::PixelSize() const {
  // Both sides must be positive here and below, so Aspect() never divides by zero.
  if (m_PixelSizeOverride.x > 0 && m_PixelSizeOverride.y > 0) return m_PixelSizeOverride;
  if (RenderSystem* render = RenderSystem::Current()) {
    const Vector2Int size = render->Device().OutputSize();
    if (size.x > 0 && size.y > 0) return size;
  }
  return k_FallbackPixelSize;
}

float Camera::Aspect() const {
  const Vector2Int size = PixelSize();
  return static_cast<float>(size.x) / static_cast<float>(size.y);
}

Vector2 Camera::HalfExtents() const {
  const float aspect = Aspect();
  // At 540x960 the aspect is 0.5625, so an orthographicSize of 5 gives (2.8125, 5). A perspective
  // field of view of 60 degrees gives about (0.325, 0.577), to be multiplied by distance.
  if (orthographic) return {orthographicSize * aspect, orthographicSize};
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  return {tanHalf * aspect, tanHalf};
}

Vector3 Camera::ViewToWorld(const Vector3& i_View) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * i_View;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& i_World) const {
  return CameraView(*this).WorldToViewportPoint(i_World);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& i_Viewport) const {
  // Maps 0..1 to -1..1, so 0.75 becomes 0.5 of the half extent.
  const Vector2 ndc = Vector2(i_Viewport) * 2.f - 1.f;
  Vector2 planar = ndc * HalfExtents();
  if (!orthographic) planar *= i_Viewport.z;
  return ViewToWorld({planar.x, planar.y, i_Viewport.z});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& i_World) const {
  return CameraView(*this).WorldToScreenPoint(i_World);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& i_Screen) const {
  const Vector2 size = PixelSize();
  return ViewportToWorldPoint({i_Screen.x / size.x, i_Screen.y / size.y, i_Screen.z});
}

Vector3 Camera::WorldToDevicePoint(const Vector3& i_World) const {
  return CameraView(*this).WorldToDevicePoint(i_World);
}

float Camera::WorldUnitsPerPixel(float i_Distance) const { return CameraView(*this).WorldUnitsPerPixel(i_Distance); }

Ray Camera::ViewportPointToRay(const Vector2& i_Viewport) const {
  const Vector3 origin = ViewportToWorldPoint({i_Viewport.x, i_Viewport.y, nearClipPlane});
  // Orthographic rays are parallel. Perspective rays fan out from the camera through the
  // near-plane point, which needs a non-zero nearClipPlane: at zero, both points coincide and
  // there is no direction to normalise.
  const Vector3 direction =
      orthographic ? GetTransform().Forward() : glm::normalize(origin - GetTransform().Position());
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector2& i_Screen) const {
  const Vector2 size = PixelSize();
  return ViewportPointToRay(i_Screen / size);
}

bool Camera::IsVisible(const Vector3& i_Min, const Vector3& i_Max) const {
  return CameraView(*this).IsVisible(i_Min, i_Max);
}

}  // namespace Engine
