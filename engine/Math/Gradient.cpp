#include "engine/Math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// Index of the first key after i_Time and the blend towards it from the key before; the callers
// turn that into a value of their own key type.
struct Segment {
  std::size_t next = 0;  // 0: before the first key; size: after the last
  float blend = 0.f;
};

template <typename Key>
Segment FindSegment(const std::vector<Key>& i_Keys, float i_Time) {
  const auto it = std::find_if(i_Keys.begin(), i_Keys.end(), [&](const Key& k) { return k.time >= i_Time; });
  Segment s;
  s.next = static_cast<std::size_t>(it - i_Keys.begin());
  if (s.next == 0 || s.next == i_Keys.size()) return s;
  const Key& a = i_Keys[s.next - 1];
  const Key& b = i_Keys[s.next];
  s.blend = b.time > a.time ? (i_Time - a.time) / (b.time - a.time) : 1.f;
  return s;
}

template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& i_Keys, float i_Time, GradientMode i_Mode, Get i_Get, Mix i_Mix) {
  const Segment s = FindSegment(i_Keys, i_Time);
  if (s.next == 0) return i_Get(i_Keys.front());
  if (s.next == i_Keys.size()) return i_Get(i_Keys.back());
  if (i_Mode == GradientMode::Fixed) return i_Get(i_Keys[s.next]);
  return i_Mix(i_Get(i_Keys[s.next - 1]), i_Get(i_Keys[s.next]), s.blend);
}

template <typename Key>
void SortKeys(std::vector<Key>& io_Keys) {
  std::stable_sort(io_Keys.begin(), io_Keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient() { SetKeys({}, {}); }

Gradient::Gradient(std::vector<GradientColorKey> i_ColorKeys, std::vector<GradientAlphaKey> i_AlphaKeys,
                   GradientMode i_Mode)
    : m_Mode(i_Mode) {
  SetKeys(std::move(i_ColorKeys), std::move(i_AlphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> i_ColorKeys, std::vector<GradientAlphaKey> i_AlphaKeys) {
  m_ColorKeys = i_ColorKeys.empty()
                    ? std::vector<GradientColorKey>{{Color::White(), 0.f}, {Color::White(), 1.f}}
                    : std::move(i_ColorKeys);
  m_AlphaKeys =
      i_AlphaKeys.empty() ? std::vector<GradientAlphaKey>{{1.f, 0.f}, {1.f, 1.f}} : std::move(i_AlphaKeys);
  SortKeys(m_ColorKeys);
  SortKeys(m_AlphaKeys);
}

Color Gradient::Evaluate(float i_Time) const {
  const Color rgb = Sample<GradientColorKey, Color>(
      m_ColorKeys, i_Time, m_Mode, [](const GradientColorKey& k) { return k.color; },
      [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
  const float alpha = Sample<GradientAlphaKey, float>(
      m_AlphaKeys, i_Time, m_Mode, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return a + (b - a) * t; });
  return rgb.WithAlpha(alpha);
}

}  // namespace Engine
