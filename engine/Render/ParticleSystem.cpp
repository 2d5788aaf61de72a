#include "engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Math/Random.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {

namespace {

// The largest |value| the curve takes over a life (0..1): each Hermite segment stays inside the
// hull of its Bezier points (the keys and a third of each tangent in), and outside the keys it
// holds the end values.
float LargestOverLife(const AnimationCurve& i_Curve) {
  const std::vector<Keyframe>& keys = i_Curve.Keys();
  float largest = std::max(std::abs(i_Curve.Evaluate(0.f)), std::abs(i_Curve.Evaluate(1.f)));
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Keyframe& k0 = keys[i];
    const Keyframe& k1 = keys[i + 1];
    if (k1.time <= 0.f || k0.time >= 1.f || k0.time == k1.time) continue;
    const float third = (k1.time - k0.time) / 3.f;
    const bool step = std::isinf(k0.outTangent) || std::isinf(k1.inTangent);
    const float inner0 = step ? k0.value : k0.value + k0.outTangent * third;
    const float inner1 = step ? k0.value : k1.value - k1.inTangent * third;
    largest = std::max({largest, std::abs(k0.value), std::abs(inner0), std::abs(inner1), std::abs(k1.value)});
  }
  constexpr float k_RoundingRoom = 1.0001f;  // the cubic's float rounding may pass the hull
  return largest * k_RoundingRoom;
}

}  // namespace

ParticleSystem::ParticleSystem(std::size_t i_MaxParticles, std::uint32_t i_Seed)
    : m_Capacity(std::max<std::size_t>(i_MaxParticles, 1)),
      m_Random(i_Seed != 0 ? i_Seed : Random::Global().NextUInt()) {
  m_Particles.reserve(m_Capacity);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  SetFramePassIdle(eFramePass::Update, false);
  m_Playing = true;
  m_Emitting = true;
  m_StopPending = false;
  m_CycleTime = 0.f;
  m_RateCarry = 0.f;
}

void ParticleSystem::Stop() {
  if (!m_Emitting && !m_Playing) return;
  m_Emitting = false;
  m_Playing = false;
  m_StopPending = true;
  SetFramePassIdle(eFramePass::Update, false);
}

void ParticleSystem::Clear() {
  m_Particles.clear();
  m_LargestStartSize = 0.f;
}

void ParticleSystem::Emit(int i_Count) {
  const Transform& t = GetTransform();
  const float tanAngle = std::tan(glm::radians(std::clamp(shapeAngle, 0.f, 89.f)));
  // Its first particle gives it a box that follows the particles, not the transform.
  if (m_Particles.empty() && i_Count > 0 && m_Capacity > 0) {
    MarkBoundsChanged();
    SetFramePassIdle(eFramePass::Update, false);
  }
  for (int i = 0; i < i_Count && m_Particles.size() < m_Capacity; ++i) {
    Vector3 position, direction;
    if (shape == ParticleShape::eCone) {
      const Vector2 disc = m_Random.InsideUnitCircle();
      position = Vector3{disc * shapeRadius, 0.f};
      direction = glm::normalize(Vector3{disc * tanAngle, 1.f});
    } else {
      direction = m_Random.OnUnitSphere();
      position = direction * (shapeRadius * std::cbrt(m_Random.Value()));
    }
    Particle p;
    p.lifetime = std::max(startLifetime.Sample(m_Random), 1e-4f);
    p.age = 0.f;
    p.size = startSize.Sample(m_Random);
    m_LargestStartSize = std::max(m_LargestStartSize, std::abs(p.size));
    p.color = startColor.Sample(m_Random);
    const Vector3 velocity = direction * startSpeed.Sample(m_Random);
    if (simulateInWorldSpace) {
      p.position = t.TransformPoint(position);
      p.velocity = t.TransformDirection(velocity);
    } else {
      p.position = position;
      p.velocity = velocity;
    }
    m_Particles.push_back(p);
  }
}

void ParticleSystem::EmitBurstsBetween(float i_From, float i_To) {
  for (const ParticleBurst& burst : bursts)
    if (burst.time >= i_From && burst.time < i_To) Emit(burst.count);
}

void ParticleSystem::Simulate(float i_DeltaTime) {
  if (i_DeltaTime < 0.f) return;
  // Age first, so particles born this step keep their full life.
  Vector3 gravity{0.f, -k_Gravity * gravityModifier, 0.f};
  if (!simulateInWorldSpace) gravity = glm::inverse(GetTransform().Rotation()) * gravity;
  std::size_t alive = 0;
  for (Particle& p : m_Particles) {
    p.age += i_DeltaTime;
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * i_DeltaTime;
    p.position += p.velocity * i_DeltaTime;
    m_Particles[alive++] = p;  // keeps birth order, which is the drawing order
  }
  m_Particles.resize(alive);
  if (alive == 0) m_LargestStartSize = 0.f;

  if (m_Emitting) {
    const float cycle = std::max(duration, 1e-3f);
    float from = m_CycleTime;
    float to = m_CycleTime + i_DeltaTime;
    m_RateCarry += rateOverTime * i_DeltaTime;
    const int byRate = static_cast<int>(m_RateCarry);
    m_RateCarry -= static_cast<float>(byRate);
    Emit(byRate);
    while (m_Emitting && to >= cycle) {
      EmitBurstsBetween(from, cycle);
      if (!looping) {
        m_Emitting = false;
        m_StopPending = true;
        break;
      }
      from = 0.f;
      to -= cycle;
    }
    if (m_Emitting) EmitBurstsBetween(from, to);
    m_CycleTime = to;
  }

  if (m_StopPending && m_Particles.empty()) {
    m_StopPending = false;
    m_Playing = false;
    stopped.Raise();
    if (stopAction) stopAction();
  }
}

void ParticleSystem::Update() {
  // An idle system (nothing alive, nothing to emit, no stop to report) has nothing to step: it
  // leaves the pass until Play, Stop or Emit gives it work.
  if (!m_Emitting && !m_StopPending && m_Particles.empty()) {
    SetFramePassIdle(eFramePass::Update, true);
    return;
  }
  Simulate(Time::DeltaTime());
}

Vector3 ParticleSystem::ToWorld(const Vector3& i_Position) const {
  return simulateInWorldSpace ? i_Position : GetTransform().TransformPoint(i_Position);
}

float ParticleSystem::SizeOf(const Particle& i_Particle) const {
  const float scale =
      sizeOverLifetime.Empty() ? 1.f : sizeOverLifetime.Evaluate(i_Particle.age / i_Particle.lifetime);
  return i_Particle.size * scale;
}

// Padded by the largest size any live particle can reach, not the size each one has now: the
// box may be a little large but never smaller than what is drawn, and costs no curve per particle.
bool ParticleSystem::GetWorldBox(Vector3& o_Min, Vector3& o_Max) const {
  if (m_Particles.empty()) return false;
  o_Min = o_Max = ToWorld(m_Particles.front().position);
  for (const Particle& p : m_Particles) {
    const Vector3 w = ToWorld(p.position);
    o_Min = glm::min(o_Min, w);
    o_Max = glm::max(o_Max, w);
  }
  const float scale = sizeOverLifetime.Empty() ? 1.f : LargestOverLife(sizeOverLifetime);
  const Vector3 pad{0.5f * m_LargestStartSize * scale};
  o_Min -= pad;
  o_Max += pad;
  return true;
}

void ParticleSystem::Draw(RenderContext& i_Context) {
  if (m_TextureDevice != &i_Context.Device()) {
    m_TextureDevice = &i_Context.Device();
    m_Texture = texture.empty() ? 0 : i_Context.Device().LoadTexture(RenderSystem::ResolveAssetPath(texture));
  }
  if (!texture.empty() && m_Texture == 0) return;
  const CameraView& camera = i_Context.View();
  static constexpr Vector2 k_Uvs[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};
  static constexpr Vector2 k_Corners[4] = {{-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}};  // y down
  for (const Particle& p : m_Particles) {
    const Vector3 world = ToWorld(p.position);
    Vector2 centre;
    if (!i_Context.Project(world, centre)) continue;
    const float half = 0.5f * SizeOf(p) / camera.WorldUnitsPerPixel(camera.WorldToScreenPoint(world).z);
    if (half <= 0.f) continue;
    const float t = p.age / p.lifetime;
    const Color colour = FinalColor(colorOverLifetime ? p.color * colorOverLifetime->Evaluate(t) : p.color);
    const int first = i_Context.AddVertex(centre + k_Corners[0] * half, colour, k_Uvs[0]);
    for (int k = 1; k < 4; ++k) i_Context.AddVertex(centre + k_Corners[k] * half, colour, k_Uvs[k]);
    i_Context.AddTriangle(first, first + 1, first + 2);
    i_Context.AddTriangle(first, first + 2, first + 3);
  }
  i_Context.Flush(m_Texture);
}

}  // namespace Engine
