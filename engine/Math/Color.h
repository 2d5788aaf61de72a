#pragma once

#include <cstdint>

namespace Engine {

// Linear RGBA in 0..1.
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  constexpr Color() = default;
  constexpr Color(float i_R, float i_G, float i_B, float i_A = 1.f) : r(i_R), g(i_G), b(i_B), a(i_A) {}

  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color Blue() { return {0.f, 0.f, 1.f, 1.f}; }
  static constexpr Color Gray(float i_V, float i_A = 1.f) { return {i_V, i_V, i_V, i_A}; }
  // From 8-bit components, e.g. FromRgba8(0xff, 0x80, 0x00).
  static constexpr Color FromRgba8(std::uint8_t i_R, std::uint8_t i_G, std::uint8_t i_B,
                                   std::uint8_t i_A = 255) {
    return {i_R / 255.f, i_G / 255.f, i_B / 255.f, i_A / 255.f};
  }
  // "#rrggbb" or "#rrggbbaa"; false when the text is not one.
  static bool FromHex(const char* i_Hex, Color& o_Color);

  constexpr Color WithAlpha(float i_A) const { return {r, g, b, i_A}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color Lerp(const Color& i_A, const Color& i_B, float i_T) {
    const float t = i_T < 0.f ? 0.f : (i_T > 1.f ? 1.f : i_T);
    return i_A + (i_B - i_A) * t;
  }
  static constexpr Color LerpUnclamped(const Color& i_A, const Color& i_B, float i_T) {
    return i_A + (i_B - i_A) * i_T;
  }
};

}  // namespace Engine
