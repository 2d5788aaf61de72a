/*
 * Runs a small hand-made particle effect on UI images: awake gathers and hides them, a play gives
 * each a random start, and each frame moves, spins and fades them until the lifetime is over. The
 * age alone tells whether it is playing, and it starts far past the lifetime, so nothing moves
 * before the first play.
 */
#include "game/Screens/Confetti.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Popfall {

void Confetti::Awake() {
  m_Pieces.clear();
  // The object's own image is left out, since hiding it would deactivate this component's object
  // too.
  for (Engine::Image* image : GetGameObject().GetComponentsInChildren<Engine::Image>(true))
    if (&image->GetGameObject() != &GetGameObject()) m_Pieces.push_back({image});
  Show(false);
}

void Confetti::Play() {
  m_Age = 0.f;
  for (Piece& piece : m_Pieces) {
    piece.velocity = {m_Random.Range(SpeedX.x, SpeedX.y), m_Random.Range(SpeedY.x, SpeedY.y)};
    piece.spin = m_Random.Range(-MaxSpin, MaxSpin);
    if (!piece.image) continue;
    auto* rect = piece.image->GetGameObject().GetComponent<Engine::RectTransform>();
    if (rect) rect->SetAnchoredPosition({m_Random.Range(-40.f, 40.f), 0.f});
  }
  Show(true);
}

void Confetti::Update() {
  if (!IsPlaying()) return;
  const float dt = Engine::Time::DeltaTime();
  m_Age += dt;
  // Tested again after the age has grown, so the pieces are hidden once, in the frame that ends
  // the flight.
  if (!IsPlaying()) {
    Show(false);
    return;
  }
  // Full colour for most of the flight, then a fade over the last third.
  const float alpha = std::clamp((Lifetime - m_Age) / (Lifetime / 3.f), 0.f, 1.f);
  for (Piece& piece : m_Pieces) {
    if (!piece.image) continue;
    // A piece thrown at 420 to 820 stops rising after about 0.47 to 0.91 seconds.
    piece.velocity.y -= Gravity * dt;
    auto* rect = piece.image->GetGameObject().GetComponent<Engine::RectTransform>();
    if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() + piece.velocity * dt);
    piece.image->GetTransform().Rotate({0.f, 0.f, piece.spin * dt});
    // With a lifetime of 2.2 this is 1 until about 1.47 seconds and 0.5 at about 1.83.
    piece.image->color.a = alpha;
  }
}

void Confetti::Show(bool i_Visible) {
  for (Piece& piece : m_Pieces)
    if (piece.image) piece.image->GetGameObject().SetActive(i_Visible);
}

}  // namespace Popfall
