#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Core/MathTypes.h"
#include "engine/Math/Color.h"

namespace Engine {

// How a mesh is drawn: a colour, a main texture, and texture offsets by property name. Shared by
// every renderer that uses it, so a change shows on all of them.
class Material {
 public:
  static constexpr std::string_view k_MainTexture = "_MainTex";

  Color color = Color::White();
  std::string mainTexture;  // image path; empty draws the colour alone

  // (0, 0) for a property never set.
  Vector2 GetTextureOffset(std::string_view i_Property) const;
  void SetTextureOffset(std::string_view i_Property, Vector2 i_Offset);

 private:
  std::map<std::string, Vector2, std::less<>> m_TextureOffsets;
};

}  // namespace Engine
