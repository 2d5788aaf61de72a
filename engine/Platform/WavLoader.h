#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

class AudioClip;

// Sound files for the audio layer, decoded through SDL.
class WavLoader {
 public:
  // A WAV file as a 16-bit clip (mono, or stereo for anything wider), named after the file.
  // Null with one log line when the file is missing or not a WAV SDL can read.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& i_Path);
};

}  // namespace Engine
