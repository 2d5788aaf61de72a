#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Render/Mesh.h"

namespace Engine {

// Holds the mesh its object's MeshRenderer draws. Several objects may share one mesh; a
// component that changes a mesh for its own object first gives the filter a copy.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace Engine
