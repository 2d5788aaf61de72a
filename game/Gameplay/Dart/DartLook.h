#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Gradient.h"

namespace Popfall {

// How a dart of one level looks beside its picture: its size, its trail, and a glow for the top
// levels, so each level reads at a glance in the grid and in flight. The body keeps one size.
struct DartLook {
  float scale = 1.f;           // of the picture in flight
  float cellScale = 1.f;       // of the picture resting in its cell, which it must not overflow
  Engine::Color trail;         // the trail's colour at the dart
  float trailWidth = 0.25f;    // at the dart, world units
  float trailSeconds = 0.35f;  // how long the trail is
  bool glow = false;
  Engine::Color glowColour;

  // Levels below 1 look like level 1, levels past the table like its last.
  static const DartLook& ForLevel(int i_Level);
  // The trail at rest: this look's colour, fading as i_Template fades.
  Engine::Gradient Trail(const Engine::Gradient& i_Template) const;
};

}  // namespace Popfall
