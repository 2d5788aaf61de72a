#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/MathTypes.h"

namespace Engine {

// Decodes the video stream of a file (any container and codec FFmpeg reads) frame by frame into
// RGBA pixels, rows top to bottom.
class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // False, with o_Error saying why, when the file has no decodable video stream.
  bool Open(const std::filesystem::path& i_File, std::string& o_Error);
  bool IsOpen() const;
  Vector2Int Size() const;
  double FramesPerSecond() const;

  // The next frame and its time in seconds from the start; false at the end or on an error.
  bool NextFrame(std::vector<std::uint8_t>& o_Rgba, double& o_Seconds);
  // Back to the first frame.
  bool Rewind();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
