#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// A font file's bytes, mapped read-only once: every face is made from them instead of opening
// the file again, and the pages stay the file's (shared, not the process's own memory).
class FontFile {
 public:
  explicit FontFile(const std::string& i_Path);  // empty when the file cannot be mapped
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  bool Empty() const { return m_Size == 0; }
  // A face at i_PixelSize over the bytes, or null; close it before this file goes.
  TTF_Font* OpenFace(int i_PixelSize) const;

 private:
  const std::uint8_t* m_Bytes = nullptr;
  std::size_t m_Size = 0;
};

}  // namespace Engine
