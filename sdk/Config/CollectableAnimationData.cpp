/*
 * Fills the collectables' animation settings from a config and answers look-ups by animation type.
 * CollectableAnimationData::Read opens a child reader for each section and hands it to the
 * matching struct's Read, which does the same for its nested structs. Look-ups go through
 * OrDefault, which returns a reference to a map entry or to a shared fallback and never adds an
 * entry. Read, in contrast, writes into the entries, so references handed out earlier see the new
 * values.
 */
#include "sdk/Config/CollectableAnimationData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BrindleSDKSlim {

namespace {

// Tries the key itself, then the enum's zero value, which is Default in all three maps, then a
// default-built object. With only Default stored, a look-up of Level_Complete_Claim gets Default's
// settings.
template <typename Map>
const typename Map::mapped_type& OrDefault(const Map& i_Map, typename Map::key_type i_Key) {
  const auto it = i_Map.find(i_Key);
  if (it != i_Map.end()) return it->second;
  // Static because a reference to it is returned, and a plain local would be gone by then.
  static const typename Map::mapped_type k_Fallback{};
  const auto fallback = i_Map.find(typename Map::key_type{});
  return fallback == i_Map.end() ? k_Fallback : fallback->second;
}

}  // namespace

// The keys repeat the field names; changing a key cuts existing configs off from its field.
void ReceiveAnimData::BurstAnimData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("ItemCost", ItemCost);
  i_Reader.Read("MaxAmount", MaxAmount);
  i_Reader.Read("DelayBetween", DelayBetween);
  i_Reader.Read("DelayCurve", DelayCurve);
  i_Reader.Read("BurstRadius", BurstRadius);
  i_Reader.Read("BurstOffset", BurstOffset);
  i_Reader.Read("RadiusThickness", RadiusThickness);
  i_Reader.Read("IsLimitAngle", IsLimitAngle);
  i_Reader.Read("AngleLimitMin", AngleLimitMin);
  i_Reader.Read("AngleLimitMax", AngleLimitMax);
  i_Reader.Read("MoveDuration", MoveDuration);
  i_Reader.Read("MoveEase", MoveEase);
  i_Reader.Read("IsRotate", IsRotate);
  i_Reader.Read("RotateOffsetMax", RotateOffsetMax);
  i_Reader.Read("RotateEase", RotateEase);
  i_Reader.Read("IsScale", IsScale);
  i_Reader.Read("FinalScale", FinalScale);
  i_Reader.Read("ScaleEase", ScaleEase);
  i_Reader.Read("IsFade", IsFade);
  i_Reader.Read("FinalFadeValue", FinalFadeValue);
  i_Reader.Read("FadeEase", FadeEase);
}

void ReceiveAnimData::Read(Engine::ConfigReader& i_Reader) {
  // The mode goes through an int that starts at the current value and is clamped to the enum's
  // range before the cast: 7 becomes None and -1 becomes OnIncreaseAmount.
  int showMode = static_cast<int>(ShowMode);
  i_Reader.Read("ShowMode", showMode);
  ShowMode = static_cast<eShowMode>(std::clamp(showMode, 0, 3));
  i_Reader.Read("IsPunchIconScale", IsPunchIconScale);
  Engine::ConfigReader increase = i_Reader.Child("IncreaseAnimMode");
  IncreaseAnimMode.Read(increase);
  Engine::ConfigReader decrease = i_Reader.Child("DecreaseAnimMode");
  DecreaseAnimMode.Read(decrease);
}

// The keys follow the text's stages: start, appear, move, disappear. Each has a scale, a fade and
// an offset, but the start has no duration or ease, being only the state the text begins in.
void EarnMessageAnimData::SimpleTextAnimData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsShowPanel", IsShowPanel);
  i_Reader.Read("IsShowText", IsShowText);
  i_Reader.Read("PanelColor", PanelColor);
  i_Reader.Read("StartScale", StartScale);
  i_Reader.Read("StartFade", StartFade);
  i_Reader.Read("StartOffset", StartOffset);
  i_Reader.Read("AppearDuration", AppearDuration);
  i_Reader.Read("AppearScale", AppearScale);
  i_Reader.Read("AppearFade", AppearFade);
  i_Reader.Read("AppearOffset", AppearOffset);
  i_Reader.Read("AppearEase", AppearEase);
  i_Reader.Read("MoveDuration", MoveDuration);
  i_Reader.Read("MoveScale", MoveScale);
  i_Reader.Read("MoveFade", MoveFade);
  i_Reader.Read("MoveOffset", MoveOffset);
  i_Reader.Read("MoveEase", MoveEase);
  i_Reader.Read("DisappearDuration", DisappearDuration);
  i_Reader.Read("DisappearScale", DisappearScale);
  i_Reader.Read("DisappearFade", DisappearFade);
  i_Reader.Read("DisappearOffset", DisappearOffset);
  i_Reader.Read("DisappearEase", DisappearEase);
}

int EarnMessageAnimData::ParticlesData::BurstCount(float i_Amount) const {
  // Written as a negated test so that a NaN cost is caught along with zero and negative ones,
  // before the division.
  if (!(ItemCost > 0.f)) return 1;
  const float quotient = i_Amount / ItemCost;
  // Catches an infinite or NaN amount, and a cost so small that the division overflows.
  if (!std::isfinite(quotient)) return 1;
  // With ItemCost 2 and MaxAmount 10, an amount of 25 gives 12.5 and is capped at 10, 7 gives 3.5
  // and is cut to 3 by the cast, and 1 gives 0.5 and is raised to 1. The lower bound is applied
  // last, so a MaxAmount below 1 still yields one particle.
  const float count = std::max(1.f, std::min(quotient, MaxAmount));
  // The limit of 1e6 matters when MaxAmount is huge: casting a float beyond int's range is
  // undefined.
  return std::isfinite(count) ? static_cast<int>(std::min(count, 1e6f)) : 1;
}

void EarnMessageAnimData::ParticlesData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("ItemCost", ItemCost);
  i_Reader.Read("MaxAmount", MaxAmount);
  i_Reader.Read("ParticlesLifetime", ParticlesLifetime);
  i_Reader.Read("ParticlesSize", ParticlesSize);
  i_Reader.Read("Speed", Speed);
  i_Reader.Read("SpawnConeAngle", SpawnConeAngle);
  i_Reader.Read("SpawnConeRadius", SpawnConeRadius);
  i_Reader.Read("SpawnParticlesOffset", SpawnParticlesOffset);
  i_Reader.Read("SpawnDelay", SpawnDelay);
}

void EarnMessageAnimData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("SizeMultiplier", SizeMultiplier);
  Engine::ConfigReader text = i_Reader.Child("SimpleTextAnimMode");
  SimpleTextAnimMode.Read(text);
  i_Reader.Read("IsSpawnParticles", IsSpawnParticles);
  // Read whatever IsSpawnParticles says, so the settings are filled in even while particles are
  // off.
  Engine::ConfigReader particles = i_Reader.Child("Particles");
  Particles.Read(particles);
}

void CollectableHapticsData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsPlayHapticsOnReceive", IsPlayHapticsOnReceive);
  ReadEnum(i_Reader, "ReceivedHaptics", ReceivedHaptics, static_cast<int>(eHapticType::None));
  ReadEnum(i_Reader, "CompleteHaptics", CompleteHaptics, static_cast<int>(eHapticType::None));
  i_Reader.Read("HapticsCooldown", HapticsCooldown);
}

const SendAnimData& CollectableAnimationData::Send(eCollectableSendAnimType i_Type) const {
  return OrDefault(SendAnim, i_Type);
}

const ReceiveAnimData& CollectableAnimationData::Receive(eCollectableReceiveAnimType i_Type) const {
  return OrDefault(ReceiveAnim, i_Type);
}

const EarnMessageAnimData& CollectableAnimationData::EarnMessage(
    eCollectableEarnMessageAnimType i_Type) const {
  return OrDefault(EarnMessageAnim, i_Type);
}

void CollectableAnimationData::Read(Engine::ConfigReader& i_Reader) {
  constexpr std::pair<const char*, eCollectableSendAnimType> k_SendEntries[] = {
      {"Default", eCollectableSendAnimType::Default},
      {"Level_Complete_Claim", eCollectableSendAnimType::Level_Complete_Claim},
      {"Level_Complete_No_Thanks", eCollectableSendAnimType::Level_Complete_No_Thanks}};
  Engine::ConfigReader sends = i_Reader.Child("SendAnim");
  for (const auto& [name, type] : k_SendEntries) {
    // An absent entry must be skipped, because SendAnim[type] would create it with built-in values
    // and OrDefault would then find it instead of falling back to the configured Default.
    if (!sends.Has(name)) continue;
    Engine::ConfigReader entry = sends.Child(name);
    // An entry created here starts from SendAnimData's own defaults, not from the Default entry
    // read before it.
    SendAnim[type].Read(entry);
  }
  Engine::ConfigReader receive = i_Reader.Child("ReceiveAnim").Child("Default");
  // No presence check is needed as for the sends: the map is initialised with its Default entry,
  // so indexing it hides no fallback.
  ReceiveAnim[eCollectableReceiveAnimType::Default].Read(receive);
  Engine::ConfigReader earn = i_Reader.Child("EarnMessageAnim").Child("Default");
  EarnMessageAnim[eCollectableEarnMessageAnimType::Default].Read(earn);
  Engine::ConfigReader haptics = i_Reader.Child("Haptics");
  Haptics.Read(haptics);
}

}  // namespace BrindleSDKSlim
