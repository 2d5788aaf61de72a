#include "sdk/Config/RateUsEditor.h"

namespace BrindleSDKSlim {

// "RateUsPopupMode" is the mode's number: 1 at level load, 2 at level complete.
void RateUsEditor::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("RateUsLevels", RateUsLevels);
  int mode = static_cast<int>(RateUsPopupMode);
  i_Reader.ReadInRange("RateUsPopupMode", mode, static_cast<int>(ePopupMode::LevelLoad),
                       static_cast<int>(ePopupMode::LevelComplete));
  RateUsPopupMode = static_cast<ePopupMode>(mode);
}

}  // namespace BrindleSDKSlim
