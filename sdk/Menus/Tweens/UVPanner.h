#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {
class MeshFilter;
struct Mesh;
}  // namespace Engine

namespace BrindleSDKSlim {

// Scrolls the texture of a mesh by moving its texture coordinates every frame. It works on its
// own copy of the mesh, so other objects that share the mesh are left alone.
class UVPanner : public Engine::Component {
 public:
  float AnimationSpeed = 0.f;
  Engine::Vector2 UVPanDirection{0.f};
  Engine::Vector2 UVScale{1.f, 1.f};
  Engine::Ref<Engine::MeshFilter> MeshFilter;

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<Engine::Mesh> m_Mesh;  // the working copy
};

}  // namespace BrindleSDKSlim
