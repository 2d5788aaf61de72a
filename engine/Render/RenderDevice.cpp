/*
 * Creates the SDL devices behind the RenderDevice interface; a failed creation comes back as null,
 * so the offscreen option is set only on a device that exists.
 */
#include "engine/Render/RenderDevice.h"

#include "engine/Render/internal/SdlRenderDevice.h"

namespace Engine {

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(Vector2Int i_Size) {
  return SdlRenderDevice::CreateWindowed(i_Size);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(Vector2Int i_Size, bool i_PixelsOnlyWhenRead) {
  auto device = SdlRenderDevice::CreateOffscreen(i_Size);
  if (device) device->SetPixelsOnlyWhenRead(i_PixelsOnlyWhenRead);
  return device;
}

}  // namespace Engine
