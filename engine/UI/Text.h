#pragma once

#include <string>
#include <vector>

#include "engine/Render/TextRenderer.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RichText.h"

namespace Engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// UTF-8 text in the rect, drawn through the TextRenderer at the pixel size it shows at.
class Text : public Graphic {
 public:
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool richText = true;
  bool wrap = true;      // a text without tags wraps at the rect width
  bool bestFit = false;  // shrink (down to minSize) until it fits the rect
  int minSize = 10;
  // A dark edge round the glyphs so the text reads on any background: canvas units (at least a
  // pixel when above 0); 0 draws none.
  float outlineWidth = 0.f;
  Color outlineColor = Color::Black();

  Text() { raycastTarget = false; }

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string i_Text);
  const std::vector<TextRun>& Runs() const { return m_Runs; }

  void Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) override;

 private:
  struct Line {
    std::size_t firstRun, endRun;
    float width, height;  // pixels
  };
  // Lays the runs out at a font pixel size; returns the block size in pixels.
  Vector2 Layout(UIDrawContext& io_Context, int i_PixelSize, int i_WrapPixels);
  int RunPixelSize(const TextRun& i_Run, int i_PixelSize) const;
  void ColorRuns(const Color& i_Base, float i_Alpha);
  TextOutline RunOutline(std::size_t i_Run) const;
  // Draws run i_Run with its bottom-left corner at i_At (local units).
  void DrawRun(UIDrawContext& io_Context, const RectNode& i_Node, std::size_t i_Run, Vector2 i_At,
               int i_PixelSize, int i_WrapPixels);

  std::string m_Text;
  std::vector<TextRun> m_Runs;
  std::vector<Line> m_Lines;        // scratch, reused each draw
  std::vector<Vector2> m_RunSizes;  // scratch, pixels
  std::vector<Color> m_RunColors;   // scratch
  float m_PixelsPerUnit = 1.f;
  int m_OutlinePixels = 0;
};

}  // namespace Engine
