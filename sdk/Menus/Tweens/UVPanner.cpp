/*
 * Scales the texture coordinates once at start, then shifts them all by the same step each frame,
 * so the pattern slides without stretching.
 */
#include "sdk/Menus/Tweens/UVPanner.h"

#include "engine/Core/Time.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshFilter.h"

namespace BrindleSDKSlim {

void UVPanner::Start() {
  if (!MeshFilter || !MeshFilter->sharedMesh) return;
  m_Mesh = std::make_shared<Engine::Mesh>(*MeshFilter->sharedMesh);
  // The filter now shares m_Mesh, so Update can edit the coordinates in place.
  MeshFilter->sharedMesh = m_Mesh;
  for (Engine::Vector2& uv : m_Mesh->uv) uv *= UVScale;
}

void UVPanner::Update() {
  if (!m_Mesh) return;
  // The coordinates keep growing; the texture repeats beyond 0..1.
  const Engine::Vector2 step = UVPanDirection * AnimationSpeed * Engine::Time::DeltaTime();
  for (Engine::Vector2& uv : m_Mesh->uv) uv += step;
}

}  // namespace BrindleSDKSlim
