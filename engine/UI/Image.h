#pragma once

#include <string>

#include "engine/Render/RenderDevice.h"
#include "engine/UI/Graphic.h"

namespace Engine {

// A sprite (an image file) or a plain colour filling the rect, optionally partly filled.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  using FillOrigin = int;

  std::string sprite;  // asset path; empty draws a plain colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1.f;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) override;

  // The drawn area inside i_Rect for a texture of i_TextureSize (aspect kept when asked).
  Rect DrawRect(const Rect& i_Rect, Vector2Int i_TextureSize) const;

 private:
  void DrawRadial(UIDrawContext& io_Context, const RectNode& i_Node, const Rect& i_Area, const Color& i_Color,
                  TextureId i_Texture);
};

}  // namespace Engine
