/*
 * Keeps the two image objects opposite, activating one as it deactivates the other; either may be
 * unset.
 */
#include "sdk/Menus/Buttons/ImageToggle.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"

namespace BrindleSDKSlim {

void ImageToggle::Set(bool i_State) {
  m_State = i_State;
  if (OnImage) OnImage->GetGameObject().SetActive(i_State);
  if (OffImage) OffImage->GetGameObject().SetActive(!i_State);
}

}  // namespace BrindleSDKSlim
