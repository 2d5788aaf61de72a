/*
 * Maps a font file read-only and opens SDL_ttf faces over the mapped bytes; any failure in the
 * constructor leaves the object empty, and OpenFace() then returns null.
 */
#include "engine/Render/FontFile.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace Engine {

FontFile::FontFile(const std::string& i_Path) {
  const int fd = open(i_Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  // A zero-length mapping is an error, and INT_MAX is the limit because SDL_RWFromConstMem takes
  // its size as an int.
  if (fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT_MAX) {
    void* bytes = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (bytes != MAP_FAILED) {
      m_Bytes = static_cast<const std::uint8_t*>(bytes);
      m_Size = static_cast<std::size_t>(info.st_size);
    }
  }
  close(fd);  // the mapping outlives the descriptor
}

FontFile::~FontFile() {
  if (m_Bytes) munmap(const_cast<std::uint8_t*>(m_Bytes), m_Size);
}

TTF_Font* FontFile::OpenFace(int i_PixelSize) const {
  if (Empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(m_Bytes, static_cast<int>(m_Size));
  // The face frees its source when closed.
  return source ? TTF_OpenFontRW(source, 1, i_PixelSize) : nullptr;
}

}  // namespace Engine
