/*
 * Drives PlatformServices in worlds on a manual clock and checks what it records and reports.
 * Calls on Platform and Haptics reach the services added to a world, so the tests add them first;
 * the last test also shows the answers given when there are none. SDL events go in through
 * HandleSdlEvent and come out as component callbacks. The device id tests point the settings at
 * paths in a temp directory, so the host's own machine id plays no part.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "engine/Platform/Haptics.h"
#include "engine/Platform/Platform.h"
#include "engine/Platform/PlatformServices.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Logs each callback as a word in order of arrival, so one comparison with an expected list
// catches a missing, repeated or misplaced event.
class AppEventLog : public Component {
 public:
  void OnApplicationPause(bool i_Paused) override { events.push_back(i_Paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool i_Focused) override { events.push_back(i_Focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { events.push_back("quit"); }
  std::vector<std::string> events;
};

// The world takes ownership of the services, so the returned reference is good only while that
// world lives.
PlatformServices& AddServices(World& i_World, PlatformServices::Settings i_Settings = {}) {
  return i_World.AddSystem(std::make_unique<PlatformServices>(std::move(i_Settings)));
}

// SDL sends window changes under the single type SDL_WINDOWEVENT and tells them apart by
// window.event, so both fields have to be set. The rest stays zero.
SDL_Event WindowEvent(SDL_WindowEventID i_Id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(i_Id);
  return event;
}

SDL_Event AppEvent(Uint32 i_Type) {
  SDL_Event event{};
  event.type = i_Type;
  return event;
}

TEST(PlatformServices, OpenUrlAcceptsOnlyWebLinks) {
  World world(std::make_unique<ManualClock>());
  PlatformServices& services = AddServices(world);
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example.game", true},
      {"HTTP://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.example.game", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n; rm -rf", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Platform::OpenURL(c.url), c.opens);
    if (c.opens) expected.push_back(c.url);
  }
  EXPECT_EQ(services.OpenedUrls(), expected);
}

TEST(PlatformServices, HapticsAreRecordedAndClamped) {
  World world(std::make_unique<ManualClock>());
  PlatformServices& services = AddServices(world);
  Haptics::Play(20, 0.5f, "Selection");
  // Out-of-range values are pulled to the nearest limit and the call is still recorded: -5 ms
  // becomes 0 and strength 3 becomes 1. The omitted kind is recorded as an empty string.
  Haptics::Play(-5, 3.f);
  ASSERT_EQ(services.PlayedHaptics().size(), 2u);
  EXPECT_EQ(services.PlayedHaptics()[0].durationMs, 20);
  EXPECT_FLOAT_EQ(services.PlayedHaptics()[0].strength, 0.5f);
  EXPECT_EQ(services.PlayedHaptics()[1].durationMs, 0);
  EXPECT_FLOAT_EQ(services.PlayedHaptics()[1].strength, 1.f);
  EXPECT_EQ(services.PlayedHaptics()[0].kind, "Selection");
  EXPECT_EQ(services.PlayedHaptics()[1].kind, "");
  EXPECT_FALSE(services.PlayedHaptics()[0].rumbled);  // not live: nothing reaches a device
}

// Each once; a recording's or replay's window passes on only the quit.
TEST(PlatformServices, SdlAppEventsReachComponentsOnce) {
  for (const bool followsWindow : {true, false}) {
    SCOPED_TRACE(followsWindow);
    World world(std::make_unique<ManualClock>());
    PlatformServices::Settings settings;
    settings.followsWindowState = followsWindow;
    PlatformServices& services = AddServices(world, settings);
    auto* log = world.GetScene().CreateGameObject("Listener")->AddComponent<AppEventLog>();
    // Nine events go in. The doubled focus loss, background and quit events each give one callback
    // and the move gives none, which leaves five words when the window is followed.
    for (const SDL_Event& event :
         {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_WILLENTERBACKGROUND),
          AppEvent(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          WindowEvent(SDL_WINDOWEVENT_MOVED), AppEvent(SDL_QUIT), AppEvent(SDL_QUIT)})
      services.HandleSdlEvent(world, event);
    const std::vector<std::string> expected =
        followsWindow ? std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}
                      : std::vector<std::string>{"quit"};
    EXPECT_EQ(log->events, expected);
    // The world is asked to quit in both modes, so ignoring the window state never blocks closing.
    EXPECT_TRUE(world.IsQuitRequested());
  }
}

TEST(PlatformServices, DeviceIdHashesTheMachineId) {
  const Testing::TempDir temp;
  const auto file = temp.Path() / "machine-id";
  std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
  World world(std::make_unique<ManualClock>());
  PlatformServices::Settings settings;
  settings.machineIdPath = file;
  PlatformServices& services = AddServices(world, settings);
  const std::string id = Platform::DeviceId();
  // The result has the same shape as the raw id, 32 lower-case hex digits, so only the inequality
  // below shows that it was transformed.
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, "0123456789abcdef0123456789abcdef");  // not the raw machine id
  EXPECT_EQ(services.DeviceId(), id);

  // The first world is still alive here. Both worlds' services use the same file, so the id has to
  // match whichever of them answers.
  World other(std::make_unique<ManualClock>());
  AddServices(other, settings);
  EXPECT_EQ(Platform::DeviceId(), id);  // stable per machine
}

TEST(PlatformServices, DeviceIdWithoutMachineIdIsGeneratedOnceAndKept) {
  const Testing::TempDir temp;
  const auto& dir = temp.Path();
  PlatformServices::Settings settings;
  // No file exists at this path, which forces the fallback to a generated id.
  settings.machineIdPath = dir / "missing";
  std::string first;
  {
    // The block destroys the first world before the second opens the same directory, so the
    // matching id has to come from what the store wrote, not from memory.
    World world(std::make_unique<ManualClock>());
    world.AddSystem(std::make_unique<PrefsStore>(dir));
    AddServices(world, settings);
    first = Platform::DeviceId();
    EXPECT_EQ(first.size(), 32u);
    world.Quit();  // commits the store
  }
  World world(std::make_unique<ManualClock>());
  world.AddSystem(std::make_unique<PrefsStore>(dir));
  AddServices(world, settings);
  EXPECT_EQ(Platform::DeviceId(), first);
}

TEST(PlatformServices, FlagsFollowSettings) {
  World world(std::make_unique<ManualClock>());
  // These checks have to run before AddServices, as they cover the answers given with no services
  // present.
  EXPECT_TRUE(Platform::IsInternetReachable());  // no services: safe defaults
  EXPECT_FALSE(Platform::IsDevelopmentBuild());
  EXPECT_FALSE(Platform::OpenURL("https://example.com"));
  PlatformServices::Settings settings;
  settings.developmentBuild = true;
  settings.headless = false;
  AddServices(world, settings);
  EXPECT_TRUE(Platform::IsDevelopmentBuild());
  EXPECT_FALSE(Platform::IsHeadless());
  EXPECT_TRUE(Platform::IsInternetReachable());
  // The flag starts out true, so the false read back next can only come from this call.
  Platform::SetInternetReachable(false);
  EXPECT_FALSE(Platform::IsInternetReachable());
}

}  // namespace
}  // namespace Engine
