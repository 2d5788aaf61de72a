#include "engine/Render/RenderDevice.h"

#include "engine/Render/internal/SdlRenderDevice.h"

namespace Engine {

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(Vector2Int i_Size) {
  return SdlRenderDevice::CreateWindowed(i_Size);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(Vector2Int i_Size) {
  return SdlRenderDevice::CreateOffscreen(i_Size);
}

}  // namespace Engine
