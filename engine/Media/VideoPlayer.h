#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Media/VideoDecoder.h"

namespace Engine {

class RawImage;

// Plays a video file into a RawImage (its own object's when none is set), on real time, looping
// unless told not to. Preparing opens the file and shows its first frame.
class VideoPlayer : public Component {
 public:
  std::string url;  // a file path, or a "file://" address
  bool isLooping = true;
  Ref<RawImage> targetImage;

  // False (with one log line) when the file cannot be played.
  bool Prepare();
  bool IsPrepared() const { return m_Decoder.IsOpen(); }
  void Play();
  void Pause() { m_Playing = false; }
  void Stop();
  bool IsPlaying() const { return m_Playing; }
  // Seconds into the video of the frame on show.
  double FrameTime() const { return m_FrameTime; }
  long FramesShown() const { return m_FramesShown; }

  void Update() override;

 private:
  RawImage* Target();
  bool ShowNextFrame();

  VideoDecoder m_Decoder;
  std::vector<std::uint8_t> m_Pixels;
  double m_Clock = 0.0;  // seconds played
  double m_FrameTime = 0.0;
  double m_LoopOffset = 0.0;  // playing time at which the current pass began
  long m_FramesShown = 0;
  bool m_Playing = false;
};

}  // namespace Engine
