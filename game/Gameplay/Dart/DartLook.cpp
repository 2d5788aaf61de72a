#include "game/Gameplay/Dart/DartLook.h"

#include <algorithm>
#include <array>

namespace Popfall {

namespace {

using Engine::Color;

// Wood, steel, gold, neon, crystal: growing, with wider and longer trails in the picture's colour,
// deep enough to stand out on every level's light background.
const std::array<DartLook, 5> k_DartLooks{{
    {0.9f, 0.82f, Color{1.f, 0.45f, 0.35f}, 0.22f, 0.3f, false, Color::White()},
    {1.f, 0.87f, Color{0.2f, 0.48f, 1.f}, 0.26f, 0.35f, false, Color::White()},
    {1.12f, 0.92f, Color{1.f, 0.72f, 0.1f}, 0.32f, 0.4f, false, Color::White()},
    {1.25f, 0.97f, Color{1.f, 0.35f, 0.95f}, 0.38f, 0.45f, true, Color{1.f, 0.3f, 0.95f, 0.7f}},
    {1.4f, 1.02f, Color{0.f, 0.72f, 0.95f}, 0.45f, 0.5f, true, Color{0.2f, 0.85f, 1.f, 0.8f}},
}};

}  // namespace

const DartLook& DartLook::ForLevel(int i_Level) {
  const int index = std::clamp(i_Level, 1, static_cast<int>(k_DartLooks.size())) - 1;
  return k_DartLooks[static_cast<std::size_t>(index)];
}

Engine::Gradient DartLook::Trail(const Engine::Gradient& i_Template) const {
  const Color tail = Color::Lerp(trail, Color::White(), 0.5f);
  return Engine::Gradient({{trail, 0.f}, {tail, 1.f}}, i_Template.AlphaKeys(), i_Template.Mode());
}

}  // namespace Popfall
