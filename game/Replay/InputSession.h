#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/Replay/InputRecorder.h"
#include "game/Replay/InputReplayer.h"

namespace Engine {
class Application;
struct ApplicationOptions;
class World;
}  // namespace Engine

namespace Popfall {

// What --record FILE and --replay FILE add to a run. Both step the clock 1/60 s a frame, in a
// window too, so the frames of a replay are the frames of its recording. A replay starts from
// the recording's seed, screen size, development switch and store (in memory: the player's own
// store is left alone), and ignores the devices' input until its last frame; a headless replay
// stops there, a window hands the game to the player.
class InputSession {
 public:
  struct Request {
    std::filesystem::path record;
    std::filesystem::path replay;
    std::string gameVersion;
    unsigned seed = 1;
  };

  // Reads the recording to replay and adjusts the application's options; false with o_Error.
  bool Prepare(const Request& i_Request, Engine::ApplicationOptions& io_Options, std::string& o_Error);
  // With the application built, before its scene loads: the store, the seed, the recorder or replayer.
  bool Start(Engine::Application& i_App, std::string& o_Error);
  // After every frame; false once a headless replay has played its last frame.
  bool AfterFrame(Engine::World& i_World);
  // After the run: the recording's end line. False when it could not be written.
  bool Finish(Engine::World& i_World);

  bool IsReplaying() const { return m_Replayer.has_value(); }
  bool IsRecording() const { return !m_Request.record.empty(); }

 private:
  Request m_Request;
  bool m_Headless = false;
  bool m_ReplayDone = false;
  std::optional<InputReplayer> m_Replayer;
  InputRecorder m_Recorder;
};

}  // namespace Popfall
