#pragma once

#include <vector>

#include "engine/Math/Color.h"

namespace Engine {

struct GradientColorKey {
  Color color;
  float time = 0.f;
};

struct GradientAlphaKey {
  float alpha = 1.f;
  float time = 0.f;
};

enum class GradientMode {
  Blend,  // interpolates between neighbouring keys
  Fixed,  // each key's value holds from the previous key up to and including its own time
};

// Colour over 0..1 from separate colour and alpha keys; both are clamped to their first and last
// key outside the keys. A new gradient is opaque white.
class Gradient {
 public:
  Gradient();
  Gradient(std::vector<GradientColorKey> i_ColorKeys, std::vector<GradientAlphaKey> i_AlphaKeys,
           GradientMode i_Mode = GradientMode::Blend);

  // Keys are sorted by time; an empty list keeps white (colour) or opaque (alpha).
  void SetKeys(std::vector<GradientColorKey> i_ColorKeys, std::vector<GradientAlphaKey> i_AlphaKeys);
  void SetMode(GradientMode i_Mode) { m_Mode = i_Mode; }
  GradientMode Mode() const { return m_Mode; }
  const std::vector<GradientColorKey>& ColorKeys() const { return m_ColorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_AlphaKeys; }

  Color Evaluate(float i_Time) const;

 private:
  std::vector<GradientColorKey> m_ColorKeys;
  std::vector<GradientAlphaKey> m_AlphaKeys;
  GradientMode m_Mode = GradientMode::Blend;
};

}  // namespace Engine
