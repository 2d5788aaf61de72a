/*
 * Reads the input tuning over the defaults in the structs, with the joystick's settings taken from
 * a nested child record.
 */
#include "game/Config/InputVariablesEditor.h"

namespace Popfall {

void JoystickVariables::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsShowVisuals", IsShowVisuals);
  i_Reader.Read("IsStatic", IsStatic);
  i_Reader.Read("IsResetDirection", IsResetDirection);
  i_Reader.Read("Radius", Radius);
  i_Reader.Read("HandleRadiusMultiplier", HandleRadiusMultiplier);
}

void InputVariablesEditor::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("DragSensitivity", DragSensitivity);
  i_Reader.Read("IsUseJoystick", IsUseJoystick);
  // Read takes a non-const reference, so the child reader is held in a local first.
  Engine::ConfigReader joystick = i_Reader.Child("Joystick");
  Joystick.Read(joystick);
  i_Reader.Read("CalculateMultiTouch", CalculateMultiTouch);
}

}  // namespace Popfall
