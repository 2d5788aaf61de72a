#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Render/FontFile.h"
#include "engine/Render/RenderDevice.h"

struct SDL_Surface;

namespace Engine {

enum class FontStyle : std::uint8_t { eNormal = 0, eBold = 1 };

// A dark edge round the glyphs, so that text reads on any background. An outlined string is
// rasterised with its glyphs in `fill` over the edge in `color`, and is drawn untinted (alpha only).
struct TextOutline {
  int width = 0;  // pixels on every side; 0 is plain text
  Color color = Color::Black();
  Color fill = Color::White();  // its alpha is the draw's
};

// A rasterised string: white glyphs on transparent, tinted by the vertex colour when drawn; an
// outlined one is larger by the outline on every side, the glyphs offset by it.
struct TextTexture {
  TextureId texture = 0;  // 0 when nothing could be drawn (missing font, empty text)
  Vector2Int size{0};     // pixels
};

// UTF-8 text through SDL2_ttf with a CJK-capable font. Rendered strings are cached as device
// textures keyed by text, pixel size, style, wrap width and outline; the least recently used are
// evicted. The font file is mapped once and every face is made from its bytes.
class TextRenderer {
 public:
  static constexpr std::size_t k_DefaultCacheCapacity = 256;

  explicit TextRenderer(RenderDevice& i_Device, std::size_t i_CacheCapacity = k_DefaultCacheCapacity);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The font file: the override when set, else env POPFALL_FONT, else the first standard path
  // that exists. Empty when none is found.
  static void SetFontPath(std::string i_Path);
  static std::string FindFontPath();

  // False (after one log line) when no font could be opened; then nothing is drawn.
  bool HasFont();

  // i_WrapWidth > 0 wraps the glyphs' lines at that many pixels; '\n' always breaks a line.
  // The returned texture stays valid until evicted: use it within the frame.
  TextTexture Render(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style = FontStyle::eNormal,
                     int i_WrapWidth = 0, const TextOutline& i_Outline = {});
  // Size in pixels of the rendered plain string (single line ignores wrap), without rasterising.
  Vector2Int Measure(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style = FontStyle::eNormal);
  int LineHeight(int i_PixelSize);
  // Rasterise to RGBA8 without touching the device or the cache.
  bool Rasterize(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style, int i_WrapWidth,
                 const TextOutline& i_Outline, std::vector<std::uint8_t>& o_Rgba, Vector2Int& o_Size);

  void ClearCache();
  std::size_t CachedCount() const { return m_Lru.size(); }
  RenderDevice& Device() const { return m_Device; }

 private:
  struct Face;
  bool OpenFace(Face& o_Face, FontStyle i_Style, int i_PixelSize);
  TTF_Font* FontFor(int i_PixelSize, FontStyle i_Style);
  SDL_Surface* RenderOutlined(TTF_Font* i_Font, const TextOutline& i_Outline, int i_WrapWidth);
  void BuildKey(std::string_view i_Utf8, int i_PixelSize, FontStyle i_Style, int i_WrapWidth,
                const TextOutline& i_Outline);

  struct CacheEntry {
    std::string key;
    TextTexture text;
  };

  RenderDevice& m_Device;
  std::size_t m_Capacity;
  std::string m_FontPath;
  std::optional<FontFile> m_FontFile;
  bool m_FontChecked = false;
  bool m_FontOk = false;
  // One face per style, set to the size asked for: a face of the font a size would hold its
  // tables and glyph cache again for every size the texts use (megabytes for a CJK font).
  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
  };
  std::array<Face, 2> m_Faces{};  // normal, bold
  // Sizes measured, so that texts laid out every frame do not switch the faces' sizes (each
  // switch drops the face's glyph cache); cleared when it grows past a bound.
  std::unordered_map<std::string, Vector2Int> m_Measures;
  std::unordered_map<int, int> m_LineHeights;  // by pixel size
  std::list<CacheEntry> m_Lru;                 // most recent first
  std::unordered_map<std::string_view, std::list<CacheEntry>::iterator> m_Index;
  std::string m_Key;  // reused lookup key
  std::string m_TextScratch;
  std::vector<std::uint8_t> m_Pixels;
};

}  // namespace Engine
