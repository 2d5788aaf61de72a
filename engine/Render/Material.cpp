/*
 * Stores texture offsets by property name; lookups take the string_view directly and add no entry,
 * while setting replaces any earlier offset.
 */
#include "engine/Render/Material.h"

namespace Engine {

Vector2 Material::GetTextureOffset(std::string_view i_Property) const {
  const auto it = m_TextureOffsets.find(i_Property);
  return it == m_TextureOffsets.end() ? Vector2{0.f} : it->second;
}

void Material::SetTextureOffset(std::string_view i_Property, Vector2 i_Offset) {
  m_TextureOffsets.insert_or_assign(std::string(i_Property), i_Offset);
}

}  // namespace Engine
