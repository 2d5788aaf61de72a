#pragma once

#include <cstdint>

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"

namespace Popfall {

// Zoom kinds driven by pinching (flags).
enum class eCameraZoomType : std::uint8_t { None = 0, Dolly = 1, Ortho = 2, Perspective = 4 };

struct CameraZoomData {
  float Sensitivity = 1.f;
  Engine::Vector2 Limits{0.f, 0.f};  // lower, upper

  void Read(Engine::ConfigReader& i_Reader);
};

// The camera record of the game configuration.
struct CameraVariablesEditor {
  std::uint8_t ZoomType = 0;  // eCameraZoomType flags
  CameraZoomData ZoomDolly{1.f, {-5.f, 5.f}};
  CameraZoomData ZoomOrtho{1.f, {2.f, 5.f}};
  CameraZoomData ZoomPerspective{20.f, {25.f, 90.f}};
  float MergeMenuCameraHeightOffset = 3.f;
  float GameCameraHeightOffset = 3.f;
  float CameraLerpAmount = 0.2f;
  float CameraFastLerpAmount = 0.7f;
  bool FollowDartCenter = false;
  bool AllowOnlyDownwardMovement = false;
  // The camera's shake at a full-strength impact (world units; 0 turns it off) and how long it lasts.
  float ShakeAmplitude = 0.f;
  float ShakeSeconds = 0.35f;

  bool HasZoom(eCameraZoomType i_Type) const { return (ZoomType & static_cast<std::uint8_t>(i_Type)) != 0; }
  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace Popfall
