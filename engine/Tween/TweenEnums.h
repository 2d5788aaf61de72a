#pragma once

namespace Engine {

// How a looping tween begins its next pass.
enum class eLoopType {
  Restart,      // from the start value again
  Yoyo,         // back and forth
  Incremental,  // each pass continues from the last end value
};

// How an Euler rotation tween turns.
enum class eRotateMode {
  Fast,          // to the target rotation along the shortest arc
  LocalAxisAdd,  // adds the angles around the object's own axes (360 is a full turn)
};

// Which pass of the frame drives a tween.
enum class eUpdateType {
  Normal,  // the frame's tween pass, after Update
  Late,    // after LateUpdate
  Fixed,   // every fixed step, after FixedUpdate
  Manual,  // only Tweens::ManualUpdate
};

}  // namespace Engine
