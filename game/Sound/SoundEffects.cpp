/*
 * Looks a clip up by name in the sound library and passes it to the sound manager.
 */
#include "game/Sound/SoundEffects.h"

#include "game/Sound/SoundLibrary.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace Popfall {

void SoundEffects::Play(std::string_view i_ClipName, float i_VolumeScale) {
  // Leaving here keeps an empty name from reaching the library, which would log it as missing.
  if (i_ClipName.empty()) return;
  if (SoundLibrary::Clip clip = SoundLibrary::Instance().Find(i_ClipName))
    BrindleSDKSlim::SoundManagerBase::Instance().PlaySFX(std::move(clip), i_VolumeScale);
}

}  // namespace Popfall
