/*
 * Turns UTF-8 strings into RGBA pixels with SDL_ttf and keeps the results as device textures.
 * Render looks its key up in the cache first; on a miss the string goes through Rasterize, then
 * CreateTexture, then to the front of the LRU list. Measure and LineHeight answer layout questions
 * from their own maps and leave the textures alone. All of them get their face through FontFor,
 * which relies on HasFont having found and opened the font once. The two faces, the key and the
 * scratch text are shared by these methods, so each call sets them up again before use.
 */
#include "engine/Render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Core/Log.h"

namespace Engine {
namespace {

// Tried in order, so the first path that exists wins.
constexpr std::array k_StandardFontPaths = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/TTF/wqy-microhei.ttc",
    "/usr/local/share/fonts/wqy-microhei.ttc",
    "/system/fonts/wqy-microhei.ttc",
};

// One path for the whole process, built on first use, so it can be set before any renderer exists.
std::string& FontOverride() {
  static std::string s_Path;
  return s_Path;
}

constexpr int k_MaxPixelSize = 1024;
constexpr int k_FirstFaceSize = 16;
constexpr std::size_t k_MaxMeasures = 4096;

// Channels are clamped before rounding: 0.5 gives 128, and 1.2 gives 255 instead of wrapping round
// in the byte. Alpha comes separately, so a caller can ignore the colour's own.
SDL_Color ToSdl(const Color& i_Color, float i_Alpha) {
  auto byte = [](float i_V) { return static_cast<Uint8>(std::lround(std::clamp(i_V, 0.f, 1.f) * 255.f)); };
  return SDL_Color{byte(i_Color.r), byte(i_Color.g), byte(i_Color.b), byte(i_Alpha)};
}

// A negative width must become 0 here: cast to Uint32 it would turn into a huge one. With 0 the
// lines break at '\n' alone.
SDL_Surface* RenderLines(TTF_Font* i_Font, const std::string& i_Text, SDL_Color i_Color, int i_WrapWidth) {
  return TTF_RenderUTF8_Blended_Wrapped(i_Font, i_Text.c_str(), i_Color,
                                        i_WrapWidth > 0 ? static_cast<Uint32>(i_WrapWidth) : 0);
}

}  // namespace

// A renderer that has already checked its font keeps the one it has; the new path reaches those
// that check later.
void TextRenderer::SetFontPath(std::string i_Path) { FontOverride() = std::move(i_Path); }

// The override and the environment path are returned without a look at the disk, so a wrong one
// fails later, in HasFont, and does not fall back to the standard paths.
std::string TextRenderer::FindFontPath() {
  if (!FontOverride().empty()) return FontOverride();
  if (const char* env = std::getenv("POPFALL_FONT"); env && *env) return env;
  std::error_code ec;
  for (const char* path : k_StandardFontPaths)
    if (std::filesystem::exists(path, ec)) return path;
  return {};
}

// The capacity is at least 1: with 0 the eviction loop in Render would take the back of an empty
// list.
TextRenderer::TextRenderer(RenderDevice& i_Device, std::size_t i_CacheCapacity)
    : m_Device(i_Device), m_Capacity(i_CacheCapacity == 0 ? 1 : i_CacheCapacity) {
  if (TTF_Init() != 0) Log::Warn("text: cannot start SDL_ttf: {}", TTF_GetError());
}

// The order matters: textures go while the device is still there, and faces are closed before
// SDL_ttf shuts down and before the font file they were made from is destroyed with the members.
TextRenderer::~TextRenderer() {
  ClearCache();
  for (Face& face : m_Faces)
    if (face.font) TTF_CloseFont(face.font);
  TTF_Quit();
}

bool TextRenderer::HasFont() {
  // Marked before trying, so a failure is final for this renderer and the disk is not searched
  // again for every text.
  if (!m_FontChecked) {
    m_FontChecked = true;
    m_FontPath = FindFontPath();
    if (!m_FontPath.empty()) m_FontFile.emplace(m_FontPath);
    // The plain face, opened at a common size, is the check that the file is a font.
    m_FontOk = m_FontFile && OpenFace(m_Faces[0], FontStyle::eNormal, k_FirstFaceSize);
    // Once per process and path: every text renderer of the run would say the same.
    static std::set<std::string> s_Reported;
    if (!m_FontOk && s_Reported.insert(m_FontPath).second)
      Log::Warn("text: no usable font (path '{}'; set POPFALL_FONT); text is not drawn", m_FontPath);
  }
  return m_FontOk;
}

// Needs m_FontFile to hold a file, which HasFont sees to. The style is set once here, as each face
// keeps its own.
bool TextRenderer::OpenFace(Face& o_Face, FontStyle i_Style, int i_PixelSize) {
  o_Face.font = m_FontFile->OpenFace(i_PixelSize);
  if (!o_Face.font) return false;
  TTF_SetFontStyle(o_Face.font, i_Style == FontStyle::eBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  o_Face.pixelSize = i_PixelSize;
  return true;
}

// Gives the style's shared face at the wanted size, or null for sizes outside 1..1024. The
// pointer's size holds until the next call for that style, so use it before asking for another.
TTF_Font* TextRenderer::FontFor(int i_PixelSize, FontStyle i_Style) {
  if (!HasFont() || i_PixelSize <= 0 || i_PixelSize > k_MaxPixelSize) return nullptr;
  Face& face = m_Faces[i_Style == FontStyle::eBold ? 1 : 0];
  if (!face.font && !OpenFace(face, i_Style, i_PixelSize)) {
    Log::Warn("text: cannot open '{}' at {} px: {}", m_FontPath, i_PixelSize, TTF_GetError());
    return nullptr;
  }
  if (face.pixelSize != i_PixelSize) {
    if (TTF_SetFontSize(face.font, i_PixelSize) != 0) {
      Log::Warn("text: cannot size '{}' at {} px: {}", m_FontPath, i_PixelSize, TTF_GetError());
      return nullptr;
    }
    // Recorded after the resize succeeds, so a failed one is tried again at the next call.
    face.pixelSize = i_PixelSize;
  }
  return face.font;
}

// Renders the string in m_TextScratch twice, plain and outlined, and lays the plain glyphs over
// the edge. The caller fills the scratch first and frees the surface returned.
SDL_Surface* TextRenderer::RenderOutlined(TTF_Font* i_Font, const TextOutline& i_Outline, int i_WrapWidth) {
  const int width = i_Outline.width;
  SDL_Surface* glyphs = RenderLines(i_Font, m_TextScratch, ToSdl(i_Outline.fill, 1.f), i_WrapWidth);
  if (!glyphs) return nullptr;
  // The face is shared with plain text: it is outlined for this one pass only. Outlined lines are
  // wider by the outline on each side, so they wrap where the glyphs do.
  TTF_SetFontOutline(i_Font, width);
  SDL_Surface* edge = RenderLines(i_Font, m_TextScratch, ToSdl(i_Outline.color, i_Outline.color.a),
                                  i_WrapWidth > 0 ? i_WrapWidth + 2 * width : 0);
  TTF_SetFontOutline(i_Font, 0);
  // Glyphs of 100x20 with an outline of 2 give a 104x24 surface, and the glyphs land at (2, 2).
  SDL_Surface* out = edge ? SDL_CreateRGBSurfaceWithFormat(0, glyphs->w + 2 * width, glyphs->h + 2 * width,
                                                           32, SDL_PIXELFORMAT_RGBA32)
                          : nullptr;
  if (out) {
    // The edge is copied with its alpha as it is; blending it onto the transparent surface would
    // darken its soft pixels. The glyphs are then blended so the edge shows through theirs.
    SDL_SetSurfaceBlendMode(edge, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(edge, nullptr, out, nullptr);
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_Rect at{width, width, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, out, &at);
  }
  SDL_FreeSurface(edge);
  SDL_FreeSurface(glyphs);
  return out;
}

bool TextRenderer::Rasterize(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style, int i_WrapWidth,
                             const TextOutline& i_Outline, std::vector<std::uint8_t>& o_Rgba,
                             Vector2Int& o_Size) {
  TTF_Font* font = FontFor(i_PixelSize, i_Style);
  if (!font || i_Utf8.empty()) return false;
  m_TextScratch.assign(i_Utf8);
  SDL_Surface* rendered = i_Outline.width > 0
                              ? RenderOutlined(font, i_Outline, i_WrapWidth)
                              : RenderLines(font, m_TextScratch, SDL_Color{255, 255, 255, 255}, i_WrapWidth);
  if (!rendered) {
    Log::Warn("text: cannot render '{}': {}", m_TextScratch, TTF_GetError());
    return false;
  }
  // RGBA32 puts the bytes in the order R, G, B, A on either endianness, whatever format the text
  // was rendered in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return false;
  o_Size = {rgba->w, rgba->h};
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  o_Rgba.resize(row * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be longer than its pixels; o_Rgba has no
  // padding, so 10 pixels take exactly 40 bytes a row.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(o_Rgba.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

void TextRenderer::BuildKey(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style, int i_WrapWidth,
                            const TextOutline& i_Outline) {
  // The numbers' bytes, not their digits: keys are built for every text drawn, every frame. A
  // plain render is one key whatever outline colours it was given.
  const bool outlined = i_Outline.width > 0;
  const int numbers[] = {i_PixelSize, static_cast<int>(i_Style), i_WrapWidth, outlined ? i_Outline.width : 0};
  const SDL_Color colors[] = {outlined ? ToSdl(i_Outline.color, i_Outline.color.a) : SDL_Color{},
                              outlined ? ToSdl(i_Outline.fill, 1.f) : SDL_Color{}};
  // The numbers and colours have a fixed length and come before the text, so no text can be
  // mistaken for part of them.
  m_Key.assign(reinterpret_cast<const char*>(numbers), sizeof numbers);
  m_Key.append(reinterpret_cast<const char*>(colors), sizeof colors);
  m_Key.append(i_Utf8);
}

TextTexture TextRenderer::Render(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style, int i_WrapWidth,
                                 const TextOutline& i_Outline) {
  if (i_Utf8.empty() || !HasFont()) return {};
  BuildKey(i_Utf8, i_PixelSize, i_Style, i_WrapWidth, i_Outline);
  if (auto it = m_Index.find(m_Key); it != m_Index.end()) {
    // Splicing moves the list node without copying it, so the iterator and the key view held in
    // m_Index stay valid.
    m_Lru.splice(m_Lru.begin(), m_Lru, it->second);
    return it->second->text;
  }
  Vector2Int size{0};
  // A failure is not cached, so the same string is tried again at the next call.
  if (!Rasterize(i_Utf8, i_PixelSize, i_Style, i_WrapWidth, i_Outline, m_Pixels, size)) return {};
  const TextTexture text{m_Device.CreateTexture(size, m_Pixels), size};
  if (text.texture == 0) return {};
  while (m_Lru.size() >= m_Capacity) {
    m_Device.DestroyTexture(m_Lru.back().text.texture);
    // The index key is a view of the entry's string, so it is erased before the entry is popped.
    m_Index.erase(m_Lru.back().key);
    m_Lru.pop_back();
  }
  m_Lru.push_front(CacheEntry{m_Key, text});
  // The index must view the string inside the list node, which stays put; m_Key is overwritten by
  // the next lookup.
  m_Index.emplace(m_Lru.front().key, m_Lru.begin());
  return text;
}

Vector2Int TextRenderer::Measure(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style) {
  if (i_Utf8.empty() || !HasFont()) return {0, 0};
  BuildKey(i_Utf8, i_PixelSize, i_Style, -1, {});
  if (auto it = m_Measures.find(m_Key); it != m_Measures.end()) return it->second;
  TTF_Font* font = FontFor(i_PixelSize, i_Style);
  if (!font) return {0, 0};
  Vector2Int size{0, 0};
  int lines = 0;
  std::size_t start = 0;
  // The <= counts the empty line after a final '\n': "a\n" runs twice and gives two lines.
  while (start <= i_Utf8.size()) {
    const std::size_t end = std::min(i_Utf8.find('\n', start), i_Utf8.size());
    m_TextScratch.assign(i_Utf8.substr(start, end - start));
    int w = 0, h = 0;
    if (!m_TextScratch.empty() && TTF_SizeUTF8(font, m_TextScratch.c_str(), &w, &h) == 0)
      size.x = std::max(size.x, w);
    ++lines;
    start = end + 1;
  }
  // The last line adds its full height, the others their line spacing: three lines of height 20
  // and skip 24 give 20 + 2 * 24 = 68.
  size.y = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
  if (m_Measures.size() >= k_MaxMeasures) m_Measures.clear();
  BuildKey(i_Utf8, i_PixelSize, i_Style, -1, {});  // the scratch text was reused meanwhile
  m_Measures.emplace(m_Key, size);
  return size;
}

// Remembered by size, so repeated layout does not resize the plain face. The 0 returned without a
// font is not stored.
int TextRenderer::LineHeight(int i_PixelSize) {
  if (auto it = m_LineHeights.find(i_PixelSize); it != m_LineHeights.end()) return it->second;
  TTF_Font* font = FontFor(i_PixelSize, FontStyle::eNormal);
  if (!font) return 0;
  const int height = TTF_FontLineSkip(font);
  m_LineHeights.emplace(i_PixelSize, height);
  return height;
}

void TextRenderer::ClearCache() {
  for (auto& entry : m_Lru) m_Device.DestroyTexture(entry.text.texture);
  // Cleared before the list, since its keys point into the list's entries. Measured sizes stay:
  // they do not depend on textures.
  m_Index.clear();
  m_Lru.clear();
}

}  // namespace Engine
