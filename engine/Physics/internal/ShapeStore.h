#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <typeinfo>

namespace Engine::ShapeStore {

// Puts i_Shape into io_Shape. A shape of the same type is assigned over in place, so a collider
// whose size changes every step (a punched balloon) keeps one shape and allocates nothing; the
// result is the same as a freshly built shape, bit for bit.
template <typename Shape>
void Store(std::unique_ptr<btCollisionShape>& io_Shape, const Shape& i_Shape) {
  if (btCollisionShape* current = io_Shape.get(); current && typeid(*current) == typeid(Shape)) {
    static_cast<Shape&>(*current) = i_Shape;
    return;
  }
  io_Shape = std::make_unique<Shape>(i_Shape);
}

}  // namespace Engine::ShapeStore
