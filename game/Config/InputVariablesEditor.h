#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"

namespace Popfall {

struct JoystickVariables {
  bool IsShowVisuals = false;
  bool IsStatic = false;  // the base stays where the press began
  bool IsResetDirection = false;
  float Radius = 120.f;
  float HandleRadiusMultiplier = 0.25f;

  void Read(Engine::ConfigReader& i_Reader);
};

// The input record of the game configuration.
struct InputVariablesEditor {
  Engine::Vector2 DragSensitivity{1.f, 1.f};
  bool IsUseJoystick = false;
  JoystickVariables Joystick;
  bool CalculateMultiTouch = false;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace Popfall
