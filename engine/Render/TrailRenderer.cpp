/*
 * Draws a ribbon behind a moving object. LateUpdate drops expired points from a ring buffer and
 * records new ones while emitting; Draw has GatherPath unroll the ring, oldest point first, into a
 * path with the live position at its end, then builds a strip of triangles in screen space.
 * GetWorldBox reads the ring directly, so it does not depend on Draw having run.
 */
#include "engine/Render/TrailRenderer.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"

namespace Engine {

// At least two slots, so the ring's modulo cannot divide by zero. The extra reserved place is for
// the live head.
TrailRenderer::TrailRenderer(std::size_t i_MaxPoints) : m_Points(std::max<std::size_t>(i_MaxPoints, 2)) {
  m_Path.reserve(m_Points.size() + 1);
  m_Along.reserve(m_Points.size() + 1);
}

void TrailRenderer::Clear() {
  m_Start = 0;
  m_Count = 0;
}

Vector3 TrailRenderer::GetPosition(int i_Index) const {
  if (i_Index < 0 || static_cast<std::size_t>(i_Index) >= m_Count) return Vector3{0.f};
  return At(static_cast<std::size_t>(i_Index)).position;
}

// i_T runs from 0 at the head to 1 at the tail. A curve replaces the start and end widths, and the
// multiplier applies to the curve alone.
float TrailRenderer::WidthAt(float i_T) const {
  if (!widthCurve.Empty()) return widthCurve.Evaluate(i_T) * widthMultiplier;
  return startWidth + (endWidth - startWidth) * i_T;
}

// With 4 slots all used and m_Start 3, the start moves to 0 and the new point goes to (0 + 3) % 4
// = 3, the slot just freed.
void TrailRenderer::Push(const Vector3& i_Position, double i_Now) {
  if (m_Count == m_Points.size()) {  // full: the oldest point makes room
    m_Start = (m_Start + 1) % m_Points.size();
    --m_Count;
  }
  m_Points[(m_Start + m_Count) % m_Points.size()] = Point{i_Position, i_Now};
  ++m_Count;
}

void TrailRenderer::LateUpdate() {
  const double now = Time::TimeSinceStart();
  // Points are in order of birth, so the loop stops at the first young one. It runs before the
  // emitting test, so a stopped trail still shrinks away.
  while (m_Count > 0 && now - At(0).birth > time) {
    m_Start = (m_Start + 1) % m_Points.size();
    --m_Count;
  }
  if (!emitting) return;
  const Vector3 position = GetTransform().Position();
  // Measured from the last stored point, not the last frame, so slow movement adds up: at 0.04 a
  // frame and a minimum of 0.1, every third frame stores one.
  if (m_Count == 0 || glm::distance(position, At(m_Count - 1).position) >= minVertexDistance)
    Push(position, now);
}

void TrailRenderer::GatherPath() {
  m_Path.clear();
  for (std::size_t i = 0; i < m_Count; ++i) m_Path.push_back(At(i).position);
  if (emitting) {
    const Vector3 head = GetTransform().Position();
    if (m_Path.empty() || m_Path.back() != head) m_Path.push_back(head);
  }
  // Fraction of the length from the head.
  m_Along.assign(m_Path.size(), 0.f);
  float total = 0.f;
  // Walks from the head to the tail: segments of 3 and 1, tail first, give 4, 1, 0, then fractions
  // 1, 0.25, 0.
  for (std::size_t i = m_Path.size(); i-- > 1;) {
    total += glm::distance(m_Path[i], m_Path[i - 1]);
    m_Along[i - 1] = total;
  }
  for (float& along : m_Along) along = total > 0.f ? along / total : 0.f;
}

bool TrailRenderer::GetWorldBox(Vector3& o_Min, Vector3& o_Max) const {
  Vector3 head = GetTransform().Position();
  if (m_Count == 0 && !emitting) return false;
  // Starts from a real point, so the world origin does not stretch the box.
  o_Min = o_Max = m_Count > 0 ? At(0).position : head;
  for (std::size_t i = 0; i < m_Count; ++i) {
    o_Min = glm::min(o_Min, At(i).position);
    o_Max = glm::max(o_Max, At(i).position);
  }
  if (emitting) {
    o_Min = glm::min(o_Min, head);
    o_Max = glm::max(o_Max, head);
  }
  const float pad =
      0.5f * std::max({std::abs(WidthAt(0.f)), std::abs(WidthAt(1.f)), std::abs(widthMultiplier)});
  o_Min -= Vector3{pad};
  o_Max += Vector3{pad};
  return true;
}

void TrailRenderer::Draw(RenderContext& i_Context) {
  GatherPath();
  if (m_Path.size() < 2) return;
  const CameraView& camera = i_Context.View();
  const std::size_t n = m_Path.size();
  int previous = -1;  // first vertex of the previous cross-section, -1 when none
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 here, ahead, behind;
    // Neighbours are clamped at both ends, where the tangent becomes one-sided.
    const bool ok = i_Context.Project(m_Path[i], here) &&
                    i_Context.Project(m_Path[std::min(i + 1, n - 1)], ahead) &&
                    i_Context.Project(m_Path[i == 0 ? 0 : i - 1], behind);
    Vector2 tangent = ahead - behind;
    if (!ok || glm::dot(tangent, tangent) < 1e-8f) {
      // A point that cannot be projected cuts the ribbon; one with too short a tangent is skipped,
      // and the strip bridges it.
      if (!ok) previous = -1;
      continue;
    }
    tangent = glm::normalize(tangent);
    const float t = m_Along[i];
    const float distance = camera.WorldToScreenPoint(m_Path[i]).z;
    // World width to pixels: 0.2 wide at 0.01 units a pixel gives 10 pixels each side.
    const float halfWidth = 0.5f * WidthAt(t) / camera.WorldUnitsPerPixel(distance);
    const Vector2 offset = Vector2{-tangent.y, tangent.x} * halfWidth;
    const Color colour = FinalColor(colorGradient.Evaluate(t));
    const int first = i_Context.AddVertex(here + offset, colour);
    i_Context.AddVertex(here - offset, colour);
    if (previous >= 0) {
      // Each cross-section is two vertices in a row, so previous + 1 and first + 1 are the
      // opposite edge.
      i_Context.AddTriangle(previous, previous + 1, first);
      i_Context.AddTriangle(previous + 1, first + 1, first);
    }
    previous = first;
  }
  i_Context.Flush(0);
}

}  // namespace Engine
