/*
 * Scales a three-part particle effect by the strength of a pop. Awake finds the systems and
 * remembers their built speed and size; Play works out colours, speeds, sizes and counts from
 * those and starts each system that exists. A missing system is logged once in Awake and then
 * skipped.
 */
#include "game/Gameplay/Targets/PopBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/ParticleSystem.h"

namespace Popfall {

namespace {

// At full strength the shards fly this much faster and the ring grows this much wider (a weak
// pop's ring must still read, a strong one's stay inside a bomb's).
constexpr float k_PopBurstSpeedGain = 0.7f;
constexpr float k_PopBurstRingGain = 0.4f;

// Goes from i_Min at strength 0 to i_Max at 1, rounding to the nearest whole. For 10 to 28 shards
// at 0.25, 4.5 rounds up to 5 and gives 15.
int PopBurstCount(int i_Min, int i_Max, float i_Strength) {
  return i_Min + static_cast<int>(std::lround(static_cast<float>(i_Max - i_Min) * i_Strength));
}

Engine::Color Lighter(const Engine::Color& i_Colour) {
  // The blend toward white is for the colour alone, so the original alpha is put back.
  return Engine::Color::Lerp(i_Colour, Engine::Color::White(), 0.45f).WithAlpha(i_Colour.a);
}

void PlayCount(Engine::ParticleSystem& i_System, int i_Count) {
  // Makes sure there is a first burst to write the count into; further bursts keep their own
  // counts.
  if (i_System.bursts.empty()) i_System.bursts.push_back({});
  i_System.bursts.front().count = i_Count;
  i_System.Play();
}

}  // namespace

void PopBurst::Awake() {
  m_Shards = GetGameObject().GetComponent<Engine::ParticleSystem>();
  if (Engine::GameObject* ring = GetGameObject().FindDescendant("Ring"))
    m_Ring = ring->GetComponent<Engine::ParticleSystem>();
  if (Engine::GameObject* sparks = GetGameObject().FindDescendant("Sparks"))
    m_Sparks = sparks->GetComponent<Engine::ParticleSystem>();
  if (!m_Shards || !m_Ring || !m_Sparks)
    Engine::Log::Warn("PopBurst '{}' lacks its shards, ring or sparks", GetName());
  // Taken once, because Play overwrites these settings. Scaling from the current values instead
  // would make each pop faster and wider than the last.
  if (m_Shards) m_ShardSpeed = m_Shards->startSpeed.max;
  if (m_Ring) m_RingSize = m_Ring->startSize.max;
}

void PopBurst::Play(const Engine::Color& i_Colour, float i_Strength) {
  // Keeps the counts below within their minimum and maximum.
  const float strength = std::clamp(i_Strength, 0.f, 1.f);
  if (m_Shards) {
    m_Shards->startColor = Engine::MinMaxColor(i_Colour, Lighter(i_Colour));
    const float speed = m_ShardSpeed * (1.f + k_PopBurstSpeedGain * strength);
    // At strength 1 the fastest shards fly at 1.7 times the built speed and the slowest at half
    // that, 0.85 times.
    m_Shards->startSpeed = Engine::MinMaxFloat(speed * 0.5f, speed);
    PlayCount(*m_Shards, PopBurstCount(k_MinShards, k_MaxShards, strength));
  }
  if (m_Ring) {
    m_Ring->startColor = Engine::MinMaxColor(i_Colour);
    m_Ring->startSize = Engine::MinMaxFloat(m_RingSize * (1.f + k_PopBurstRingGain * strength));
    PlayCount(*m_Ring, 1);
  }
  if (m_Sparks) PlayCount(*m_Sparks, PopBurstCount(k_MinSparks, k_MaxSparks, strength));
}

}  // namespace Popfall
