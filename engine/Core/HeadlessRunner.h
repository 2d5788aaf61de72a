#pragma once

#include <functional>

namespace Engine {

class World;
class ManualClock;

// Drives a world built with a ManualClock at a fixed 1/60 s per frame, as fast as the machine
// goes: real time in a headless run is this simulated clock.
class HeadlessRunner {
 public:
  static constexpr double k_FrameSeconds = 1.0 / 60.0;

  explicit HeadlessRunner(World& i_World);

  // Runs frames until i_MaxFrames have run (negative: no limit), i_Stop returns true (checked
  // before each frame) or the world was asked to quit. Returns the number of frames run.
  long Run(long i_MaxFrames, const std::function<bool()>& i_Stop = {});

 private:
  World& m_World;
  ManualClock* m_Clock;  // null when the world's clock is not a ManualClock
};

}  // namespace Engine
