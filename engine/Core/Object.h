#pragma once

#include <memory>
#include <string>

namespace Engine {

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct ObjectLife {
  bool alive = true;
};

// Base of everything the scene owns (game objects and components).
class Object {
 public:
  Object() : m_Life(std::make_shared<ObjectLife>()) {}
  virtual ~Object() { m_Life->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectLife>& GetLife() const { return m_Life; }
  // True once Destroy was called (the object still answers until the end of the frame).
  bool IsDestroyPending() const { return m_DestroyPending; }

 protected:
  void MarkDestroyPending() { m_DestroyPending = true; }

 private:
  friend class Scene;
  std::shared_ptr<ObjectLife> m_Life;
  bool m_DestroyPending = false;
};

}  // namespace Engine
