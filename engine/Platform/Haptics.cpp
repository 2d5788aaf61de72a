#include "engine/Platform/Haptics.h"

#include "engine/Core/Log.h"
#include "engine/Platform/PlatformServices.h"

namespace Engine {

void Haptics::Play(int i_DurationMs, float i_Strength) {
  if (PlatformServices* services = PlatformServices::Current()) {
    services->PlayHaptic(i_DurationMs, i_Strength);
  } else {
    Log::Warn("haptic: this world has no platform services; skipped");
  }
}

}  // namespace Engine
