/*
 * Puts textured triangles on screen or into a memory surface through SDL's 2D renderer, and hands
 * out numeric ids in place of SDL textures. Both factories end in the private constructor, which
 * takes over the SDL objects that the destructor releases. A frame runs from BeginFrame through
 * clip and geometry calls to EndFrame, and these do nothing when DrawsPixels is false, while
 * texture calls still work. Textures live in one map by id, and those loaded from files are also
 * found by a cache key.
 */
#include "engine/Render/internal/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <filesystem>

#include "engine/Core/Log.h"
#include "engine/Render/ImageFile.h"

namespace Engine {
namespace {

// Clamps to 0..1 first, since a colour component outside that range would not fit a byte. Adding
// 0.5 rounds to nearest: 0.5 becomes 128.
Uint8 ToByte(float i_V) {
  const float v = i_V < 0.f ? 0.f : (i_V > 1.f ? 1.f : i_V);
  return static_cast<Uint8>(v * 255.f + 0.5f);
}

}  // namespace

// Each failure path releases what was made before it, in reverse order, including the video
// subsystem reference. On success that duty passes to the device's destructor.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindowed(Vector2Int i_Size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warn("render: cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Popfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, i_Size.x,
                                        i_Size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Warn("render: cannot create window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  bool software = false;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the window still works through the software one, and the flag
  // records which was obtained.
  if (!renderer) {
    software = true;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Warn("render: cannot create a renderer for the window: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the first texture is
  // loaded.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // From here on drawing coordinates are in logical units; SDL scales them to the window and adds
  // bars when the aspect ratio differs.
  SDL_RenderSetLogicalSize(renderer, i_Size.x, i_Size.y);
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(window, nullptr, renderer, i_Size, software));
}

// Needs no window and does not start SDL video. The renderer draws straight into the surface, so
// the surface has to outlive it.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(Vector2Int i_Size) {
  if (i_Size.x <= 0 || i_Size.y <= 0) {
    Log::Warn("render: offscreen size {}x{} is not positive", i_Size.x, i_Size.y);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, i_Size.x, i_Size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warn("render: cannot create offscreen surface: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Warn("render: cannot create software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(nullptr, surface, renderer, i_Size, true));
}

SdlRenderDevice::SdlRenderDevice(SDL_Window* i_Window, SDL_Surface* i_Surface, SDL_Renderer* i_Renderer,
                                 Vector2Int i_LogicalSize, bool i_Software)
    : m_Window(i_Window),
      m_Surface(i_Surface),
      m_Renderer(i_Renderer),
      m_LogicalSize(i_LogicalSize),
      m_Software(i_Software) {
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// Textures go before their renderer, because destroying an SDL renderer also frees its textures
// and the loop would then free them twice. The surface goes after the renderer that draws into it.
// Only the windowed factory started SDL video, so only a device with a window shuts it down.
SdlRenderDevice::~SdlRenderDevice() {
  for (auto& [id, entry] : m_Textures) SDL_DestroyTexture(entry.texture);
  SDL_DestroyRenderer(m_Renderer);
  if (m_Surface) SDL_FreeSurface(m_Surface);
  if (m_Window) {
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void SdlRenderDevice::BeginFrame(const Color& i_Clear) {
  if (!DrawsPixels()) return;
  // A clip rectangle left from the previous frame would otherwise still cut off this frame's
  // drawing.
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawColor(m_Renderer, ToByte(i_Clear.r), ToByte(i_Clear.g), ToByte(i_Clear.b),
                         ToByte(i_Clear.a));
  SDL_RenderClear(m_Renderer);
}

void SdlRenderDevice::EndFrame() {
  if (DrawsPixels()) SDL_RenderPresent(m_Renderer);
}

// Takes ownership of the texture and files it under a new id. Ids count up from 1 and are not
// reused after DestroyTexture, which leaves 0 free to mean failure or no texture.
TextureId SdlRenderDevice::Register(SDL_Texture* i_Texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(i_Texture, nullptr, nullptr, &w, &h);
  SDL_SetTextureBlendMode(i_Texture, SDL_BLENDMODE_BLEND);
  const TextureId id = m_NextId++;
  m_Textures[id] = TextureEntry{i_Texture, {w, h}, {}};
  return id;
}

TextureId SdlRenderDevice::LoadTexture(const std::string& i_Path, Vector2Int i_RasterSize) {
  // The raster size is part of the key, so one file at two sizes gives two textures: "a.svg@64x64"
  // and "a.svg@128x128". Repeated loads with the same key share one id, so destroying it ends it
  // for all who hold it.
  std::string key = i_Path + '@' + std::to_string(i_RasterSize.x) + 'x' + std::to_string(i_RasterSize.y);
  if (auto it = m_FileCache.find(key); it != m_FileCache.end()) return it->second;
  SDL_Surface* surface = ImageFile::Load(i_Path, i_RasterSize, GetRasterCache());
  // Failures are not cached, so a later call tries the file again.
  if (!surface) return 0;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Warn("render: cannot make a texture of '{}': {}", i_Path, SDL_GetError());
    return 0;
  }
  const TextureId id = Register(texture);
  // The entry keeps its own key so that DestroyTexture can remove the cache line too.
  m_Textures[id].cacheKey = key;
  m_FileCache.emplace(std::move(key), id);
  return id;
}

TextureId SdlRenderDevice::CreateTexture(Vector2Int i_Size, std::span<const std::uint8_t> i_Rgba) {
  // Four bytes per pixel are needed, so 2x2 takes at least 16; surplus bytes are ignored. The
  // sides are widened before multiplying so that the product does not overflow int.
  if (i_Size.x <= 0 || i_Size.y <= 0 ||
      i_Rgba.size() < static_cast<std::size_t>(i_Size.x) * static_cast<std::size_t>(i_Size.y) * 4) {
    Log::Warn("render: texture of {}x{} with {} bytes refused", i_Size.x, i_Size.y, i_Rgba.size());
    return 0;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, i_Size.x, i_Size.y);
  if (!texture) {
    Log::Warn("render: cannot create a {}x{} texture: {}", i_Size.x, i_Size.y, SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(texture, nullptr, i_Rgba.data(), i_Size.x * 4);
  return Register(texture);
}

void SdlRenderDevice::DestroyTexture(TextureId i_Texture) {
  auto it = m_Textures.find(i_Texture);
  if (it == m_Textures.end()) return;
  // Without this, the next LoadTexture of the same file would return an id that no longer exists.
  if (!it->second.cacheKey.empty()) m_FileCache.erase(it->second.cacheKey);
  SDL_DestroyTexture(it->second.texture);
  m_Textures.erase(it);
}

Vector2Int SdlRenderDevice::TextureSize(TextureId i_Texture) const {
  auto it = m_Textures.find(i_Texture);
  return it == m_Textures.end() ? Vector2Int{0} : it->second.size;
}

SDL_Texture* SdlRenderDevice::Find(TextureId i_Texture) const {
  auto it = m_Textures.find(i_Texture);
  return it == m_Textures.end() ? nullptr : it->second.texture;
}

void SdlRenderDevice::DrawGeometry(TextureId i_Texture, std::span<const RenderVertex> i_Vertices,
                                   std::span<const int> i_Indices) {
  if (i_Vertices.empty() || !DrawsPixels()) return;
  SDL_Texture* texture = nullptr;
  // Id 0 draws plain vertex colours. An unknown id draws nothing, since passing a null texture on
  // would show an untextured shape instead.
  if (i_Texture != 0 && !(texture = Find(i_Texture))) return;  // destroyed or unknown texture
  m_Scratch.resize(i_Vertices.size());
  for (std::size_t i = 0; i < i_Vertices.size(); ++i) {
    const RenderVertex& v = i_Vertices[i];
    m_Scratch[i] = SDL_Vertex{{v.position.x, v.position.y},
                              {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                              {v.uv.x, v.uv.y}};
  }
  // With no indices SDL takes the vertices in order, three to a triangle.
  SDL_RenderGeometry(m_Renderer, texture, m_Scratch.data(), static_cast<int>(m_Scratch.size()),
                     i_Indices.empty() ? nullptr : i_Indices.data(), static_cast<int>(i_Indices.size()));
}

void SdlRenderDevice::SetClipRect(std::optional<PixelRect> i_Clip) {
  if (!DrawsPixels()) return;
  if (!i_Clip) {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return;
  }
  const SDL_Rect rect{i_Clip->x, i_Clip->y, i_Clip->w, i_Clip->h};
  SDL_RenderSetClipRect(m_Renderer, &rect);
}

bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& o_Rgba, Vector2Int& o_Size) {
  int w = 0, h = 0;
  if (m_Surface) {
    w = m_Surface->w;
    h = m_Surface->h;
  } else {
    // With logical scaling SDL reads the letterboxed viewport at output resolution.
    SDL_Rect viewport;
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetViewport(m_Renderer, &viewport);
    SDL_RenderGetScale(m_Renderer, &sx, &sy);
    // The viewport is in logical units, so the scale turns it into output pixels: 540x960 at a
    // scale of 1.5 is read as 810x1440.
    w = static_cast<int>(viewport.w * sx);
    h = static_cast<int>(viewport.h * sy);
  }
  if (w <= 0 || h <= 0) return false;
  // Rows are packed without padding, which matches the pitch of w * 4 below. o_Size is written
  // only on success, but the buffer may already have been resized when the read fails.
  o_Rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, o_Rgba.data(), w * 4) != 0) {
    Log::Warn("render: cannot read pixels: {}", SDL_GetError());
    return false;
  }
  o_Size = {w, h};
  return true;
}

bool SdlRenderDevice::SavePng(const std::string& i_Path) {
  Vector2Int size{0};
  if (!ReadPixels(m_ReadBuffer, size)) return false;
  // The surface borrows m_ReadBuffer without copying it, so the buffer must not be resized until
  // the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(m_ReadBuffer.data(), size.x, size.y, 32,
                                                            size.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warn("render: cannot wrap pixels for '{}': {}", i_Path, SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, i_Path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) Log::Warn("render: cannot write screenshot '{}': {}", i_Path, IMG_GetError());
  return ok;
}

}  // namespace Engine
