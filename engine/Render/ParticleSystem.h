#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Gradient.h"
#include "engine/Render/ParticleRandom.h"
#include "engine/Render/Renderer.h"

namespace Engine {

// A constant, or a value picked uniformly between two.
struct MinMaxFloat {
  float min = 0.f;
  float max = 0.f;
  MinMaxFloat() = default;
  MinMaxFloat(float i_Value) : min(i_Value), max(i_Value) {}
  MinMaxFloat(float i_Min, float i_Max) : min(i_Min), max(i_Max) {}
  float Sample(ParticleRandom& i_Random) const { return min == max ? min : i_Random.Range(min, max); }
};

// A constant colour, or one picked between two (componentwise blend at one random point).
struct MinMaxColor {
  Color min = Color::White();
  Color max = Color::White();
  bool randomBetweenTwo = false;
  MinMaxColor() = default;
  MinMaxColor(const Color& i_Color) : min(i_Color), max(i_Color) {}
  MinMaxColor(const Color& i_A, const Color& i_B) : min(i_A), max(i_B), randomBetweenTwo(true) {}
  Color Sample(ParticleRandom& i_Random) const {
    return randomBetweenTwo ? Color::Lerp(min, max, i_Random.Value()) : min;
  }
};

struct ParticleBurst {
  float time = 0.f;  // seconds into the cycle
  int count = 30;
};

enum class ParticleShape : std::uint8_t { eCone, eSphere };

// Billboard particles simulated on game time. Emission: a rate per second and bursts at times
// within each cycle of `duration` seconds (repeating when looping). Particles live in a buffer
// of fixed capacity; emission beyond it is dropped. When emission has ended (Stop, or the end of
// a non-looping cycle) and the last particle has died, `stopped` is raised and stopAction runs,
// once per Play.
class ParticleSystem : public Renderer {
 public:
  static constexpr std::size_t k_DefaultMaxParticles = 1000;
  static constexpr float k_Gravity = 9.81f;

  float duration = 5.f;
  bool looping = true;
  bool playOnAwake = true;
  MinMaxFloat startLifetime{5.f};
  MinMaxFloat startSpeed{5.f};
  MinMaxFloat startSize{1.f};
  MinMaxColor startColor;
  float gravityModifier = 0.f;
  bool simulateInWorldSpace = true;

  float rateOverTime = 10.f;
  std::vector<ParticleBurst> bursts;

  // Cone: from a disc of `shapeRadius` in the local x-y plane, opening along local +z by
  // `shapeAngle` degrees. Sphere: from inside a ball of `shapeRadius`, outwards.
  ParticleShape shape = ParticleShape::eCone;
  float shapeAngle = 25.f;
  float shapeRadius = 1.f;

  AnimationCurve sizeOverLifetime;            // multiplier over 0..1 of a life; empty = 1
  std::optional<Gradient> colorOverLifetime;  // multiplies the start colour

  std::string texture;  // optional particle image (relative to the render asset root)

  Event<> stopped;
  std::function<void()> stopAction;

  explicit ParticleSystem(std::size_t i_MaxParticles = k_DefaultMaxParticles, std::uint32_t i_Seed = 0);

  void Play();   // restarts the cycle (also on enable when playOnAwake)
  void Stop();   // ends emission; live particles play out
  void Clear();  // removes live particles
  void Emit(int i_Count);
  void Simulate(float i_DeltaTime);  // one step; Update calls it with the frame's delta time

  bool IsPlaying() const { return m_Playing; }
  bool IsEmitting() const { return m_Emitting; }
  int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
  std::size_t Capacity() const { return m_Capacity; }
  void SetSeed(std::uint32_t i_Seed) { m_Random.SetSeed(i_Seed); }

  void OnEnable() override;
  void Update() override;
  // Without particles it has nothing to draw until it emits; with them, its box follows them.
  bool BoundsFollowTransform() const override { return m_Particles.empty(); }
  bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const override;
  void Draw(RenderContext& i_Context) override;

 private:
  struct Particle {
    Vector3 position;  // world space, or local when not simulating in world space
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };
  void EmitBurstsBetween(float i_From, float i_To);
  Vector3 ToWorld(const Vector3& i_Position) const;
  float SizeOf(const Particle& i_Particle) const;

  std::size_t m_Capacity;
  std::vector<Particle> m_Particles;
  float m_LargestStartSize = 0.f;  // of the particles born since it was last empty
  ParticleRandom m_Random;
  TextureId m_Texture = 0;
  const RenderDevice* m_TextureDevice = nullptr;
  float m_CycleTime = 0.f;
  float m_RateCarry = 0.f;
  bool m_Playing = false;
  bool m_Emitting = false;
  bool m_StopPending = false;
};

}  // namespace Engine
