#pragma once

#include <string>

#include "engine/Render/Renderer.h"
#include "engine/Render/TextRenderer.h"

namespace Engine {

enum class TextAlignment : std::uint8_t { eLeft, eCenter, eRight };

// Text standing in the object's local x-y plane, centred vertically on the object and aligned
// horizontally by `alignment`. fontSize is the font's pixel size expressed in world units; the
// text is rasterised at the pixel size it covers on screen (clamped), so it stays sharp.
class WorldText : public Renderer {
 public:
  static constexpr int k_MinPixelSize = 6;
  static constexpr int k_MaxPixelSize = 256;

  std::string text;
  float fontSize = 1.f;
  FontStyle style = FontStyle::eNormal;
  TextAlignment alignment = TextAlignment::eCenter;

  // Size of the text in world units before the transform's scale (0 without a font).
  Vector2 LocalSize() const;

  bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const override;
  void Draw(RenderContext& i_Context) override;

 private:
  static constexpr int k_MeasurePixelSize = 64;
  bool Corners(const Vector2& i_Size, Vector3 (&o_Corners)[4]) const;

  mutable std::string m_MeasuredText;  // what m_MeasuredSize belongs to
  mutable FontStyle m_MeasuredStyle = FontStyle::eNormal;
  mutable Vector2Int m_MeasuredSize{-1};
};

}  // namespace Engine
