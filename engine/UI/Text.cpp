/*
 * Lays out and draws a text's runs inside its rect, working in device pixels for sizes and in
 * local units for positions. SetText parses the runs; Draw then fixes the pixel scale, outline and
 * run colours, has Layout fill the lines and run sizes, and passes each run with text to DrawRun.
 * These results are kept in members, so Draw must set the scale, outline and colours before
 * Layout, and Layout must finish before DrawRun.
 */
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/internal/UIDrawContext.h"

namespace Engine {

namespace {

constexpr int k_MaxPixelSize = 512;

// 0 left/bottom, 0.5 centre, 1 right/top.
Vector2 AlignmentFactors(TextAnchor i_Anchor) {
  // Relies on TextAnchor listing its values row by row from the top, three to a row: MiddleRight
  // is 5, giving x = 2 * 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5.
  const int index = static_cast<int>(i_Anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.f - static_cast<float>(index / 3) * 0.5f};
}

FontStyle StyleOf(bool i_Bold) { return i_Bold ? FontStyle::eBold : FontStyle::eNormal; }

// The glyphs' size in a render: an outlined one is larger by the outline on every side.
Vector2Int GlyphSize(const TextTexture& i_Texture, int i_Outline) {
  return i_Texture.texture ? i_Texture.size - Vector2Int(2 * i_Outline) : Vector2Int(0);
}

}  // namespace

void Text::SetText(std::string i_Text) {
  // An empty text has no runs, so it is parsed again each time. The runs reflect the value
  // richText has when they are parsed; changing it later does not split them anew.
  if (i_Text == m_Text && !m_Runs.empty()) return;
  m_Text = std::move(i_Text);
  RichText::Parse(m_Text, richText, m_Runs);
}

// A size tag is in the units of fontSize, so it scales by the same ratio: with fontSize 14 drawn
// at 21 pixels, a tag of 28 gives 42. This also makes tagged runs shrink along with the rest under
// best fit. A fontSize of 0 or less skips the division.
int Text::RunPixelSize(const TextRun& i_Run, int i_PixelSize) const {
  if (!i_Run.size || fontSize <= 0) return i_PixelSize;
  const float scaled =
      static_cast<float>(*i_Run.size) * static_cast<float>(i_PixelSize) / static_cast<float>(fontSize);
  return std::clamp(static_cast<int>(std::lround(scaled)), 1, k_MaxPixelSize);
}

// A tag's colour replaces the base, so the tint, the text's own alpha and the group alpha are
// applied to it here. Must run before Layout and DrawRun, which read these colours through
// RunOutline.
void Text::ColorRuns(const Color& i_Base, float i_Alpha) {
  m_RunColors.resize(m_Runs.size());
  for (std::size_t i = 0; i < m_Runs.size(); ++i) {
    m_RunColors[i] = i_Base;
    if (m_Runs[i].color) {
      m_RunColors[i] = *m_Runs[i].color * TintColor();
      m_RunColors[i].a *= color.a * i_Alpha;
    }
  }
}

TextOutline Text::RunOutline(std::size_t i_Run) const {
  return TextOutline{m_OutlinePixels, outlineColor, m_RunColors[i_Run]};
}

Vector2 Text::Layout(UIDrawContext& io_Context, int i_PixelSize, int i_WrapPixels) {
  TextRenderer& renderer = *io_Context.Text();
  m_Lines.clear();
  m_RunSizes.resize(m_Runs.size());
  Vector2 block{0.f};
  Line line{0, 0, 0.f, 0.f};
  // Ends the line before run i_End and opens the next one there. The block is as wide as its
  // widest line and as tall as all lines together: lines of 50 x 20 and 40 x 30 make 50 x 50.
  auto closeLine = [&](std::size_t i_End) {
    line.endRun = i_End;
    block.x = std::max(block.x, line.width);
    block.y += line.height;
    m_Lines.push_back(line);
    line = Line{i_End, i_End, 0.f, 0.f};
  };
  for (std::size_t i = 0; i < m_Runs.size(); ++i) {
    const TextRun& run = m_Runs[i];
    if (run.lineBreak && i > 0) closeLine(i);
    const int pixels = RunPixelSize(run, i_PixelSize);
    const FontStyle style = StyleOf(bold || run.bold);
    // An empty run keeps the line height, so a blank line still takes up space.
    Vector2Int size{0, renderer.LineHeight(pixels)};
    // Wrapping needs a real render to learn the size, as Measure takes no wrap width. The outline
    // is taken off again so that it does not affect the layout.
    if (!run.text.empty())
      size = i_WrapPixels > 0
                 ? GlyphSize(renderer.Render(run.text, pixels, style, i_WrapPixels, RunOutline(i)),
                             m_OutlinePixels)
                 : renderer.Measure(run.text, pixels, style);
    m_RunSizes[i] = Vector2{static_cast<float>(size.x), static_cast<float>(size.y)};
    line.width += m_RunSizes[i].x;
    line.height = std::max(line.height, m_RunSizes[i].y);
  }
  closeLine(m_Runs.size());
  return block;
}

void Text::Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) {
  if (m_Runs.empty() || !io_Context.Text() || !io_Context.Text()->HasFont()) return;
  const Color base = DrawColor(i_Alpha);
  if (base.a <= 0.f) return;
  const Rect& rect = i_Node.rect;
  m_PixelsPerUnit = io_Context.PixelsPerUnit(i_Node, rect.Center());
  // The scale is a divisor further down, so a text shrunk to almost nothing stops here.
  if (m_PixelsPerUnit <= 1e-4f) return;
  const Vector2 rectPixels = rect.Size() * m_PixelsPerUnit;
  m_OutlinePixels =
      outlineWidth > 0.f ? std::max(1, static_cast<int>(std::lround(outlineWidth * m_PixelsPerUnit))) : 0;
  ColorRuns(base, i_Alpha);

  // A text without tags and line breaks can wrap; mixed runs only break at '\n'.
  const bool canWrap = wrap && m_Runs.size() == 1;
  // 0 turns wrapping off in Layout and DrawRun. A text wholly inside one pair of tags, such as
  // "<b>abc</b>", is also a single run and can wrap.
  const int wrapPixels = canWrap ? std::max(1, static_cast<int>(rectPixels.x)) : 0;
  int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * m_PixelsPerUnit)), 1,
                             k_MaxPixelSize);
  Vector2 block = Layout(io_Context, pixelSize, wrapPixels);
  if (bestFit) {
    const int minPixels =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(minSize) * m_PixelsPerUnit)));
    // Each step cuts about a tenth, rounded down: 40, 36, 32, 28. It strictly falls until it
    // reaches minPixels, so the loop ends, even if the text still does not fit. Lines and run
    // sizes are those of the last Layout, which matches the final pixelSize.
    while ((block.x > rectPixels.x || block.y > rectPixels.y) && pixelSize > minPixels) {
      pixelSize = std::max(minPixels, pixelSize * 9 / 10);
      block = Layout(io_Context, pixelSize, wrapPixels);
    }
  }

  // The factors share out the space left over: in a rect 100 high starting at 0, a block 40 high
  // has its top at 100, 70 or 40 for upper, middle or lower.
  const Vector2 align = AlignmentFactors(alignment);
  const float unit = 1.f / m_PixelsPerUnit;
  // Top edge of the block in local units.
  float top = rect.YMin() + (rect.height - block.y * unit) * align.y + block.y * unit;
  for (const Line& line : m_Lines) {
    // Each line is aligned by its own width, not the block's.
    float x = rect.XMin() + (rect.width - line.width * unit) * align.x;
    // Runs of one line share its baseline area: smaller runs sit at the bottom.
    const float bottom = top - line.height * unit;
    for (std::size_t i = line.firstRun; i < line.endRun; ++i) {
      if (!m_Runs[i].text.empty())
        DrawRun(io_Context, i_Node, i, Vector2{x, bottom}, RunPixelSize(m_Runs[i], pixelSize), wrapPixels);
      x += m_RunSizes[i].x * unit;
    }
    top -= line.height * unit;
  }
}

void Text::DrawRun(UIDrawContext& io_Context, const RectNode& i_Node, std::size_t i_Run, Vector2 i_At,
                   int i_PixelSize, int i_WrapPixels) {
  const TextRun& run = m_Runs[i_Run];
  // Takes the same text, size, style, wrap width and outline as the layout did, so the texture
  // fits the space reserved for it.
  const TextTexture texture = io_Context.Text()->Render(run.text, i_PixelSize, StyleOf(bold || run.bold),
                                                        i_WrapPixels, RunOutline(i_Run));
  if (!texture.texture) return;
  // An outlined texture holds its colours: only the alpha is the draw's. Its edge hangs over the
  // run's box.
  const Color& runColor = m_RunColors[i_Run];
  const Color drawColor = m_OutlinePixels > 0 ? Color::White().WithAlpha(runColor.a) : runColor;
  const float unit = 1.f / m_PixelsPerUnit;
  // Moves the quad left and down so the glyphs, not the outline, start at i_At: 2 outline pixels
  // at 2 pixels per unit shift it by 1 unit.
  const float edge = static_cast<float>(m_OutlinePixels) * unit;
  const Vector2 drawn = Vector2{texture.size} * unit;
  io_Context.DrawQuad(i_Node, Rect{i_At.x - edge, i_At.y - edge, drawn.x, drawn.y}, Rect{0.f, 0.f, 1.f, 1.f},
                      drawColor, texture.texture);
}

}  // namespace Engine
