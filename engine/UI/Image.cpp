#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/internal/UIDrawContext.h"

namespace Engine {

namespace {

// The point of the square [-1,1]^2 boundary in the direction of i_Degrees.
Vector2 SquarePoint(float i_Degrees) {
  const float radians = glm::radians(i_Degrees);
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float StartAngle(Image::FillOrigin i_Origin) {
  switch (i_Origin) {
    case 1:
      return 0.f;  // right
    case 2:
      return 90.f;  // top
    case 3:
      return 180.f;  // left
    default:
      return -90.f;  // bottom
  }
}

}  // namespace

Rect Image::DrawRect(const Rect& i_Rect, Vector2Int i_TextureSize) const {
  if (!preserveAspect || i_TextureSize.x <= 0 || i_TextureSize.y <= 0 || i_Rect.width <= 0.f ||
      i_Rect.height <= 0.f)
    return i_Rect;
  const float aspect = static_cast<float>(i_TextureSize.x) / static_cast<float>(i_TextureSize.y);
  Rect fitted = i_Rect;
  if (aspect > i_Rect.width / i_Rect.height)
    fitted.height = i_Rect.width / aspect;
  else
    fitted.width = i_Rect.height * aspect;
  // Kept around the pivot, which sits at the local origin.
  const Vector2 pivot = -i_Rect.Min() / i_Rect.Size();
  fitted.x += (i_Rect.width - fitted.width) * pivot.x;
  fitted.y += (i_Rect.height - fitted.height) * pivot.y;
  return fitted;
}

void Image::Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) {
  const Color drawColor = DrawColor(i_Alpha);
  if (drawColor.a <= 0.f) return;
  const TextureId texture = sprite.empty() ? 0 : io_Context.Texture(sprite);
  const Vector2Int textureSize = texture ? io_Context.Device().TextureSize(texture) : Vector2Int{0};
  const Rect area = DrawRect(i_Node.rect, textureSize);
  if (type == Type::Simple) {
    io_Context.DrawQuad(i_Node, area, Rect{0.f, 0.f, 1.f, 1.f}, drawColor, texture);
    return;
  }
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0.f) return;
  if (fillMethod == FillMethod::Radial360) {
    DrawRadial(io_Context, i_Node, area, drawColor, texture);
    return;
  }
  // Linear fills cut the area and its texture coordinates from the origin side.
  const bool horizontal = fillMethod == FillMethod::Horizontal;
  const bool fromFar = fillOrigin == 1;
  Rect part = area;
  Rect uv{0.f, 0.f, 1.f, 1.f};
  if (horizontal) {
    part.width *= amount;
    uv.width = amount;
    if (fromFar) {
      part.x = area.XMax() - part.width;
      uv.x = 1.f - amount;
    }
  } else {
    part.height *= amount;
    uv.height = amount;
    if (fromFar) {
      part.y = area.YMax() - part.height;
      uv.y = 1.f - amount;
    }
  }
  io_Context.DrawQuad(i_Node, part, uv, drawColor, texture);
}

// A fan from the centre over the part of the boundary the fill covers, in the unit square's
// angles (as if the area were square), corners included.
void Image::DrawRadial(UIDrawContext& io_Context, const RectNode& i_Node, const Rect& i_Area,
                       const Color& i_Color, TextureId i_Texture) {
  auto& vertices = io_Context.Vertices();
  auto& indices = io_Context.Indices();
  vertices.clear();
  indices.clear();
  const Vector2 center = i_Area.Center();
  const Vector2 half = i_Area.Size() * 0.5f;
  auto addPoint = [&](Vector2 i_Square) {
    vertices.push_back({io_Context.ToDevice(i_Node, center + i_Square * half), i_Color,
                        UIDrawContext::DeviceUv((i_Square + Vector2{1.f}) * 0.5f)});
  };
  addPoint(Vector2{0.f});
  const float direction = fillClockwise ? -1.f : 1.f;
  const float total = 360.f * std::clamp(fillAmount, 0.f, 1.f);
  float angle = StartAngle(fillOrigin);
  float travelled = 0.f;
  addPoint(SquarePoint(angle));
  while (travelled < total - 1e-4f) {
    // Corners sit at 45 + 90k degrees; go to the next one in the fill direction, or the end.
    const float sector = (angle - 45.f) / 90.f;
    const float nextCorner =
        45.f + 90.f * (direction > 0.f ? std::floor(sector + 1e-4f) + 1.f : std::ceil(sector - 1e-4f) - 1.f);
    const float step = std::min(std::abs(nextCorner - angle), total - travelled);
    angle += direction * step;
    travelled += step;
    addPoint(SquarePoint(angle));
  }
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  io_Context.Flush(i_Texture);
}

}  // namespace Engine
