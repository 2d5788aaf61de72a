#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class VideoPlayer;
}

namespace BrindleSDKSlim {

// Plays a video embedded as Base64 text: at start it decodes the text strictly, writes the bytes
// to "videoad.mp4" in the data directory (through a temporary file renamed into place, so a bad
// text never replaces a good file) and plays it from there once prepared. Its developer commands
// split the text into "part_N.txt" files in the data directory and open that folder.
class VideoAdPlayerChunks : public Engine::Component {
 public:
  static constexpr const char* k_FileName = "videoad.mp4";
  // A multiple of 4, so every part is Base64 of its own.
  static constexpr std::size_t k_PartLength = 8192;

  Engine::Ref<Engine::VideoPlayer> VideoPlayer;  // found among the children when unset
  std::string base64video;
  // The data directory the video goes to; the preferences store's folder unless set.
  std::filesystem::path m_Folder;

  // Replaces the parts of an earlier split; the number of parts written (0 without a folder).
  int SplitIntoParts() const;
  void OpenPartsFolder() const;

  void Start() override;
  void Update() override;

 private:
  std::filesystem::path Folder() const;
};

}  // namespace BrindleSDKSlim
