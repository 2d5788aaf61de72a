/*
 * Keeps rasterised drawings on disk so that a later request for the same drawing and size can skip
 * rasterising. An entry holds a header, the full drawing text and the raw pixels, under a file
 * name hashed from drawing and size. Find checks all of these before returning a surface and
 * treats any mismatch as a miss. Store writes to a temporary file and renames it into place, so a
 * reader meets a finished entry or none.
 */
#include "engine/Render/RasterCache.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Render/ImageFile.h"

namespace Engine {
namespace {

// Compared before the other header fields are used. A change to the entry layout needs a different
// marker, or old files would be read with the new layout.
constexpr char k_RasterCacheMagic[8] = {'P', 'F', 'R', 'A', 'S', 'T', 'R', '1'};
constexpr std::uint64_t k_FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t k_FnvPrime = 0x100000001b3ULL;

struct RasterCacheHeader {
  char magic[8];
  std::int32_t rasterWidth, rasterHeight;  // the size asked for, part of the key
  std::int32_t width, height;              // the pixels stored (the drawing keeps its aspect)
  std::uint64_t svgBytes;
  std::uint64_t pixelSum;
};
// The header is written and read as raw memory, so it must have no padding: 8 + 4 * 4 + 2 * 8 = 40
// bytes.
static_assert(sizeof(RasterCacheHeader) == 40);

// i_Hash is the start value or the result of an earlier call, which chains several blocks. The
// split matters: 20 bytes in one call are two words and four single bytes, and cutting them
// elsewhere can give another result.
std::uint64_t RasterCacheHash(const void* i_Data, std::size_t i_Bytes, std::uint64_t i_Hash) {
  // Eight bytes a step: a damage check over megabytes of pixels must cost far less than rasterising.
  const auto* bytes = static_cast<const unsigned char*>(i_Data);
  std::size_t at = 0;
  for (; at + 8 <= i_Bytes; at += 8) {
    std::uint64_t word;
    // Copied rather than cast, since the data may not be aligned for a 64-bit read.
    std::memcpy(&word, bytes + at, 8);
    i_Hash = (i_Hash ^ word) * k_FnvPrime;
  }
  for (; at < i_Bytes; ++at) i_Hash = (i_Hash ^ bytes[at]) * k_FnvPrime;
  return i_Hash;
}

std::uint64_t PixelSum(const SDL_Surface& i_Surface) {
  std::uint64_t sum = k_FnvOffset;
  // Only the visible pixels of a row count; bytes between its end and the pitch are left out, so
  // padding cannot change the sum.
  const std::size_t row = static_cast<std::size_t>(i_Surface.w) * 4;
  for (int y = 0; y < i_Surface.h; ++y)
    sum = RasterCacheHash(static_cast<const char*>(i_Surface.pixels) + y * i_Surface.pitch, row, sum);
  return sum;
}

// Reads exactly i_Bytes, in one call unless the kernel hands them over in parts.
bool ReadExactly(int i_File, void* o_Data, std::size_t i_Bytes) {
  auto* at = static_cast<char*>(o_Data);
  while (i_Bytes > 0) {
    const ssize_t got = ::read(i_File, at, i_Bytes);
    // A signal that interrupts the read is no failure. A result of 0 means the file ended too
    // early and does count as one.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    i_Bytes -= static_cast<std::size_t>(got);
  }
  return true;
}

// The entry's pixels when its header, drawing and checksum all match; nullptr otherwise. The
// header and drawing come in one read and the pixels in another, straight into the surface.
SDL_Surface* ReadEntry(int i_File, std::uintmax_t i_FileBytes, std::string_view i_Svg,
                       Vector2Int i_RasterSize) {
  RasterCacheHeader header{};
  if (i_FileBytes < sizeof header + i_Svg.size()) return nullptr;
  std::string front(sizeof header + i_Svg.size(), '\0');
  if (!ReadExactly(i_File, front.data(), front.size())) return nullptr;
  std::memcpy(&header, front.data(), sizeof header);
  // The stored width and height must pass the limits here, before they are multiplied and used to
  // allocate the surface.
  if (std::memcmp(header.magic, k_RasterCacheMagic, sizeof header.magic) != 0 ||
      header.rasterWidth != i_RasterSize.x || header.rasterHeight != i_RasterSize.y ||
      header.svgBytes != i_Svg.size() || !ImageFile::FitsLimits({header.width, header.height}))
    return nullptr;
  const std::uintmax_t pixelBytes = static_cast<std::uintmax_t>(header.width) * header.height * 4;
  // The length must match exactly, so cut-off and overlong files are both rejected. A 2x2 image
  // with a 100-byte drawing needs 40 + 100 + 16 = 156 bytes.
  if (i_FileBytes != sizeof header + header.svgBytes + pixelBytes) return nullptr;
  // The whole drawing is compared because two drawings can share the hash in the file name.
  if (std::string_view(front).substr(sizeof header) != i_Svg) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, 32, SDL_PIXELFORMAT_RGBA32);
  // RGBA32 rows are never padded, so the stored rows are the surface's pixels as they lie.
  if (surface && surface->pitch == header.width * 4 && ReadExactly(i_File, surface->pixels, pixelBytes) &&
      PixelSum(*surface) == header.pixelSum)
    return surface;
  // Also reached when creation failed; SDL ignores a null surface here.
  SDL_FreeSurface(surface);
  return nullptr;
}

// i_Pixels: RGBA32 rows without padding.
bool WriteEntry(const std::filesystem::path& i_File, std::string_view i_Svg, Vector2Int i_RasterSize,
                const SDL_Surface& i_Pixels) {
  RasterCacheHeader header{};
  std::memcpy(header.magic, k_RasterCacheMagic, sizeof header.magic);
  header.rasterWidth = i_RasterSize.x;
  header.rasterHeight = i_RasterSize.y;
  header.width = i_Pixels.w;
  header.height = i_Pixels.h;
  header.svgBytes = i_Svg.size();
  header.pixelSum = PixelSum(i_Pixels);
  std::ofstream out(i_File, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(i_Svg.data(), static_cast<std::streamsize>(i_Svg.size()));
  out.write(static_cast<const char*>(i_Pixels.pixels),
            static_cast<std::streamsize>(i_Pixels.pitch) * i_Pixels.h);
  // Closing flushes the last buffered bytes, so a full disk may show only now; the state is tested
  // afterwards for that reason.
  out.close();
  return !out.fail();
}

}  // namespace

// The size is hashed on top of the drawing's hash, so each size of a drawing gets its own name.
// The name takes 16 hex digits, the ending and a terminator, 24 characters in all.
std::filesystem::path RasterCache::EntryPath(std::string_view i_Svg, Vector2Int i_RasterSize) const {
  const std::int32_t size[2] = {i_RasterSize.x, i_RasterSize.y};
  const std::uint64_t key =
      RasterCacheHash(size, sizeof size, RasterCacheHash(i_Svg.data(), i_Svg.size(), k_FnvOffset));
  char name[48];
  std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key));
  return m_Folder / name;
}

// Returns a new surface that the caller must free, or nullptr on a miss.
SDL_Surface* RasterCache::Find(std::string_view i_Svg, Vector2Int i_RasterSize) const {
  const std::filesystem::path file = EntryPath(i_Svg, i_RasterSize);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  // Asking the open descriptor, not the path, ties the size to the file being read even if a
  // rename replaces the entry meanwhile.
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  SDL_Surface* surface =
      regular ? ReadEntry(fd, static_cast<std::uintmax_t>(status.st_size), i_Svg, i_RasterSize) : nullptr;
  ::close(fd);
  if (regular && !surface)
    Log::Debug("render: raster cache entry '{}' does not match; rasterising again", file.string());
  return surface;
}

bool RasterCache::Store(std::string_view i_Svg, Vector2Int i_RasterSize, SDL_Surface& i_Surface) const {
  // Stored as RGBA32 rows without padding, written in one go; anything else is converted first.
  const bool asIs = i_Surface.format->format == SDL_PIXELFORMAT_RGBA32 && i_Surface.pitch == i_Surface.w * 4;
  // A converted copy belongs to this function and is freed below; the caller's surface is never
  // freed here.
  SDL_Surface* pixels = asIs ? &i_Surface : SDL_ConvertSurfaceFormat(&i_Surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!pixels) return false;
  const std::filesystem::path file = EntryPath(i_Svg, i_RasterSize);
  // The process id keeps two processes from writing the same temporary file. It lies in the cache
  // folder because a rename cannot cross file systems.
  const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
  std::error_code ec;
  std::filesystem::create_directories(m_Folder, ec);
  const bool locked = SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) == 0;
  bool stored = !ec && WriteEntry(temporary, i_Svg, i_RasterSize, *pixels);
  if (locked) SDL_UnlockSurface(pixels);
  if (pixels != &i_Surface) SDL_FreeSurface(pixels);
  if (stored) std::filesystem::rename(temporary, file, ec);
  // Settled before the cleanup below, which reuses ec and would overwrite the rename's error.
  stored = stored && !ec;
  if (!stored) {
    std::filesystem::remove(temporary, ec);
    Log::Debug("render: cannot write the raster cache entry '{}'", file.string());
  }
  return stored;
}

}  // namespace Engine
