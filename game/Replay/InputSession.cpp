/*
 * Ties recording and replaying to a run of the application. Prepare must come before the
 * application is built, because it changes the options; Start then sets up seed, store and screen,
 * AfterFrame watches for the end of a replay, and Finish closes a recording. Both modes can be
 * active at once, in which case the new recording takes its starting state from the replayed one.
 */
#include "game/Replay/InputSession.h"

#include <iostream>

#include <fmt/format.h>

#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/Screen.h"
#include "engine/Math/Random.h"
#include "engine/Platform/Application.h"
#include "game/Replay/PrefsSnapshot.h"

namespace Popfall {

bool InputSession::Prepare(const Request& i_Request, Engine::ApplicationOptions& io_Options,
                           std::string& o_Error) {
  m_Request = i_Request;
  m_Headless = io_Options.headless;
  // With neither file requested the options stay as they were.
  if (m_Request.record.empty() && m_Request.replay.empty()) return true;
  io_Options.fixedStep = true;
  if (m_Request.replay.empty()) return true;

  auto recording = InputRecording::ReadFile(m_Request.replay, o_Error);
  if (!recording) return false;
  // Only a warning: a different game version may play differently, but the replay still runs.
  if (recording->gameVersion != m_Request.gameVersion)
    std::cerr << fmt::format("{}: recorded by game {}, replayed by {}; the play may differ\n",
                             m_Request.replay.string(), recording->gameVersion, m_Request.gameVersion);
  io_Options.size = recording->size;
  io_Options.dev = recording->dev;
  io_Options.dataDir.clear();  // in memory
  // Replaces the requested seed, so Start seeds the generator with it and a new recording's header
  // carries it too.
  m_Request.seed = recording->seed;
  m_Replayer.emplace(std::move(*recording));
  return true;
}

bool InputSession::Start(Engine::Application& i_App, std::string& o_Error) {
  Engine::World& world = i_App.GetWorld();
  auto* input = world.GetSystem<Engine::InputSystem>();
  auto* store = world.GetSystem<Engine::PrefsStore>();
  if (!input || !store) {
    o_Error = "the application has no input or no store";
    return false;
  }
  // Seeds the generator for ordinary runs as well, not just recorded or replayed ones.
  Engine::Random::Seed(m_Request.seed);
  if (m_Replayer) {
    // The store and screen are restored before the header below is filled, so a recording made
    // during a replay describes the restored state.
    if (!RestorePrefs(*store, m_Replayer->Recording().storeJson, o_Error)) {
      o_Error = fmt::format("{}: {}", m_Request.replay.string(), o_Error);
      return false;
    }
    const InputRecording& recording = m_Replayer->Recording();
    Engine::Screen::Set(recording.size.x, recording.size.y, recording.dpi);
    m_Replayer->Attach(*input);
  }
  if (m_Request.record.empty()) return true;

  InputRecording header;
  header.gameVersion = m_Request.gameVersion;
  header.seed = m_Request.seed;
  header.size = i_App.Options().size;
  header.dpi = Engine::Screen::Dpi();
  header.dev = i_App.Options().dev;
  header.storeJson = SnapshotPrefs(*store);
  // The header must be in the file before the observer can add event lines.
  if (!m_Recorder.Open(m_Request.record, header, o_Error)) return false;
  m_Recorder.Attach(*input);
  return true;
}

bool InputSession::AfterFrame(Engine::World& i_World) {
  // m_ReplayDone makes the ending happen once; afterwards a windowed game carries on, though its
  // frame count stays past the recording's length.
  if (!m_Replayer || m_ReplayDone || !m_Replayer->IsFinished(i_World.GetTime().frameCount)) return true;
  m_ReplayDone = true;
  if (m_Headless) return false;
  if (auto* input = i_World.GetSystem<Engine::InputSystem>()) m_Replayer->Detach(*input);
  std::cerr << fmt::format("the replay ended at frame {}; the game is yours\n", i_World.GetTime().frameCount);
  return true;
}

bool InputSession::Finish(Engine::World& i_World) {
  if (m_Request.record.empty()) return true;
  auto* input = i_World.GetSystem<Engine::InputSystem>();
  // A missing input system counts as failure too, since the end line is then not written.
  if (input && m_Recorder.Finish(*input, i_World.GetTime().frameCount)) return true;
  std::cerr << fmt::format("{}: the recording's end could not be written\n", m_Request.record.string());
  return false;
}

}  // namespace Popfall
