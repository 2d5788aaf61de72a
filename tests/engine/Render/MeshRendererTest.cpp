#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "tests/engine/Render/RenderTestWorld.h"

namespace Engine::Test {
namespace {

// A texture whose left half is red and right half green.
std::string WriteHalvesTexture() {
  const auto path =
      std::filesystem::temp_directory_path() / ("popfall-halves-" + std::to_string(::getpid()) + ".svg");
  std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
                      << R"(<rect x="0" y="0" width="32" height="32" fill="#ff0000"/>)"
                      << R"(<rect x="32" y="0" width="32" height="32" fill="#00ff00"/></svg>)";
  return path.string();
}

class MeshRendererTest : public RenderTestWorld {
 protected:
  void SetUp() override {
    RenderTestWorld::SetUp();
    AddCamera(true);  // 40 pixels per unit
    GameObject* go = GetScene().CreateGameObject("Strip");
    go->AddComponent<MeshFilter>()->sharedMesh = std::make_shared<Mesh>(Mesh::Quad({4.f, 4.f}));
    material = std::make_shared<Material>();
    material->mainTexture = m_Texture;
    go->AddComponent<MeshRenderer>()->sharedMaterial = material;
  }
  void TearDown() override {
    RenderTestWorld::TearDown();
    std::filesystem::remove(m_Texture);
  }
  // The colour at a fraction of the quad's width, half-way up.
  SDL_Color At(float i_Fraction) { return Pixel(static_cast<int>(20.f + 160.f * i_Fraction), 200); }

  std::shared_ptr<Material> material;

 private:
  std::string m_Texture = WriteHalvesTexture();
};

// Moving the offset scrolls the texture, which repeats across the quad's edges.
TEST_F(MeshRendererTest, TheMainTextureOffsetScrollsARepeatingTexture) {
  struct Case {
    float offset;
    SDL_Color expected[4];  // at 1/8, 3/8, 5/8, 7/8 of the width
  } cases[] = {
      {0.f, {k_Red, k_Red, k_Green, k_Green}},
      {0.5f, {k_Green, k_Green, k_Red, k_Red}},
      {0.25f, {k_Red, k_Green, k_Green, k_Red}},
      {-3.75f, {k_Red, k_Green, k_Green, k_Red}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    material->SetTextureOffset(Material::k_MainTexture, {c.offset, 0.f});
    Frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsColor(At((2.f * i + 1.f) / 8.f), c.expected[i])) << i;
  }
  EXPECT_TRUE(IsColor(Pixel(10, 200), k_Blue));  // nothing drawn beside the quad
}

}  // namespace
}  // namespace Engine::Test
