/*
 * Loads images through SDL_image, with a separate path for SVG. An SVG is read whole, given a size
 * (requested or declared), checked against the limits, then looked up in the cache, and rasterised
 * only on a miss. Other formats go straight to IMG_Load, without the size checks or the cache.
 * Failures on both paths end in ReportOnce() and a null surface.
 */
#include "engine/Render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Core/Log.h"
#include "engine/Render/RasterCache.h"

namespace Engine {
namespace {

// 64 MiB, which also keeps the text's size within the int that LoadSvg() casts it to.
constexpr std::size_t k_MaxSvgBytes = 64u << 20;

bool IsSvg(const std::string& i_Path) {
  std::string ext = std::filesystem::path(i_Path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

// Once per path: a sprite that keeps asking for a broken file must not flood the log.
void ReportOnce(const std::string& i_Path, const std::string& i_Why) {
  // The set lasts as long as the process and is keyed by path alone, so a later failure of the
  // same file for another reason stays silent.
  static std::set<std::string> s_Reported;
  if (s_Reported.insert(i_Path).second) Log::Warn("render: cannot load image '{}': {}", i_Path, i_Why);
}

// The value of attribute i_Name in the tag text, or "" when absent.
std::string Attribute(std::string_view i_Tag, std::string_view i_Name) {
  for (std::size_t at = i_Tag.find(i_Name); at != std::string_view::npos; at = i_Tag.find(i_Name, at + 1)) {
    // Whitespace must come before the name, so a search for "width" passes over "stroke-width".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(i_Tag[at - 1]))) continue;
    std::size_t pos = at + i_Name.size();
    while (pos < i_Tag.size() && std::isspace(static_cast<unsigned char>(i_Tag[pos]))) ++pos;
    if (pos >= i_Tag.size() || i_Tag[pos] != '=') continue;
    ++pos;
    while (pos < i_Tag.size() && std::isspace(static_cast<unsigned char>(i_Tag[pos]))) ++pos;
    if (pos >= i_Tag.size() || (i_Tag[pos] != '"' && i_Tag[pos] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const std::size_t end = i_Tag.find(i_Tag[pos], pos + 1);
    if (end == std::string_view::npos) return "";
    return std::string(i_Tag.substr(pos + 1, end - pos - 1));
  }
  return "";
}

// A length in CSS pixels (96 per inch); 0 for none, a percentage or an unknown unit.
double Length(const std::string& i_Text) {
  char* end = nullptr;
  // strtod stops at the first character that is not part of the number, and the rest is the unit:
  // "2.5in" gives 2.5 and "in", so 240 pixels, while "50%" gives 0.
  const double value = std::strtod(i_Text.c_str(), &end);
  if (end == i_Text.c_str() || !std::isfinite(value) || value <= 0.0) return 0.0;
  const std::string unit(end);
  if (unit.empty() || unit == "px") return value;
  if (unit == "pt") return value * 96.0 / 72.0;
  if (unit == "pc") return value * 16.0;
  if (unit == "in") return value * 96.0;
  if (unit == "cm") return value * 96.0 / 2.54;
  if (unit == "mm") return value * 96.0 / 25.4;
  return 0.0;
}

// Whole pixels, or -1 when the length is beyond any limit (so that the cast stays defined).
int Pixels(double i_Length) {
  // Rounding up keeps a fractional edge and makes any positive length at least 1: 0.3 becomes 1,
  // 10.2 becomes 11.
  return i_Length > static_cast<double>(ImageFile::k_MaxSide) ? -1 : static_cast<int>(std::ceil(i_Length));
}

std::optional<std::string> ReadFile(const std::string& i_Path) {
  std::ifstream in(i_Path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

SDL_Surface* LoadSvg(const std::string& i_Path, Vector2Int i_RasterSize, const RasterCache* i_Cache) {
  const std::optional<std::string> text = ReadFile(i_Path);
  if (!text) {
    ReportOnce(i_Path, "the file cannot be read");
    return nullptr;
  }
  if (text->size() > k_MaxSvgBytes) {
    ReportOnce(i_Path, "the file is larger than " + std::to_string(k_MaxSvgBytes) + " bytes");
    return nullptr;
  }
  Vector2Int size = i_RasterSize;
  // A request counts only when both sides are positive; otherwise the declared size replaces it
  // entirely.
  if (size.x <= 0 || size.y <= 0) {
    const std::optional<Vector2Int> declared = ImageFile::SvgDeclaredSize(*text);
    if (!declared) {
      ReportOnce(i_Path, "it declares no size (width and height, or a viewBox)");
      return nullptr;
    }
    size = *declared;
  }
  if (!ImageFile::FitsLimits(size)) {
    ReportOnce(i_Path, "its size is beyond " + std::to_string(ImageFile::k_MaxPixels) + " pixels or " +
                           std::to_string(ImageFile::k_MaxSide) + " on a side");
    return nullptr;
  }
  // The lookup uses the document's text and size, not its path, and comes after the limit check,
  // so an oversized request is refused whatever the cache holds.
  if (i_Cache)
    if (SDL_Surface* cached = i_Cache->Find(*text, size)) return cached;
  // The rasteriser fits the drawing into this box, so it never allocates more than was checked.
  SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here, while the text it points into is
  // still alive.
  if (rw) SDL_RWclose(rw);
  if (!surface) ReportOnce(i_Path, IMG_GetError());
  if (surface && i_Cache) i_Cache->Store(*text, size, *surface);
  return surface;
}

}  // namespace

bool ImageFile::FitsLimits(Vector2Int i_Size) {
  // The product is widened first so it cannot overflow int. 16384x1024 is exactly the pixel limit
  // and passes; 16384x1025 does not.
  return i_Size.x > 0 && i_Size.y > 0 && i_Size.x <= k_MaxSide && i_Size.y <= k_MaxSide &&
         static_cast<long long>(i_Size.x) * i_Size.y <= k_MaxPixels;
}

std::optional<Vector2Int> ImageFile::SvgDeclaredSize(std::string_view i_Svg) {
  // The tag name must end in whitespace or '>', so a longer name that merely starts with "svg" is
  // skipped.
  std::size_t start = i_Svg.find("<svg");
  while (start != std::string_view::npos && start + 4 < i_Svg.size() &&
         !std::isspace(static_cast<unsigned char>(i_Svg[start + 4])) && i_Svg[start + 4] != '>')
    start = i_Svg.find("<svg", start + 4);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = i_Svg.find('>', start);
  const std::string_view tag = i_Svg.substr(start, end == std::string_view::npos ? end : end - start);
  double width = Length(Attribute(tag, "width"));
  double height = Length(Attribute(tag, "height"));
  // The viewBox fills in only the missing side: width="200" with viewBox="0 0 100 50" gives
  // 200x50.
  if (width <= 0.0 || height <= 0.0) {
    double box[4] = {0.0, 0.0, 0.0, 0.0};
    const std::string viewBox = Attribute(tag, "viewBox");
    const char* at = viewBox.c_str();
    for (double& value : box) {
      char* next = nullptr;
      // With no number left, strtod returns 0 and does not advance, so a short viewBox leaves its
      // remaining values at 0.
      value = std::strtod(at, &next);
      at = next;
      while (*at == ',' || std::isspace(static_cast<unsigned char>(*at))) ++at;
    }
    if (width <= 0.0) width = std::isfinite(box[2]) ? box[2] : 0.0;
    if (height <= 0.0) height = std::isfinite(box[3]) ? box[3] : 0.0;
  }
  if (width <= 0.0 || height <= 0.0) return std::nullopt;
  // A side beyond the limit comes back as -1 in a filled optional, so callers must still pass the
  // result through FitsLimits().
  return Vector2Int{Pixels(width), Pixels(height)};
}

SDL_Surface* ImageFile::Load(const std::string& i_Path, Vector2Int i_RasterSize, const RasterCache* i_Cache) {
  if (IsSvg(i_Path)) return LoadSvg(i_Path, i_RasterSize, i_Cache);
  SDL_Surface* surface = IMG_Load(i_Path.c_str());
  if (!surface) ReportOnce(i_Path, IMG_GetError());
  return surface;
}

}  // namespace Engine
