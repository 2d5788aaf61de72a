/*
 * Lets engine tests step a World by hand and check the order of lifecycle calls. TestWorld moves
 * time just when a test asks for a frame, and Recorder components append their calls to a log
 * owned by the test. Several recorders can share one log, which then shows how their calls
 * interleave.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"

namespace Engine::Testing {

// A world on a manual clock, stepped frame by frame.
class TestWorld {
 public:
  void Frame(double i_Seconds = 1.0 / 60.0) {
    // The clock moves first, so that the frame about to run sees i_Seconds as elapsed.
    clock().Advance(i_Seconds);
    world.RunFrame();
  }
  void Frames(int i_Count, double i_Seconds = 1.0 / 60.0) {
    for (int i = 0; i < i_Count; ++i) Frame(i_Seconds);
  }
  Scene& scene() { return world.GetScene(); }
  TimeState& time() { return world.GetTime(); }
  // The unchecked cast holds because world is built with a ManualClock below.
  ManualClock& clock() { return static_cast<ManualClock&>(world.GetClock()); }

  World world{std::make_unique<ManualClock>()};
};

// Shared record of lifecycle calls, as "id:Method".
using CallLog = std::vector<std::string>;

// Records every lifecycle call it receives except FixedUpdate (fixed steps have their own tests).
class Recorder : public Component {
 public:
  Recorder(CallLog& i_Log, std::string i_Id, int i_Order = 0)
      : m_Log(i_Log), m_Id(std::move(i_Id)), m_Order(i_Order) {}

  int GetExecutionOrder() const override { return m_Order; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool i_Paused) override { Note(i_Paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool i_Focused) override { Note(i_Focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* i_What) { m_Log.push_back(m_Id + ":" + i_What); }

  // A reference, so the log must outlive the recorder: OnDestroy still writes to it.
  CallLog& m_Log;
  std::string m_Id;
  int m_Order;
};

}  // namespace Engine::Testing
