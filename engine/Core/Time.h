#pragma once

#include <chrono>

namespace Engine {

// A source of real (unscaled) time in seconds. Headless runs and tests inject a ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() const override;

 private:
  std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
 public:
  double Now() const override { return m_Now; }
  void Advance(double i_Seconds) { m_Now += i_Seconds; }
  void Set(double i_Seconds) { m_Now = i_Seconds; }

 private:
  double m_Now = 0.0;
};

// The clock values of one world, advanced by the frame loop.
struct TimeState {
  float deltaTime = 0.f;  // scaled frame time; the fixed step inside FixedUpdate
  float unscaledDeltaTime = 0.f;
  double time = 0.0;  // scaled seconds since start
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float timeScale = 1.f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333f;  // at most this much fixed-step time per frame
  long frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
};

// Static access to the current world's time, as game code reads it.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static double TimeSinceStart();  // scaled
  static double UnscaledTimeSinceStart();
  static float TimeScale();
  static void SetTimeScale(float i_Scale);  // clamped to >= 0
  static long FrameCount();
  static void SetTargetFrameRate(int i_Fps);
  static int TargetFrameRate();
  static TimeState& State();
};

}  // namespace Engine
