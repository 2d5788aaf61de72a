/*
 * Steps a world through frames on simulated time without waiting between them; a world on another
 * kind of clock runs none.
 */
#include "engine/Core/HeadlessRunner.h"

#include "engine/Core/Log.h"
#include "engine/Core/World.h"

namespace Engine {

HeadlessRunner::HeadlessRunner(World& i_World)
    : m_World(i_World), m_Clock(dynamic_cast<ManualClock*>(&i_World.GetClock())) {}

long HeadlessRunner::Run(long i_MaxFrames, const std::function<bool()>& i_Stop) {
  if (!m_Clock) {
    Log::Warn("HeadlessRunner: the world does not run on a ManualClock; no frames run");
    return 0;
  }
  if (i_MaxFrames < 0 && !i_Stop) Log::Warn("HeadlessRunner: no frame limit and no stop condition");
  long frames = 0;
  // i_Stop is tested last, so it is not called once the limit is reached or quitting was
  // requested.
  while ((i_MaxFrames < 0 || frames < i_MaxFrames) && !m_World.IsQuitRequested() && !(i_Stop && i_Stop())) {
    m_Clock->Advance(k_FrameSeconds);
    m_World.RunFrame();
    ++frames;
  }
  return frames;
}

}  // namespace Engine
