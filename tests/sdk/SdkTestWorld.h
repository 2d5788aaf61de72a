#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "engine/Input/Screen.h"
#include "engine/Platform/PlatformServices.h"
#include "tests/support/TempDir.h"

namespace BrindleSDKSlim::Testing {

// A headless world for SDK tests: manual clock, a preferences store (in memory, or in a data
// directory that survives a Restart), the silent audio back end and platform services with the
// development flag.
struct SdkWorldOptions {
  std::filesystem::path dataDir;  // empty: memory-only store
  bool developmentBuild = false;
};

class SdkTestWorld {
 public:
  using Options = SdkWorldOptions;

  SdkTestWorld() : SdkTestWorld(Options{}) {}
  explicit SdkTestWorld(Options i_Options) : m_Options(std::move(i_Options)) { Create(); }
  ~SdkTestWorld() {
    m_World.reset();
    Engine::Log::SetEnabled(m_LogWasEnabled);  // the managers root switches the log off
  }

  Engine::World& World() { return *m_World; }
  Engine::Scene& Scene() { return m_World->GetScene(); }
  Engine::ManualClock& Clock() { return *m_Clock; }
  Engine::PrefsStore& Prefs() { return *m_Prefs; }
  Engine::AudioSystem& Audio() { return *m_Audio; }

  void Load(const std::function<void(Engine::Scene&)>& i_Builder) { Scene().LoadScene(i_Builder); }
  void RunFrames(int i_Count, double i_FrameSeconds = 1.0 / 60.0) {
    for (int i = 0; i < i_Count; ++i) {
      m_Clock->Advance(i_FrameSeconds);
      m_World->RunFrame();
    }
  }
  // Quits (committing the store) and starts a fresh world on the same data directory.
  void Restart() {
    m_World->Quit();
    m_World.reset();
    Create();
  }

 private:
  void Create() {
    auto clock = std::make_unique<Engine::ManualClock>();
    m_Clock = clock.get();
    m_World = std::make_unique<Engine::World>(std::move(clock));
    m_Prefs = &m_World->AddSystem(std::make_unique<Engine::PrefsStore>(m_Options.dataDir));
    m_Audio = &m_World->AddSystem(Engine::AudioSystem::Create(true));
    Engine::PlatformServices::Settings settings;
    settings.developmentBuild = m_Options.developmentBuild;
    m_World->AddSystem(std::make_unique<Engine::PlatformServices>(settings));
    Engine::Screen::Set(540, 960);
  }

  Options m_Options;
  bool m_LogWasEnabled = Engine::Log::IsEnabled();
  std::unique_ptr<Engine::World> m_World;
  Engine::ManualClock* m_Clock = nullptr;
  Engine::PrefsStore* m_Prefs = nullptr;
  Engine::AudioSystem* m_Audio = nullptr;
};

using Engine::Testing::TempDir;

}  // namespace BrindleSDKSlim::Testing
