#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Render/Material.h"

namespace BrindleSDKSlim {

// Scrolls a texture of a material through its offset, without touching any mesh. The material is
// changed itself, so every object that shares it scrolls together.
class UVPannerPerformance : public Engine::Component {
 public:
  std::shared_ptr<Engine::Material> Material;
  std::string TextureName{Engine::Material::k_MainTexture};
  float AnimationSpeed = 0.f;
  Engine::Vector2 AnimationDir{0.f};

  void Update() override;

 private:
  Engine::Vector2 m_TextureOffset{0.f};
};

}  // namespace BrindleSDKSlim
