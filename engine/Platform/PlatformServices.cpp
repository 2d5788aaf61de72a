/*
 * Connects the world to the system around it: SDL window and app events become focus, pause and
 * quit calls, and requests for links, folders and rumble are checked, recorded and, when live,
 * handed to SDL. Costly or rarely needed things are done on first use and then remembered, namely
 * the device id and the search for a rumble device. Focus, pause and reachability are kept as last
 * known states, so only real changes are passed on.
 */
#include "engine/Platform/PlatformServices.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Data/Prefs.h"
#include "engine/Input/InputSystem.h"

namespace Engine {

namespace {

// Installations without a machine id find their stored id under this key; renaming it would give
// them a new one.
constexpr std::string_view k_DeviceIdKey = "EngineDeviceId";

// The machine id must not leave the machine as it is (machine-id(5)): hash it with our own salt.
std::uint64_t Fnv1a(std::string_view i_Text, std::uint64_t i_Hash) {
  // Bytes are read as unsigned, so the hash does not depend on whether char is signed. The
  // multiplication wraps at 64 bits.
  for (unsigned char c : i_Text) {
    i_Hash ^= c;
    i_Hash *= 0x100000001b3ULL;
  }
  return i_Hash;
}

std::string Hex(std::uint64_t i_High, std::uint64_t i_Low) {
  // Two zero-padded halves of 16 digits and the terminator make 33 characters, so the id is 32
  // digits long whatever the values.
  char out[33];
  std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(i_High),
                static_cast<unsigned long long>(i_Low));
  return out;
}

std::string GenerateId() {
  std::random_device device;
  std::uniform_int_distribution<std::uint64_t> any;
  return Hex(any(device), any(device));
}

bool IsWebUrl(std::string_view i_Url) {
  std::string lower(i_Url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
  const bool clean = std::none_of(i_Url.begin(), i_Url.end(),
                                  [](unsigned char c) { return std::iscntrl(c) || std::isspace(c); });
  const std::size_t hostStart = i_Url.find("//") + 2;
  return scheme && clean && i_Url.size() > hostStart;
}

}  // namespace

PlatformServices::PlatformServices(Settings i_Settings)
    : m_Settings(std::move(i_Settings)), m_InternetReachable(m_Settings.internetReachable) {}

PlatformServices::~PlatformServices() {
  // An open device implies a held haptic subsystem reference, so both are released together, the
  // device first.
  if (m_Rumble) {
    SDL_HapticClose(m_Rumble);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
}

PlatformServices* PlatformServices::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<PlatformServices>() : nullptr;
}

void PlatformServices::OpenRumbleDevice() {
  // Set before anything can fail, so an unsuccessful search is not repeated at every haptic.
  m_RumbleSought = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !m_Rumble; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    // The first device that supports rumble and initialises is kept; others that opened are closed
    // again.
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      m_Rumble = haptic;
    } else if (haptic) {
      SDL_HapticClose(haptic);
    }
  }
  // The subsystem stays up only while a device is held, which is what the destructor relies on.
  if (!m_Rumble) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void PlatformServices::HandleSdlEvent(World& i_World, const SDL_Event& i_Event) {
  auto setFocus = [&](bool i_Focused) {
    if (m_Focused == i_Focused) return;
    // Stored before the calls below, so whatever reads IsFocused during them gets the new value.
    // Fingers are cancelled before the world hears of the lost focus.
    m_Focused = i_Focused;
    if (!i_Focused)
      if (auto* input = i_World.GetSystem<InputSystem>()) input->CancelAll();
    i_World.SetApplicationFocused(i_Focused);
  };
  auto setPaused = [&](bool i_Paused) {
    if (m_Paused == i_Paused) return;
    m_Paused = i_Paused;
    i_World.SetApplicationPaused(i_Paused);
  };
  switch (i_Event.type) {
    case SDL_WINDOWEVENT:
      if (!m_Settings.followsWindowState) break;
      if (i_Event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
      if (i_Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      if (m_Settings.followsWindowState) setPaused(i_Event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    // Quit requests get through even when followsWindowState is off.
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      i_World.Quit();
      break;
    default:
      break;
  }
}

std::string PlatformServices::ReadMachineId() const {
  std::ifstream file(m_Settings.machineIdPath);
  std::string id;
  // Extraction stops at whitespace, so a trailing newline never enters the hash. A missing or
  // blank file gives an empty string, which sends DeviceId to the preferences.
  if (!(file >> id)) return {};
  return id;
}

const std::string& PlatformServices::DeviceId() {
  if (!m_DeviceId.empty()) return m_DeviceId;
  if (const std::string machine = ReadMachineId(); !machine.empty()) {
    // The same text hashed from two different starting values gives the two 64-bit halves of the
    // id.
    m_DeviceId = Hex(Fnv1a(machine, 0xcbf29ce484222325ULL), Fnv1a(machine, 0x84222325cbf29ce4ULL));
    return m_DeviceId;
  }
  m_DeviceId = Prefs::GetString(k_DeviceIdKey);
  if (m_DeviceId.empty()) {
    m_DeviceId = GenerateId();
    Prefs::SetString(k_DeviceIdKey, m_DeviceId);
  }
  return m_DeviceId;
}

void PlatformServices::SetInternetReachable(bool i_Reachable) {
  if (m_InternetReachable == i_Reachable) return;
  m_InternetReachable = i_Reachable;
  Log::Info("internet {}", i_Reachable ? "reachable" : "unreachable");
  OnInternetReachabilityChanged.Raise(i_Reachable);
}

bool PlatformServices::OpenURL(std::string_view i_Url) {
  if (!IsWebUrl(i_Url)) {
    Log::Warn("open URL refused (only http and https links open): '{}'", i_Url);
    return false;
  }
  // The view may lack a terminator, so SDL gets the recorded copy. A failed launch is only logged,
  // and the link still counts as accepted.
  m_OpenedUrls.emplace_back(i_Url);
  if (m_Settings.live && SDL_OpenURL(m_OpenedUrls.back().c_str()) != 0)
    Log::Warn("open URL '{}' failed: {}", i_Url, SDL_GetError());
  return true;
}

bool PlatformServices::OpenFolder(const std::filesystem::path& i_Folder) {
  // With an error code, a missing or unreadable path comes back as false instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_directory(i_Folder, error)) {
    Log::Warn("open folder refused (not a folder): '{}'", i_Folder.string());
    return false;
  }
  m_OpenedUrls.push_back("file://" + std::filesystem::absolute(i_Folder, error).string());
  if (m_Settings.live && SDL_OpenURL(m_OpenedUrls.back().c_str()) != 0)
    Log::Warn("open folder '{}' failed: {}", i_Folder.string(), SDL_GetError());
  return true;
}

void PlatformServices::PlayHaptic(int i_DurationMs, float i_Strength, std::string_view i_Kind) {
  const int duration = std::max(0, i_DurationMs);
  const float strength = std::clamp(i_Strength, 0.f, 1.f);
  // Sought at the first haptic, not at start: the search takes milliseconds before the first frame.
  if (m_Settings.live && !m_RumbleSought) OpenRumbleDevice();
  // Without a device this is false at once, yet the haptic is still recorded below with its
  // clamped values: a strength of 1.5 is kept as 1.
  const bool rumbled =
      m_Rumble && SDL_HapticRumblePlay(m_Rumble, strength, static_cast<Uint32>(duration)) == 0;
  m_Haptics.Add({duration, strength, rumbled, std::string(i_Kind)});
  Log::Debug("haptic {}: {} ms at {:.2f}{}", i_Kind.empty() ? "(unnamed)" : i_Kind, duration, strength,
             rumbled ? ", rumbled" : "");
}

}  // namespace Engine
