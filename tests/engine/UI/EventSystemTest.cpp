/*
 * Checks which UI object receives a pointer and which callbacks follow from it. The tests lay out
 * buttons or a drag area in a fresh world, script presses, moves and releases, and run frames so
 * that the event system handles them. Results are read from click counters, from logs of callback
 * names in the order they arrived, and from the flag that says whether the pointer is over UI or
 * free for the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/PointerHandlers.h"
#include "tests/engine/UI/UiWorld.h"

namespace Engine {
namespace {

using Testing::UiWorld;

// Two overlapping buttons: A (drawn first) at 0..200, B (drawn after, on top) at 100..300.
struct Overlap {
  // The world comes first because the canvas and both buttons are made from it while the fields
  // initialise. The counters are already zero when the constructor body adds the callbacks.
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  Button* a = w.MakeButton(*canvas, "A", {0.f, 0.f, 200.f, 100.f});
  Button* b = w.MakeButton(*canvas, "B", {100.f, 0.f, 200.f, 100.f});
  int aClicks = 0, bClicks = 0;
  Overlap() {
    // The callbacks hold this object's address, so an Overlap must stay where it was built: a copy
    // would leave them counting into the old one.
    a->onClick.Add([this] { ++aClicks; });
    b->onClick.Add([this] { ++bClicks; });
  }
};

// A second canvas with one full-width button C, counted as 100 clicks of A; the first canvas
// sorts at 10.
void AddTopCanvas(Overlap& o, int i_SortingOrder) {
  o.canvas->sortingOrder = 10;
  Canvas* other = o.w.MakeCanvas("Other", i_SortingOrder);
  Button* c = o.w.MakeButton(*other, "C", {0.f, 0.f, 300.f, 100.f});
  // Holds a reference to the Overlap, which must outlive any click. The step of 100 keeps a click
  // on C apart from a click on A in the same counter: 100 means C alone, 1 means A alone.
  c->onClick.Add([&o] { o.aClicks += 100; });
}

TEST(EventSystem, TheTopmostRaycastTargetTakesThePointer) {
  struct Case {
    std::string name;
    std::function<void(Overlap&)> setup;
    int aClicks, bClicks;
    // What the tap has to report: true when some UI took the pointer, even if nothing was clicked,
    // as with a button that is not interactable.
    bool overUi;
  };
  const std::vector<Case> cases{
      {"later sibling is on top", [](Overlap&) {}, 0, 1, true},
      {"raycastTarget false is skipped",
       [](Overlap& o) { o.b->GetGameObject().GetComponent<Image>()->raycastTarget = false; }, 1, 0, true},
      {"group that does not block is skipped",
       [](Overlap& o) { o.b->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1, 0,
       true},
      {"non-blocking parent group lets the pointer through to the game",
       [](Overlap& o) { o.canvas->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 0,
       0, false},
      {"non-interactable group still blocks but nothing clicks",
       [](Overlap& o) { o.b->GetGameObject().AddComponent<CanvasGroup>()->interactable = false; }, 0, 0,
       true},
      {"a disabled button blocks without clicking", [](Overlap& o) { o.b->SetInteractable(false); }, 0, 0,
       true},
      {"ignoreParentGroups restores blocking",
       [](Overlap& o) {
         o.canvas->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
         // Only A opts out of the canvas group, so B, though on top, still lets the pointer
         // through and A gets the click.
         o.a->GetGameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       1, 0, true},
      {"a canvas made later but sorted lower is below", [](Overlap& o) { AddTopCanvas(o, 5); }, 0, 1, true},
      {"a canvas sorted higher is on top", [](Overlap& o) { AddTopCanvas(o, 20); }, 100, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlap o;
    c.setup(o);
    // The point (150, 50) lies inside A (0..200), B (100..300) and, where it exists, C (0..300).
    // Position therefore never decides a case; drawing order, groups and flags do.
    EXPECT_EQ(o.w.Tap({150.f, 50.f}), c.overUi);
    EXPECT_EQ(o.aClicks, c.aClicks);
    EXPECT_EQ(o.bClicks, c.bClicks);
  }
}

TEST(EventSystem, AClickIsAPressAndAReleaseOnTheSameButton) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  Button* a = w.MakeButton(*canvas, "A", {0.f, 0.f, 100.f, 100.f});
  Button* b = w.MakeButton(*canvas, "B", {200.f, 0.f, 100.f, 100.f});
  int aClicks = 0, bClicks = 0;
  a->onClick.Add([&] { ++aClicks; });
  b->onClick.Add([&] { ++bClicks; });

  w.Pointer().Press({50.f, 50.f});
  w.Pointer().MoveTo({250.f, 50.f});
  w.Pointer().Release();
  w.Frame(4);
  // The counts cannot go below zero, so a sum of 0 proves that neither the pressed button nor the
  // one under the release was clicked.
  EXPECT_EQ(aClicks + bClicks, 0);

  w.Pointer().Press({50.f, 50.f});
  // Moving 10 units inside A does not cancel the click; what counts is that the release lands on
  // the pressed button.
  w.Pointer().MoveTo({60.f, 50.f});
  w.Pointer().Release();
  w.Frame(4);
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);
}

TEST(EventSystem, ThePointerFallsThroughWhereNoUiTakesIt) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  w.MakeButton(*canvas, "A", {0.f, 0.f, 100.f, 100.f});
  EXPECT_FALSE(w.Tap({300.f, 500.f}));
  w.Pointer().Press({300.f, 500.f});
  w.Frame();
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
  EXPECT_EQ(w.Input().TouchCount(), 1);  // the game still sees the touch
  // The same touch now slides onto A. The answer follows where the pointer is now, not where it
  // was pressed.
  w.Pointer().MoveTo({50.f, 50.f});
  w.Frame();
  EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

// Drag handlers on a parent receive the drags of a plain image below them.
class DragArea : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // One log shared by all the handlers, so a test can check their order relative to each other and
  // not just how often each ran.
  std::vector<std::string> calls;
  Vector2 dragged{0.f};
  void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
  void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(PointerEventData& io_Data) override {
    calls.push_back("drag");
    dragged += io_Data.delta;
  }
  void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
};

TEST(EventSystem, DragsReachTheNearestParentHandlerAfterTheThreshold) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  GameObject* area = w.MakeRect(*canvas, "Area", {0.f, 0.f, 540.f, 960.f});
  auto* handler = area->AddComponent<DragArea>();
  // The panel covers the whole area and is what the pointer hits. It has no handlers of its own,
  // so the events have to climb to the DragArea on its parent.
  w.MakeImage(*area->GetComponent<RectTransform>(), "Panel", {0.f, 0.f, 540.f, 960.f});

  w.Pointer().Press({100.f, 100.f});
  w.Pointer().MoveTo({105.f, 100.f});  // under the threshold
  w.Pointer().MoveTo({130.f, 100.f});
  w.Pointer().MoveTo({160.f, 100.f});
  w.Pointer().Release();
  w.Frame(6);
  // The move to 130 gives both the begin and the first drag, the move to 160 gives the second. On
  // release, up comes before end.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  // The drags carry 130 - 105 = 25 and 160 - 130 = 30, so 55 in all. The first 5 units, spent
  // under the threshold, are not handed on.
  EXPECT_EQ(handler->dragged, Vector2(55.f, 0.f));
}

TEST(EventSystem, ButtonsSeeThePointerEnterAndLeave) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  Button* a = w.MakeButton(*canvas, "A", {0.f, 0.f, 100.f, 100.f});
  std::vector<std::string> calls;
  a->onPointerEnter.Add([&](PointerEventData&) { calls.push_back("enter"); });
  a->onPointerExit.Add([&](PointerEventData&) { calls.push_back("exit"); });
  a->onPointerDown.Add([&](PointerEventData&) { calls.push_back("down"); });
  a->onPointerUp.Add([&](PointerEventData&) { calls.push_back("up"); });

  w.Pointer().Press({50.f, 50.f});
  w.Frame();
  EXPECT_TRUE(a->IsPointerInside());
  EXPECT_TRUE(a->IsPointerDown());
  w.Pointer().MoveTo({300.f, 300.f});
  // Leaving and coming back must be seen as two steps. If only the last position counted, the exit
  // and the second enter would be missing from the log.
  w.Pointer().MoveTo({50.f, 50.f});
  w.Pointer().Release();
  w.Frame(3);
  // The closing exit comes from the release itself: a lifted finger is no longer over the button,
  // although its last position was inside.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "exit"}));
  EXPECT_FALSE(a->IsPointerInside());
  EXPECT_FALSE(a->IsPointerDown());
}

}  // namespace
}  // namespace Engine
