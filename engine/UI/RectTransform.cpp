/*
 * Turns anchors, pivots and offsets into rects and canvas matrices by walking up the parents to
 * the root canvas, then converts between those and screen points. Setters change the layout and
 * mark cached nodes stale; the next read lays them out again, parents first. The cache rests on
 * one rule: a rect is up to date only if the rects above it are, so marking can stop at the first
 * stale one. The define must precede the includes, because GLM rejects its gtx headers without it.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/UI/RectTransform.h"

#include <cmath>

#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"

namespace Engine {

namespace {

// Rotation about z from a quaternion, in radians: the angle of its rotated x axis.
float RotationZ(const Quaternion& i_Rotation) {
  const Vector3 x = i_Rotation * Vector3{1.f, 0.f, 0.f};
  // A quarter turn takes the x axis to (0, 1), giving pi/2; a tilt about x leaves that axis alone
  // and gives 0.
  return std::atan2(x.y, x.x);
}

Vector2 Apply(const Matrix3& i_Matrix, Vector2 i_Point) {
  // The third component of 1 is what lets the matrix's translation column take effect.
  const Vector3 p = i_Matrix * Vector3{i_Point, 1.f};
  return {p.x, p.y};
}

bool SameNode(const RectNode& i_A, const RectNode& i_B) {
  return i_A.toCanvas == i_B.toCanvas && i_A.rect == i_B.rect;
}

}  // namespace

// A rect that was never laid out has not registered its watcher, so there is nothing to take back.
RectTransform::~RectTransform() {
  if (m_Watch.watching) m_Watch.Unwatch(GetTransform());
}

// Rects below that were laid out while this object had none stretched over it.
void RectTransform::Awake() { MarkStaleBelow(GetGameObject()); }

void RectTransform::SetLayout(const RectLayout& i_Layout) {
  m_Layout = i_Layout;
  LayoutChanged();
}

void RectTransform::SetAnchorMin(Vector2 i_Value) {
  m_Layout.anchorMin = i_Value;
  LayoutChanged();
}

void RectTransform::SetAnchorMax(Vector2 i_Value) {
  m_Layout.anchorMax = i_Value;
  LayoutChanged();
}

void RectTransform::SetAnchors(Vector2 i_Min, Vector2 i_Max) {
  m_Layout.anchorMin = i_Min;
  m_Layout.anchorMax = i_Max;
  LayoutChanged();
}

void RectTransform::SetPivot(Vector2 i_Value) {
  m_Layout.pivot = i_Value;
  LayoutChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 i_Value) {
  m_Layout.anchoredPosition = i_Value;
  LayoutChanged();
}

void RectTransform::SetSizeDelta(Vector2 i_Value) {
  m_Layout.sizeDelta = i_Value;
  LayoutChanged();
}

// The upper inset is negative to go inwards: (10, 10) and (-10, -10) end with sizeDelta -20 and,
// at a centred pivot, anchoredPosition 0.
void RectTransform::Stretch(Vector2 i_OffsetMin, Vector2 i_OffsetMax) {
  SetAnchors(Vector2{0.f}, Vector2{1.f});
  SetOffsetMin(i_OffsetMin);
  SetOffsetMax(i_OffsetMax);
}

Vector2 RectTransform::OffsetMin() const {
  return m_Layout.anchoredPosition - m_Layout.sizeDelta * m_Layout.pivot;
}
Vector2 RectTransform::OffsetMax() const {
  return m_Layout.anchoredPosition + m_Layout.sizeDelta * (Vector2{1.f} - m_Layout.pivot);
}

// Moving the lower edge changes the size by the opposite amount, and the pivot shifts by its share
// so the upper edge stays put. With size 100, pivot 0.5 and position 0 the edges are -50 and 50;
// setting -30 gives size 80 and position 10, so edges -30 and 50.
void RectTransform::SetOffsetMin(Vector2 i_Value) {
  const Vector2 change = i_Value - OffsetMin();
  m_Layout.sizeDelta -= change;
  m_Layout.anchoredPosition += change * (Vector2{1.f} - m_Layout.pivot);
  LayoutChanged();
}

void RectTransform::SetOffsetMax(Vector2 i_Value) {
  const Vector2 change = i_Value - OffsetMax();
  m_Layout.sizeDelta += change;
  m_Layout.anchoredPosition += change * m_Layout.pivot;
  LayoutChanged();
}

// The anchors' span is part of Size(), so the difference is added to sizeDelta: stretched over 400
// units with sizeDelta 0, asking for 300 gives -100.
void RectTransform::SetSize(Vector2 i_Size) { SetSizeDelta(m_Layout.sizeDelta + (i_Size - Size())); }

RectNode RectTransform::ChildNode(const RectNode& i_Parent, const RectLayout& i_Layout,
                                  const Transform& i_Transform) {
  const Vector2 parentSize = i_Parent.rect.Size();
  // Anchors spanning a 400-unit parent with sizeDelta -20 give a width of 380; with both anchors
  // equal, sizeDelta is the whole size.
  const Vector2 size = parentSize * (i_Layout.anchorMax - i_Layout.anchorMin) + i_Layout.sizeDelta;
  const Vector2 anchor = glm::mix(i_Layout.anchorMin, i_Layout.anchorMax, i_Layout.pivot);
  const Vector2 pivotPosition = i_Parent.rect.Min() + parentSize * anchor + i_Layout.anchoredPosition;
  const Vector3& scale = i_Transform.LocalScale();

  RectNode node;
  // Each GLM call multiplies on the right, so points are scaled, then rotated, then moved. The
  // pivot is the local origin and stays in place under scale and rotation, which are not included
  // in the rect's own size.
  node.toCanvas = glm::translate(i_Parent.toCanvas, pivotPosition);
  node.toCanvas = glm::rotate(node.toCanvas, RotationZ(i_Transform.LocalRotation()));
  node.toCanvas = glm::scale(node.toCanvas, Vector2{scale.x, scale.y});
  const Vector2 min = -i_Layout.pivot * size;
  node.rect = Rect{min.x, min.y, size.x, size.y};
  return node;
}

const RectLayout& RectTransform::LayoutOf(const GameObject& i_Object) {
  // Static because a reference to it is returned.
  static constexpr RectLayout k_Stretch = RectLayout::Stretch();
  const auto* rect = i_Object.GetComponent<RectTransform>();
  return rect ? rect->m_Layout : k_Stretch;
}

RectNode RectTransform::NodeOf(const GameObject& i_Object) { return Place(i_Object).node; }

RectNode RectTransform::ComputeNode() const { return Cached().node; }

Rect RectTransform::GetRect() const { return Cached().node.rect; }

void RectTransform::LayoutChanged() {
  // A stale rect has nothing cached below it, so the walk over the children can be skipped.
  if (m_Watch.stale) return;
  m_Watch.stale = true;
  MarkStaleBelow(GetGameObject());
}

void RectTransform::MarkStaleFrom(const GameObject& i_Object) {
  if (auto* rect = i_Object.GetComponent<RectTransform>()) {
    // A rect laid out since its parent was keeps every rect above it laid out, so nothing below a
    // stale one is cached.
    if (rect->m_Watch.stale) return;
    rect->m_Watch.stale = true;
  }
  MarkStaleBelow(i_Object);
}

// Objects without a RectTransform have no cache to mark, but the walk continues through them
// because they pass their parent's rect on to their children.
void RectTransform::MarkStaleBelow(const GameObject& i_Object) {
  for (const Transform* child : i_Object.GetTransform().Children()) MarkStaleFrom(child->GetGameObject());
}

bool RectTransform::RootUnchanged() const {
  if (!m_Placed.root.Life()) return true;  // outside any canvas
  // A destroyed canvas yields null here and forces a new layout. Otherwise the canvas's current
  // root node is compared with the stored one on each read, so a resized canvas is noticed without
  // anyone marking the rects.
  const Canvas* root = m_Placed.root.Get();
  return root && SameNode(root->RootNode(), m_Placed.rootNode);
}

const RectTransform::Placed& RectTransform::Cached() const {
  if (!m_Watch.stale && RootUnchanged()) return m_Placed;
  if (!m_Watch.watching) {
    m_Watch.Watch(GetTransform());
    m_Watch.watching = true;
  }
  // This brings every rect above up to date first, which upholds the rule MarkStaleFrom relies on
  // when it stops early.
  m_Placed = PlaceIn(GetGameObject(), m_Layout);
  // The pose brought up to date, so its next change is heard.
  GetTransform().Position();
  m_Watch.stale = false;
  return m_Placed;
}

RectTransform::Placed RectTransform::Place(const GameObject& i_Object) {
  if (const auto* rect = i_Object.GetComponent<RectTransform>()) return rect->Cached();
  return PlaceIn(i_Object, RectLayout::Stretch());
}

// Recurses through Place, so parents that have a RectTransform answer from their cache and the
// others are computed each time.
RectTransform::Placed RectTransform::PlaceIn(const GameObject& i_Object, const RectLayout& i_Layout) {
  const auto* canvas = i_Object.GetComponent<Canvas>();
  const Transform* parent = i_Object.GetTransform().Parent();
  // A root canvas ends the walk and supplies its own rect, so the layout on its object is ignored.
  if (canvas && canvas->IsRootCanvas()) {
    const RectNode root = canvas->RootNode();
    return {root, canvas, root};
  }
  if (!parent) {
    // Outside any canvas: the rect stands on its own, pivot at the origin.
    const Vector2 min = -i_Layout.pivot * i_Layout.sizeDelta;
    return {{Matrix3{1.f}, Rect{min.x, min.y, i_Layout.sizeDelta.x, i_Layout.sizeDelta.y}}, {}, {}};
  }
  // The parent's root canvas and root node are carried down unchanged; just the node is replaced
  // by this object's. A nested canvas is placed like any other child.
  Placed placed = Place(parent->GetGameObject());
  placed.node = ChildNode(placed.node, i_Layout, i_Object.GetTransform());
  return placed;
}

// The walk does not stop at the first match, so the topmost enabled canvas wins and disabled ones
// are passed over.
Canvas* RectTransform::GetCanvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsEnabled())
      found = canvas;
  return found;
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
  const RectNode node = ComputeNode();
  const Rect& r = node.rect;
  return {Apply(node.toCanvas, {r.XMin(), r.YMin()}), Apply(node.toCanvas, {r.XMin(), r.YMax()}),
          Apply(node.toCanvas, {r.XMax(), r.YMax()}), Apply(node.toCanvas, {r.XMax(), r.YMin()})};
}

// Without a canvas the corners are returned as they are. On failure the array may already be
// partly overwritten, so callers must check the result.
bool RectTransform::ScreenCorners(std::array<Vector2, 4>& o_Corners) const {
  const Canvas* canvas = GetCanvas();
  const std::array<Vector2, 4> corners = CanvasCorners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (!canvas) {
      o_Corners[i] = corners[i];
    } else if (!canvas->CanvasToScreen(corners[i], o_Corners[i])) {
      return false;
    }
  }
  return true;
}

Rect RectTransform::ScreenRect() const {
  std::array<Vector2, 4> corners;
  if (!ScreenCorners(corners)) return {};
  // The bounds are axis-aligned, so a turned rect gets a larger box: 100x100 pixels at 45 degrees
  // gives about 141x141.
  Vector2 min = corners[0], max = corners[0];
  for (const Vector2& c : corners) {
    min = glm::min(min, c);
    max = glm::max(max, c);
  }
  return Rect::FromMinMax(min.x, min.y, max.x, max.y);
}

Vector2 RectTransform::ScreenPosition() const {
  const RectNode node = ComputeNode();
  const Vector2 canvasPoint = Apply(node.toCanvas, Vector2{0.f});
  const Canvas* canvas = GetCanvas();
  Vector2 screen = canvasPoint;
  if (canvas) canvas->CanvasToScreen(canvasPoint, screen);
  return screen;
}

bool RectTransform::ScreenToLocal(Vector2 i_Screen, Vector2& o_Local) const {
  const Canvas* canvas = GetCanvas();
  Vector2 canvasPoint = i_Screen;
  if (canvas && !canvas->ScreenToCanvas(i_Screen, canvasPoint)) return false;
  // Inverting the node's matrix undoes position, rotation and scale in one step; o_Local is
  // written only on success.
  const RectNode node = ComputeNode();
  if (std::abs(glm::determinant(node.toCanvas)) < 1e-12f) return false;  // scaled to nothing
  o_Local = Apply(glm::inverse(node.toCanvas), canvasPoint);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 i_Screen) const {
  Vector2 local;
  return ScreenToLocal(i_Screen, local) && GetRect().Contains(local);
}

void RectTransform::SetScreenPosition(Vector2 i_Screen) {
  const Transform* parent = GetTransform().Parent();
  const Canvas* canvas = GetCanvas();
  // A rect without a parent, or on the canvas object itself, is not positioned by its anchors, so
  // there is nothing to solve for.
  if (!parent || !canvas || canvas == GetGameObject().GetComponent<Canvas>()) return;
  Vector2 canvasPoint;
  if (!canvas->ScreenToCanvas(i_Screen, canvasPoint)) return;
  const RectNode parentNode = NodeOf(parent->GetGameObject());
  if (std::abs(glm::determinant(parentNode.toCanvas)) < 1e-12f) return;
  const Vector2 inParent = Apply(glm::inverse(parentNode.toCanvas), canvasPoint);
  const Vector2 anchor = glm::mix(m_Layout.anchorMin, m_Layout.anchorMax, m_Layout.pivot);
  // Solves ChildNode's pivot formula for anchoredPosition. In a parent from -200 to 200 with both
  // anchors at 1, the reference point is 200, so a target of 50 gives -150.
  SetAnchoredPosition(inParent - (parentNode.rect.Min() + parentNode.rect.Size() * anchor));
}

}  // namespace Engine
