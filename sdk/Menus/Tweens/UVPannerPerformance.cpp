#include "sdk/Menus/Tweens/UVPannerPerformance.h"

#include "engine/Core/Time.h"

namespace BrindleSDKSlim {

void UVPannerPerformance::Update() {
  if (!Material) return;
  // Each frame shows the offset reached by the end of the one before; the first shows (0, 0).
  Material->SetTextureOffset(TextureName, m_TextureOffset);
  m_TextureOffset += AnimationDir * AnimationSpeed * Engine::Time::DeltaTime();
}

}  // namespace BrindleSDKSlim
