#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Data/Assets.h"
#include "engine/Data/Prefs.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/Key.h"
#include "engine/Input/Screen.h"
#include "engine/Platform/PlatformServices.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Assembly/GameSceneBuilder.h"
#include "tests/support/TempDir.h"

namespace Popfall::Testing {

struct TestWorldOptions {
  bool developmentBuild = false;
  bool start = true;  // build the game scene in the constructor
};

// A headless game for scenario tests: a manual clock at 1/60 s per frame, a preferences store in
// a temporary data directory (kept across Restart, removed at the end), input, the silent audio
// back end, platform services, the shipped configuration and the game scene.
class TestWorld {
 public:
  TestWorld() : TestWorld(TestWorldOptions{}) {}
  explicit TestWorld(TestWorldOptions i_Options) : m_Options(i_Options) {
    Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
    std::string error;
    m_ConfigLoaded = LoadGameConfiguration(error);
    m_ConfigError = error;
    CreateWorld();
    if (m_Options.start) StartGame();
  }
  ~TestWorld() {
    m_World.reset();
    Engine::Log::SetEnabled(m_LogWasEnabled);  // the managers root switches the log off
  }
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Engine::World& World() { return *m_World; }
  Engine::Scene& Scene() { return m_World->GetScene(); }
  Engine::ManualClock& Clock() { return *m_Clock; }
  Engine::PrefsStore& Prefs() { return *m_Prefs; }
  Engine::InputSystem& Input() { return *m_Input; }
  Engine::AudioSystem& Audio() { return *m_Audio; }
  const std::filesystem::path& DataDir() const { return m_DataDir.Path(); }
  bool ConfigLoaded() const { return m_ConfigLoaded; }
  const std::string& ConfigError() const { return m_ConfigError; }

  // Loads the game scene (the start-up runs inside).
  void StartGame() { Scene().LoadScene(&BuildGameScene); }

  void RunFrames(int i_Count) {
    for (int i = 0; i < i_Count; ++i) {
      m_Clock->Advance(1.0 / 60.0);
      m_World->RunFrame();
    }
  }
  void RunSeconds(double i_Seconds) { RunFrames(static_cast<int>(i_Seconds * 60.0 + 0.5)); }

  // Presses and releases a key over two frames, as a keyboard would.
  void TapKey(Engine::Key i_Key) {
    m_Input->KeyDown(i_Key);
    RunFrames(1);
    m_Input->KeyUp(i_Key);
    RunFrames(1);
  }

  // Quits like the application does (committing the store) and launches again on the same data.
  void Restart(bool i_StartGame = true) {
    m_World->Quit();
    m_World.reset();
    CreateWorld();
    if (i_StartGame) StartGame();
  }

 private:
  void CreateWorld() {
    auto clock = std::make_unique<Engine::ManualClock>();
    m_Clock = clock.get();
    m_World = std::make_unique<Engine::World>(std::move(clock));
    m_Input = &m_World->AddSystem(std::make_unique<Engine::InputSystem>());
    m_Prefs = &m_World->AddSystem(std::make_unique<Engine::PrefsStore>(m_DataDir.Path()));
    m_Audio = &m_World->AddSystem(Engine::AudioSystem::Create(true));
    Engine::PlatformServices::Settings settings;
    settings.developmentBuild = m_Options.developmentBuild;
    m_World->AddSystem(std::make_unique<Engine::PlatformServices>(settings));
    Engine::Screen::Set(540, 960);
  }

  TestWorldOptions m_Options;
  bool m_LogWasEnabled = Engine::Log::IsEnabled();
  Engine::Testing::TempDir m_DataDir;
  bool m_ConfigLoaded = false;
  std::string m_ConfigError;
  std::unique_ptr<Engine::World> m_World;
  Engine::ManualClock* m_Clock = nullptr;
  Engine::PrefsStore* m_Prefs = nullptr;
  Engine::InputSystem* m_Input = nullptr;
  Engine::AudioSystem* m_Audio = nullptr;
};

}  // namespace Popfall::Testing
