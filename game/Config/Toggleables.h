#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"

namespace Popfall {

struct Vector2Toggleable {
  bool Enabled = false;
  Engine::Vector2 Value{0.f, 0.f};

  void Read(Engine::ConfigReader& i_Reader) {
    i_Reader.Read("Enabled", Enabled);
    i_Reader.Read("Value", Value);
  }
  // Within the range when enabled (between its smaller and larger end); untouched otherwise.
  float Clamp(float i_Value) const;
};

struct IntToggleable {
  bool Enabled = false;
  int Value = 0;

  void Read(Engine::ConfigReader& i_Reader) {
    i_Reader.Read("Enabled", Enabled);
    i_Reader.Read("Value", Value);
  }
};

}  // namespace Popfall
