/*
 * Passes a vibration request to the current world's platform services, or drops it with a warning
 * when there are none.
 */
#include "engine/Platform/Haptics.h"

#include "engine/Core/Log.h"
#include "engine/Platform/PlatformServices.h"

namespace Engine {

void Haptics::Play(int i_DurationMs, float i_Strength, std::string_view i_Kind) {
  if (PlatformServices* services = PlatformServices::Current()) {
    services->PlayHaptic(i_DurationMs, i_Strength, i_Kind);
  } else {
    Log::Warn("haptic: this world has no platform services; skipped");
  }
}

}  // namespace Engine
