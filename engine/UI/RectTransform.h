#pragma once

#include <array>

#include <glm/mat3x3.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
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
class RectTransform : public Component {
 public:
  RectLayout layout;

  Vector2 AnchorMin() const { return layout.anchorMin; }
  Vector2 AnchorMax() const { return layout.anchorMax; }
  Vector2 Pivot() const { return layout.pivot; }
  Vector2 AnchoredPosition() const { return layout.anchoredPosition; }
  Vector2 SizeDelta() const { return layout.sizeDelta; }
  void SetAnchorMin(Vector2 i_Value) { layout.anchorMin = i_Value; }
  void SetAnchorMax(Vector2 i_Value) { layout.anchorMax = i_Value; }
  void SetAnchors(Vector2 i_Min, Vector2 i_Max) {
    layout.anchorMin = i_Min;
    layout.anchorMax = i_Max;
  }
  void SetPivot(Vector2 i_Value) { layout.pivot = i_Value; }
  void SetAnchoredPosition(Vector2 i_Value) { layout.anchoredPosition = i_Value; }
  void SetSizeDelta(Vector2 i_Value) { layout.sizeDelta = i_Value; }
  // Stretches over the parent with the given insets (left/bottom, right/top).
  void Stretch(Vector2 i_OffsetMin = Vector2{0.f}, Vector2 i_OffsetMax = Vector2{0.f});

  // Edges relative to the anchor corners; setting one keeps the other edge in place.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 i_Value);
  void SetOffsetMax(Vector2 i_Value);

  // The rect in local space (the pivot at the origin), in canvas units.
  Rect GetRect() const { return ComputeNode().rect; }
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
};

}  // namespace Engine
