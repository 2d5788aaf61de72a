#pragma once

#include <array>

#include <glm/mat3x3.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Core/TransformWatcher.h"
#include "engine/Math/Rect.h"

namespace Engine {

class Canvas;
using Matrix3 = glm::mat3;  // 2D affine: canvas units, translation in the third column

// Where a rectangle sits inside its parent's rectangle.
struct RectLayout {
  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 anchoredPosition{0.f};  // pivot relative to the anchor reference point
  Vector2 sizeDelta{100.f};       // size minus the anchors' span of the parent

  // Stretches over the whole parent (used for objects without a RectTransform).
  static constexpr RectLayout Stretch() {
    return {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}};
  }
};

// A laid-out rectangle: its local rect (pivot at the origin) and its local-to-canvas transform.
struct RectNode {
  Matrix3 toCanvas{1.f};
  Rect rect;
};

// The rectangle of a UI object inside its parent's rectangle. The object's Transform supplies
// local scale (x, y) and rotation about z; its position comes from the anchors and
// anchoredPosition. Canvas units are pixels divided by the canvas scale factor.
// The laid-out node is cached: a layout change here or above, a moved, turned or scaled transform
// here or above (a new parent too), a canvas switched on or off above, or a change of the root
// canvas's own rect lays it out again.
class RectTransform : public Component {
 public:
  ~RectTransform() override;
  void Awake() override;

  const RectLayout& Layout() const { return m_Layout; }
  void SetLayout(const RectLayout& i_Layout);
  Vector2 AnchorMin() const { return m_Layout.anchorMin; }
  Vector2 AnchorMax() const { return m_Layout.anchorMax; }
  Vector2 Pivot() const { return m_Layout.pivot; }
  Vector2 AnchoredPosition() const { return m_Layout.anchoredPosition; }
  Vector2 SizeDelta() const { return m_Layout.sizeDelta; }
  void SetAnchorMin(Vector2 i_Value);
  void SetAnchorMax(Vector2 i_Value);
  void SetAnchors(Vector2 i_Min, Vector2 i_Max);
  void SetPivot(Vector2 i_Value);
  void SetAnchoredPosition(Vector2 i_Value);
  void SetSizeDelta(Vector2 i_Value);
  // Stretches over the parent with the given insets (left/bottom, right/top).
  void Stretch(Vector2 i_OffsetMin = Vector2{0.f}, Vector2 i_OffsetMax = Vector2{0.f});

  // Edges relative to the anchor corners; setting one keeps the other edge in place.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 i_Value);
  void SetOffsetMax(Vector2 i_Value);

  // The rect in local space (the pivot at the origin), in canvas units.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Keeps the anchors and changes sizeDelta so the rect gets this size.
  void SetSize(Vector2 i_Size);

  RectNode ComputeNode() const;
  // The root canvas this rect is drawn in, or null.
  Canvas* GetCanvas() const;

  // Corners (bottom-left, top-left, top-right, bottom-right) in canvas units and in screen
  // pixels ((0,0) bottom-left); false when they cannot be projected (world canvas, no camera).
  std::array<Vector2, 4> CanvasCorners() const;
  bool ScreenCorners(std::array<Vector2, 4>& o_Corners) const;
  // Bounds of the screen corners; an empty rect when they cannot be projected.
  Rect ScreenRect() const;
  Vector2 ScreenPosition() const;  // the pivot in screen pixels

  // A screen point in this rect's local space (pivot at the origin); false when unreachable.
  bool ScreenToLocal(Vector2 i_Screen, Vector2& o_Local) const;
  bool ContainsScreenPoint(Vector2 i_Screen) const;
  // Moves the pivot to a screen point by changing anchoredPosition.
  void SetScreenPosition(Vector2 i_Screen);

  // One layout step: the node of a child with i_Layout under i_Parent.
  static RectNode ChildNode(const RectNode& i_Parent, const RectLayout& i_Layout,
                            const Transform& i_Transform);
  // The node of an object inside its canvas (objects without a RectTransform stretch).
  static RectNode NodeOf(const GameObject& i_Object);
  static const RectLayout& LayoutOf(const GameObject& i_Object);
  // The cached nodes at and below i_Object must be laid out again.
  static void MarkStaleFrom(const GameObject& i_Object);

 private:
  // A node with the root canvas it hangs from (null outside any canvas) and that canvas's root
  // node when it was laid out.
  struct Placed {
    RectNode node;
    Ref<const Canvas> root;
    RectNode rootNode;
  };
  // Hears the transform's pose go stale; also marked by layout and canvas changes.
  struct NodeWatch final : TransformWatcher {
    bool stale = true;
    bool watching = false;
    void OnWorldPoseStale() override { stale = true; }
  };

  const Placed& Cached() const;
  bool RootUnchanged() const;
  static Placed Place(const GameObject& i_Object);
  static Placed PlaceIn(const GameObject& i_Object, const RectLayout& i_Layout);
  static void MarkStaleBelow(const GameObject& i_Object);
  void LayoutChanged();

  RectLayout m_Layout;
  mutable Placed m_Placed;
  mutable NodeWatch m_Watch;
};

}  // namespace Engine
