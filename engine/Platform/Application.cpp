/*
 * Brings up SDL, a render device and the world with its systems, then drives the frame loop until
 * something ends it. The constructor builds a world even when SDL or the device fails, falling
 * back to a NullRenderDevice, so the accessors have something to return while Run refuses to
 * start. In each frame the manual clock advances if there is one, SDL events go to input and
 * platform services, the world runs, and the caller's callback may stop the loop before pacing.
 * The world owns the clock and the systems; Impl keeps plain pointers to those it uses.
 */
#include "engine/Platform/Application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/World.h"
#include "engine/Data/Assets.h"
#include "engine/Data/Prefs.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/Screen.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/UIRenderPass.h"

namespace Engine {

namespace {
constexpr double k_HeadlessFrameSeconds = 1.0 / 60.0;
constexpr int k_DefaultWindowFps = 60;  // without a target, do not spin the CPU
constexpr Uint32 k_SdlSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}  // namespace

struct Application::Impl {
  ApplicationOptions options;
  bool sdl = false;
  bool ready = false;
  // Borrowed from the world's clock. Null means the world runs on a SteadyClock, and Run then has
  // nothing to advance.
  ManualClock* manualClock = nullptr;    // headless or fixed step only
  std::unique_ptr<UIRenderPass> uiPass;  // outlives the world, which draws it
  std::unique_ptr<World> world;
  // These three point into systems the world owns, so they are good only until world is reset.
  InputSystem* input = nullptr;
  RenderSystem* render = nullptr;
  PlatformServices* platform = nullptr;

  explicit Impl(ApplicationOptions i_Options) : options(std::move(i_Options)) {}
  ~Impl() {
    world.reset();  // its devices need SDL; the render system lets go of the UI pass
    if (sdl) SDL_QuitSubSystem(k_SdlSystems);
  }

  bool InitSdl();
  std::unique_ptr<RenderDevice> CreateDevice();
  void BuildWorld(std::unique_ptr<RenderDevice> i_Device);
  void PumpEvents();
  void Pace(std::chrono::steady_clock::time_point i_FrameStart) const;
};

bool Application::Impl::InitSdl() {
  // A headless run never touches a display, whatever the environment says; a window run
  // after it in the same process goes back to the environment's choice.
  if (options.headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (SDL_InitSubSystem(k_SdlSystems) != 0) {
    Log::Error("SDL could not start: {}", SDL_GetError());
    return false;
  }
  // Set only after success, so the destructor gives back just what was taken here. SDL counts
  // subsystem references, which lets another user of the same subsystems carry on.
  sdl = true;
  return true;
}

std::unique_ptr<RenderDevice> Application::Impl::CreateDevice() {
  if (!options.headless) return RenderDevice::CreateWindowed(options.size);
  // Pixels only when a screenshot is asked for, so plain headless runs stay fast, and then only
  // in the frame that is shot.
  if (!options.screenshotPath.empty()) return RenderDevice::CreateOffscreen(options.size, true);
  return std::make_unique<NullRenderDevice>(options.size);
}

void Application::Impl::BuildWorld(std::unique_ptr<RenderDevice> i_Device) {
  std::unique_ptr<Clock> clock;
  if (options.headless || options.fixedStep) {
    auto manual = std::make_unique<ManualClock>();
    // The pointer is taken before the unique_ptr moves on, as the world receives it only as a
    // plain Clock.
    manualClock = manual.get();
    clock = std::move(manual);
  } else {
    clock = std::make_unique<SteadyClock>();
  }
  world = std::make_unique<World>(std::move(clock));
  input = &world->AddSystem(std::make_unique<InputSystem>());
  world->AddSystem(std::make_unique<PhysicsWorld>());
  world->AddSystem(std::make_unique<PrefsStore>(options.dataDir));
  world->AddSystem(AudioSystem::Create(options.headless));
  world->AddSystem(std::make_unique<EventSystem>());
  render = &world->AddSystem(std::make_unique<RenderSystem>(std::move(i_Device)));
  // The pass needs the scene and the renderer's text object, so it can be built only once the
  // world and the render system exist.
  uiPass = std::make_unique<UIRenderPass>(world->GetScene(), &render->Text());
  render->AddPass(uiPass.get());
  PlatformServices::Settings settings;
  settings.headless = options.headless;
  settings.developmentBuild = options.dev;
  settings.live = !options.headless;
  settings.internetReachable = !options.offline;
  // With a fixed step, focus and background events must not reach the world, or a replay would
  // depend on what happens to the window.
  settings.followsWindowState = !options.fixedStep;
  settings.productName = options.title;
  platform = &world->AddSystem(std::make_unique<PlatformServices>(settings));

  RenderSystem::SetAssetRoot(Assets::Root().string());
  // A headless run sets 0 dpi and never asks the display.
  const float dpi = options.headless ? 0.f : Screen::QueryDisplayDpi(0);
  Screen::Set(options.size.x, options.size.y, dpi);
}

void Application::Impl::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Input sees each event before the platform services do, so when focus is lost, input has
    // handled the event by the time its fingers are cancelled.
    input->HandleSdlEvent(event);
    platform->HandleSdlEvent(*world, event);
  }
}

void Application::Impl::Pace(std::chrono::steady_clock::time_point i_FrameStart) const {
  if (options.headless) return;
  const int target = world->GetTime().targetFrameRate;
  const int fps = target > 0 ? target : k_DefaultWindowFps;
  // The wake-up time counts from the start of the frame, so the work is part of the period. At 60
  // fps, a frame that took 5 ms sleeps about 11.7 ms, and one that took 20 ms does not sleep.
  // Lateness is not carried into the next frame.
  std::this_thread::sleep_until(i_FrameStart + std::chrono::duration<double>(1.0 / fps));
}

Application::Application(ApplicationOptions i_Options)
    : m_Impl(std::make_unique<Impl>(std::move(i_Options))) {
  if (!m_Impl->InitSdl()) {
    m_Impl->BuildWorld(std::make_unique<NullRenderDevice>(m_Impl->options.size));
    return;
  }
  std::unique_ptr<RenderDevice> device = m_Impl->CreateDevice();
  // Recorded before the fallback device fills the null pointer, which would otherwise look like
  // success.
  m_Impl->ready = device != nullptr;
  if (!device) {
    Log::Error("no {} could be created", m_Impl->options.headless ? "offscreen frame" : "window");
    device = std::make_unique<NullRenderDevice>(m_Impl->options.size);
  }
  // Must come before BuildWorld, which takes the device over.
  if (!m_Impl->options.cacheDir.empty()) device->SetRasterCache(m_Impl->options.cacheDir / "raster");
  m_Impl->BuildWorld(std::move(device));
}

Application::~Application() = default;

bool Application::IsReady() const { return m_Impl->ready; }
World& Application::GetWorld() { return *m_Impl->world; }
VirtualPointer& Application::GetVirtualPointer() { return m_Impl->input->GetVirtualPointer(0); }
PlatformServices& Application::GetPlatform() { return *m_Impl->platform; }
const ApplicationOptions& Application::Options() const { return m_Impl->options; }

int Application::Run(const std::function<void(Scene&)>& i_BuildScene,
                     const std::function<bool(World&)>& i_AfterFrame) {
  if (!m_Impl->ready) return 1;
  Impl& app = *m_Impl;
  World& world = *app.world;
  const std::string& shot = app.options.screenshotPath;
  if (i_BuildScene) world.GetScene().LoadScene(i_BuildScene);

  bool shotTaken = false;
  for (long frame = 0; !world.IsQuitRequested(); ++frame) {
    // A limit of 0 runs no frame at all; a negative one never ends the loop.
    if (app.options.frames >= 0 && frame >= app.options.frames) break;
    const auto frameStart = std::chrono::steady_clock::now();
    // Frames count from 0, so with a limit of 10 the request is made at frame 9, ahead of the
    // RunFrame that draws it. Without a limit this never matches, and the picture is taken after
    // the loop.
    if (!shot.empty() && frame + 1 == app.options.frames) {
      app.render->RequestScreenshot(shot);
      shotTaken = true;
    }
    if (app.manualClock) app.manualClock->Advance(k_HeadlessFrameSeconds);
    app.PumpEvents();
    // A quit picked up by PumpEvents still lets this frame run; the loop condition sees it
    // afterwards.
    world.RunFrame();
    if (i_AfterFrame && !i_AfterFrame(world)) break;
    app.Pace(frameStart);
  }
  if (!shot.empty() && !shotTaken) {
    // The run ended on its own: draw its final state once more into the file.
    app.render->RequestScreenshot(shot);
    app.render->Render(world);
  }
  // Sent whichever way the loop ended, and before the screenshot check, so a failed picture does
  // not skip the shutdown work.
  world.Quit();
  if (!shot.empty() && !app.render->LastScreenshotSucceeded()) {
    Log::Error("the screenshot '{}' could not be written", shot);
    return 1;
  }
  return 0;
}

}  // namespace Engine
