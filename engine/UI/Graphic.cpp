/*
 * Multiplies the set colour, the transition tint and the caller's alpha together for drawing.
 */
#include "engine/UI/Graphic.h"

namespace Engine {

Color Graphic::DrawColor(float i_Alpha) const {
  Color drawn = color * m_Tint;
  drawn.a *= i_Alpha;
  return drawn;
}

}  // namespace Engine
