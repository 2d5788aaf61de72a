#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/RecentRecords.h"
#include "engine/Core/World.h"

union SDL_Event;
struct _SDL_Haptic;

namespace Engine {

// The platform around the game: application pause / focus / quit from SDL's window and app
// events, the device identifier, opening URLs, haptics, reachability and build flags.
// Opened URLs and played haptics are always recorded; they reach the system (SDL_OpenURL, SDL
// rumble) only when the services are "live" (a window, not headless runs or tests).
class PlatformServices final : public WorldSystem {
 public:
  struct Settings {
    bool headless = true;
    bool developmentBuild = false;
    bool live = false;  // hand URLs and rumble to the system
    // At start; --offline starts without.
    bool internetReachable = true;
    std::string productName = "Popfall";
    std::filesystem::path machineIdPath = "/etc/machine-id";
    // The window's focus and the system's background switches reach the world (pause, focus
    // notifications); off for recordings and replays, which hold only the input.
    bool followsWindowState = true;
  };
  struct HapticRecord {
    int durationMs = 0;
    float strength = 0.f;
    bool rumbled = false;  // a rumble device played it
    std::string kind;      // what the caller called it, e.g. "MediumImpact"
  };

  explicit PlatformServices(Settings i_Settings);
  ~PlatformServices() override;
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  // The current world's services; null when it has none.
  static PlatformServices* Current();

  // Forwards window focus, app background / foreground and quit events to i_World. Repeats of
  // the current state are dropped. Losing focus also lifts every finger.
  void HandleSdlEvent(World& i_World, const SDL_Event& i_Event);

  // Stable per machine: a hash of the machine id when there is one, otherwise an id generated
  // once and kept in the preferences store.
  const std::string& DeviceId();

  // Only http and https; anything else is refused with one log line. True when accepted.
  bool OpenURL(std::string_view i_Url);
  // A local folder in the system's file manager, as a "file://" address (recorded with the URLs).
  // False, with one log line, when it is not a folder.
  bool OpenFolder(const std::filesystem::path& i_Folder);
  const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

  void PlayHaptic(int i_DurationMs, float i_Strength, std::string_view i_Kind = {});
  // The latest haptics played (at least the latest half of k_MaxHapticRecords).
  static constexpr std::size_t k_MaxHapticRecords = 1024;
  const std::vector<HapticRecord>& PlayedHaptics() const { return m_Haptics.All(); }
  // Known once a haptic has been played: the device is sought then.
  bool HasRumbleDevice() const { return m_Rumble != nullptr; }

  // The last known state; reading it starts no check.
  bool IsInternetReachable() const { return m_InternetReachable; }
  // Raises OnInternetReachabilityChanged when the state changes.
  void SetInternetReachable(bool i_Reachable);
  Event<bool> OnInternetReachabilityChanged;
  bool IsDevelopmentBuild() const { return m_Settings.developmentBuild; }
  const std::string& ProductName() const { return m_Settings.productName; }
  bool IsHeadless() const { return m_Settings.headless; }
  bool IsFocused() const { return m_Focused; }
  bool IsPaused() const { return m_Paused; }

 private:
  void OpenRumbleDevice();
  std::string ReadMachineId() const;

  Settings m_Settings;
  std::string m_DeviceId;
  std::vector<std::string> m_OpenedUrls;
  RecentRecords<HapticRecord, k_MaxHapticRecords> m_Haptics;
  _SDL_Haptic* m_Rumble = nullptr;
  bool m_RumbleSought = false;
  bool m_InternetReachable = true;
  bool m_Focused = true;
  bool m_Paused = false;
};

}  // namespace Engine
