#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio/AudioClip.h"

namespace Popfall {

// The shipped sound files (audio/*.wav), found by file name without the extension. Numbered
// files "pop_1", "pop_2", … are also found together as the variations of "pop".
class SoundLibrary {
 public:
  static constexpr const char* k_Folder = "audio";

  using Clip = std::shared_ptr<const Engine::AudioClip>;

  // The process-wide library the game's sounds play from.
  static SoundLibrary& Instance();

  // Reads every audio/*.wav of the assets root. A file that cannot be read fails the load with
  // o_Error naming it, and the library keeps what it held before.
  bool Load(std::string& o_Error);

  // The clip of that name, or its variations; empty (with one log line) when there is none.
  const std::vector<Clip>& Clips(std::string_view i_Name) const;
  // The first of Clips(i_Name), or null.
  Clip Find(std::string_view i_Name) const;

 private:
  std::map<std::string, std::vector<Clip>, std::less<>> m_Clips;
};

}  // namespace Popfall
