#include "sdk/Menus/Sound/HapticManager.h"

#include <array>

#include "engine/Platform/Haptics.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

struct Rumble {
  int durationMs = 0;
  float strength = 0.f;
};

// How each kind feels on a rumble motor, by kind: ticks for feedback, longer and stronger pulses
// for notifications and impacts.
constexpr std::array<Rumble, 9> k_Rumbles{{
    {10, 0.3f},   // Selection
    {40, 0.6f},   // Success
    {60, 0.7f},   // Warning
    {80, 0.9f},   // Failure
    {15, 0.4f},   // LightImpact
    {25, 0.6f},   // MediumImpact
    {40, 1.f},    // HeavyImpact
    {20, 0.9f},   // RigidImpact
    {35, 0.35f},  // SoftImpact
}};

}  // namespace

// A rumble motor plays every kind, on every device that has one, so neither fallback flag
// changes what is played here.
void HapticManager::Haptic(eHapticType i_Haptic, bool /*i_DefaultToRegularVibrate*/,
                           bool /*i_AllowVibrationOnLegacyDevices*/) {
  if (ManagersBase::IsInstanceNull() || !ManagersBase::Instance().IsHapticEnabled) return;
  const auto kind = static_cast<std::size_t>(i_Haptic);
  if (!StorageManagerBase::Instance().IsVibrationOn() || kind >= k_Rumbles.size()) return;  // None
  Engine::Haptics::Play(k_Rumbles[kind].durationMs, k_Rumbles[kind].strength, ToString(i_Haptic));
}

}  // namespace BrindleSDKSlim
