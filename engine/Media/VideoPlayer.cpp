/*
 * Plays a video by comparing a clock of unscaled time with the timestamps of decoded frames.
 * Prepare opens the file and resets the clock, Update advances it and calls ShowNextFrame for each
 * frame that has come due, and the pixels go to the target image if there is one. Time runs on
 * across loops, with m_LoopOffset marking where the current pass began.
 */
#include "engine/Media/VideoPlayer.h"

#include <string_view>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/UI/RawImage.h"

namespace Engine {

namespace {

constexpr std::string_view k_FileScheme = "file://";

std::string PathOf(const std::string& i_Url) {
  return i_Url.starts_with(k_FileScheme) ? i_Url.substr(k_FileScheme.size()) : i_Url;
}

}  // namespace

RawImage* VideoPlayer::Target() {
  if (!targetImage) targetImage = GetGameObject().GetComponent<RawImage>();
  return targetImage.Get();
}

bool VideoPlayer::Prepare() {
  std::string error;
  if (!m_Decoder.Open(PathOf(url), error)) {
    Log::Warn("video '{}' cannot be played: {}", url, error);
    return false;
  }
  m_Clock = m_LoopOffset = m_FrameTime = 0.0;
  m_FramesShown = 0;
  return ShowNextFrame();
}

void VideoPlayer::Play() {
  if (IsPrepared() || Prepare()) m_Playing = true;
}

void VideoPlayer::Stop() {
  m_Playing = false;
  // Preparing again reopens the file, which resets the clock and puts the first frame back on
  // show.
  if (IsPrepared()) Prepare();
}

bool VideoPlayer::ShowNextFrame() {
  double seconds = 0.0;
  if (!m_Decoder.NextFrame(m_Pixels, seconds)) return false;
  m_FrameTime = seconds;
  ++m_FramesShown;
  if (RawImage* target = Target()) target->SetPixels(m_Decoder.Size(), m_Pixels);
  return true;
}

// Shows the last frame that is due by the playing time; at the end, loops or stops.
void VideoPlayer::Update() {
  if (!m_Playing) return;
  m_Clock += Time::UnscaledDeltaTime();
  // Without a known frame rate each frame lasts 0.04 seconds, that is 25 per second.
  const double frameLength = m_Decoder.FramesPerSecond() > 0.0 ? 1.0 / m_Decoder.FramesPerSecond() : 0.04;
  while (m_LoopOffset + m_FrameTime + frameLength <= m_Clock) {
    if (ShowNextFrame()) continue;
    if (!isLooping || !m_Decoder.Rewind()) {
      m_Playing = false;
      return;
    }
    // The next pass begins when the last frame's time is up: with 0.04 second frames and the last
    // one at 1.96, the offset grows by 2.0.
    m_LoopOffset += m_FrameTime + frameLength;
    m_FrameTime = -frameLength;  // the first frame of the next pass is due at once
  }
}

}  // namespace Engine
