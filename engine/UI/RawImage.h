#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Render/RenderDevice.h"
#include "engine/UI/Graphic.h"

namespace Engine {

// Pixels handed over at run time (a video frame), drawn stretched over the rect. The texture is
// made again at the first draw after the pixels change.
class RawImage : public Graphic {
 public:
  ~RawImage() override;

  // RGBA, 4 bytes a pixel, rows top to bottom.
  void SetPixels(Vector2Int i_Size, std::vector<std::uint8_t> i_Rgba);
  Vector2Int PixelSize() const { return m_Size; }
  const std::vector<std::uint8_t>& Pixels() const { return m_Rgba; }

  void Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) override;

 private:
  std::vector<std::uint8_t> m_Rgba;
  Vector2Int m_Size{0, 0};
  bool m_Changed = false;
  RenderDevice* m_Device = nullptr;  // the device that holds m_Texture
  TextureId m_Texture = 0;
};

}  // namespace Engine
