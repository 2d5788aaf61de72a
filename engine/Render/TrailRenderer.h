#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Gradient.h"
#include "engine/Render/Renderer.h"

namespace Engine {

// A ribbon through the object's recent positions. A point is recorded when the object has moved
// minVertexDistance from the last one and lives for `time` seconds of game time. Width and colour
// run along the trail's length from the object (0) to the tail (1). Points live in a fixed ring
// buffer: when it is full the oldest point goes.
class TrailRenderer : public Renderer {
 public:
  static constexpr std::size_t k_DefaultMaxPoints = 256;

  float time = 5.f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.f;
  float endWidth = 1.f;
  AnimationCurve widthCurve;  // when not empty: width = widthCurve(t) * widthMultiplier
  float widthMultiplier = 1.f;
  Gradient colorGradient;
  bool emitting = true;

  explicit TrailRenderer(std::size_t i_MaxPoints = k_DefaultMaxPoints);

  void Clear();
  // Recorded points, oldest first.
  int PositionCount() const { return static_cast<int>(m_Count); }
  Vector3 GetPosition(int i_Index) const;
  float WidthAt(float i_T) const;

  void LateUpdate() override;
  bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const override;
  void Draw(RenderContext& i_Context) override;

 private:
  struct Point {
    Vector3 position;
    double birth;
  };
  const Point& At(std::size_t i_Index) const { return m_Points[(m_Start + i_Index) % m_Points.size()]; }
  void Push(const Vector3& i_Position, double i_Now);
  // Recorded points plus the live head (the object itself while emitting), oldest first.
  void GatherPath();

  std::vector<Point> m_Points;  // ring buffer
  std::size_t m_Start = 0;
  std::size_t m_Count = 0;
  std::vector<Vector3> m_Path;  // scratch, preallocated
  std::vector<float> m_Along;   // 0 at the head, 1 at the tail
};

}  // namespace Engine
