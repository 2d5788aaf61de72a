#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class UIDrawContext;

// Something a canvas draws in its object's rect, and a possible raycast target.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // A multiplier set by transitions (button tints), kept apart from the colour game code sets.
  const Color& TintColor() const { return m_Tint; }
  void SetTintColor(const Color& i_Tint) { m_Tint = i_Tint; }

  // Whether a point in the rect's local space hits this graphic.
  virtual bool HitTest(Vector2 i_Local, const Rect& i_Rect) const { return i_Rect.Contains(i_Local); }
  virtual void Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) = 0;

 protected:
  Color DrawColor(float i_Alpha) const;

 private:
  Color m_Tint = Color::White();
};

}  // namespace Engine
