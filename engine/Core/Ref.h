#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Core/Object.h"

namespace Engine {

// A non-owning handle to a scene object or component. It compares equal to null once the object
// has been destroyed (at the end of the frame Destroy was called in).
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* i_Ptr) : m_Ptr(i_Ptr) {
    if (i_Ptr) m_Life = static_cast<const Object*>(i_Ptr)->GetLife();
  }
  Ref(T& i_Obj) : Ref(&i_Obj) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& i_Other) : m_Ptr(i_Other.Get()) {
    if (m_Ptr) m_Life = i_Other.Life();
  }

  T* Get() const { return (m_Life && m_Life->alive) ? m_Ptr : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferencing a null or destroyed Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  template <typename U>
  bool operator==(const Ref<U>& i_Other) const {
    return Get() == i_Other.Get();
  }
  bool operator==(const T* i_Other) const { return Get() == i_Other; }

  // The handle as another type (dynamic cast); null when the object is not one.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  const std::shared_ptr<ObjectLife>& Life() const { return m_Life; }
  void Reset() {
    m_Ptr = nullptr;
    m_Life.reset();
  }

 private:
  T* m_Ptr = nullptr;
  std::shared_ptr<ObjectLife> m_Life;
};

}  // namespace Engine
