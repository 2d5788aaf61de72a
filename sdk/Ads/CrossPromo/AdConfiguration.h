#pragma once

#include <string>

namespace BrindleSDKSlim {

// One promoted game: its store identifiers and its clip (a video file under the assets).
struct AdConfiguration {
  bool IOS = false;
  std::string IOSAppID;
  bool Android = true;
  std::string AndroidAppID;  // the package identifier
  std::string VideoClip;
};

}  // namespace BrindleSDKSlim
