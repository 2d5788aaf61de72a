#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Random.h"

namespace Engine {
class Image;
}

namespace Popfall {

// Paper pieces thrown up from the object's rect and falling over the screen, in canvas units.
// The pieces are the images among its children; each Play throws them all again. Moves on game
// time, so a paused game holds them in the air.
class Confetti : public Engine::Component {
 public:
  float Lifetime = 2.2f;                // seconds a piece is shown
  float Gravity = 900.f;                // canvas units per second squared
  Engine::Vector2 SpeedX{-320.f, 320.f};
  Engine::Vector2 SpeedY{420.f, 820.f};
  float MaxSpin = 540.f;                // degrees per second

  void Awake() override;
  void Update() override;

  void Play();
  bool IsPlaying() const { return m_Age < Lifetime; }

 private:
  struct Piece {
    Engine::Ref<Engine::Image> image;
    Engine::Vector2 velocity{0.f};
    float spin = 0.f;
  };

  void Show(bool i_Visible);

  std::vector<Piece> m_Pieces;
  float m_Age = 1e9f;
  Engine::Random m_Random{0x0C0FF171u};  // its own sequence: the game's seeded one stays untouched
};

}  // namespace Popfall
