#pragma once

#include <deque>
#include <optional>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "game/Autoplay/Steering.h"

namespace Engine {
class GameObject;
class VirtualPointer;
}  // namespace Engine

namespace Popfall {

class DartController;
class Level;

// A built-in player for --autoplay. Touches go only through the engine's virtual pointer, at
// screen points of the main camera: it merges equal darts by dragging one onto the other, or buys
// the merge when it has coins to spare, and during a round steers the darts where its Steering
// says by dragging through the HUD's input area. It buys and starts rounds by tapping the welcome
// screen's buttons where they are drawn.
// Every decision comes from the game state and the seeded Random.
class Autoplayer : public Engine::Component {
 public:
  static constexpr int k_PressFrames = 2;          // held still so the dart is picked up
  static constexpr int k_DragFrames = 8;           // moving from one dart to the other
  static constexpr int k_DropFrames = 4;           // held over the target so its cell is found
  static constexpr int k_SettleFrames = 90;        // after a merge, for its animation
  static constexpr int k_BuyFrames = 20;           // after a purchase, for the dart to appear
  static constexpr int k_TapFrames = 2;            // a button held down before its release
  static constexpr float k_ScreenMargin = 24.f;    // pixels kept from the screen edge
  static constexpr float k_MaxSteerPixels = 18.f;  // per frame

  // Decisions taken so far, for tests and logs.
  int MergesStarted() const { return m_MergesStarted; }
  int DartsBought() const { return m_DartsBought; }
  int PopulationBought() const { return m_PopulationBought; }
  int MergesBought() const { return m_MergesBought; }
  int RoundsStarted() const { return m_RoundsStarted; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Gesture {
    enum class Kind { Press, Move, Release, Wait };
    Kind kind;
    Engine::Vector3 world{0.f};
    int frames = 1;
    std::optional<Engine::Vector2> screen;  // a screen point instead of a world one
  };

  Engine::VirtualPointer* Pointer() const;
  void PlayMergePhase(Level& i_Board);
  void PlayRound(Level& i_Board);
  bool TryMerge(Level& i_Board);
  bool TryBuy(const Level& i_Board);
  // The coins left after a bought merge still pay for the next dart.
  static bool HasCoinsForMerge();
  bool TryStartRound();
  // Queues a tap at the centre of the named button of the welcome screen when it takes one.
  bool TapButton(const char* i_Name);
  // Queues a tap at the centre of i_Target when nothing covers it.
  bool TapIfUncovered(Engine::GameObject& i_Target);
  bool TryClosePromotion();
  bool IsBoardSettled(const Level& i_Board) const;
  void QueueDrag(const Engine::Vector3& i_From, const Engine::Vector3& i_To);
  void QueueWait(int i_Frames);
  // Runs the next queued gesture step; false when nothing is queued.
  bool StepGesture();
  std::optional<Engine::Vector2> ToScreen(const Engine::Vector3& i_World) const;
  void ReleaseIfDown();

  std::deque<Gesture> m_Gestures;
  Steering m_Steering;
  int m_MergesStarted = 0;
  int m_DartsBought = 0;
  int m_PopulationBought = 0;
  int m_MergesBought = 0;
  int m_RoundsStarted = 0;
};

}  // namespace Popfall
