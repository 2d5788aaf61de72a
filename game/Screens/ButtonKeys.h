#pragma once

#include "engine/Core/Component.h"

namespace Popfall {

class DartController;

// Keys that stand in for screen buttons until the screens exist: Space or Enter presses the start
// button, D the buy-dart button; both act only while the merge phase is open, as the buttons do.
// M and S stand in for the settings toggles of the music and the sound effects. Every key clicks
// like a pressed button.
class ButtonKeys : public Engine::Component {
 public:
  void Update() override;

  // StartGame when the state is Idle, then StartRound.
  static void StartRoundLikeButton();
  // Buys a level-1 dart into the first free cell when it is affordable and the board has room;
  // the new dart, or null when nothing was bought.
  static DartController* BuyDartLikeButton();
};

}  // namespace Popfall
