/*
 * Loads the camera tuning from its config record, field by field over the values already held. The
 * zoom kinds arrive as a list of names that is folded into one bit mask, while each zoom's
 * sensitivity and limits come from a nested child record.
 */
#include "game/Config/CameraVariablesEditor.h"

#include <string>
#include <vector>

#include "engine/Core/Log.h"

namespace Popfall {

namespace {

// ZoomType is a list of flag names: ["Dolly", "Ortho", "Perspective"].
void ReadZoomType(Engine::ConfigReader& i_Reader, std::uint8_t& io_Flags) {
  std::vector<std::string> names;
  // Without a ZoomType field the flags stay as they were. A present one replaces them, so an empty
  // list turns every zoom kind off.
  if (!i_Reader.Has("ZoomType")) return;
  i_Reader.Read("ZoomType", names);
  io_Flags = 0;
  for (const std::string& name : names) {
    if (name == "Dolly") {
      // Flags are OR-ed in, so order and repeats do not matter: Dolly with Perspective gives 1 | 4
      // = 5.
      io_Flags |= static_cast<std::uint8_t>(eCameraZoomType::Dolly);
    } else if (name == "Ortho") {
      io_Flags |= static_cast<std::uint8_t>(eCameraZoomType::Ortho);
    } else if (name == "Perspective") {
      io_Flags |= static_cast<std::uint8_t>(eCameraZoomType::Perspective);
    } else {
      Engine::Log::Warn("camera ZoomType: unknown zoom kind '{}' ignored", name);
    }
  }
}

void ReadZoom(Engine::ConfigReader& i_Reader, const char* i_Field, CameraZoomData& io_Zoom) {
  Engine::ConfigReader child = i_Reader.Child(i_Field);
  io_Zoom.Read(child);
}

}  // namespace

void CameraZoomData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("Sensitivity", Sensitivity);
  i_Reader.Read("Limits", Limits);
}

void CameraVariablesEditor::Read(Engine::ConfigReader& i_Reader) {
  ReadZoomType(i_Reader, ZoomType);
  ReadZoom(i_Reader, "ZoomDolly", ZoomDolly);
  ReadZoom(i_Reader, "ZoomOrtho", ZoomOrtho);
  ReadZoom(i_Reader, "ZoomPerspective", ZoomPerspective);
  i_Reader.Read("MergeMenuCameraHeightOffset", MergeMenuCameraHeightOffset);
  i_Reader.Read("GameCameraHeightOffset", GameCameraHeightOffset);
  i_Reader.Read("CameraLerpAmount", CameraLerpAmount);
  i_Reader.Read("CameraFastLerpAmount", CameraFastLerpAmount);
  i_Reader.Read("FollowDartCenter", FollowDartCenter);
  i_Reader.Read("AllowOnlyDownwardMovement", AllowOnlyDownwardMovement);
  i_Reader.Read("ShakeAmplitude", ShakeAmplitude);
  i_Reader.Read("ShakeSeconds", ShakeSeconds);
}

}  // namespace Popfall
