/*
 * Renders small scenes through the whole render system into the fixture's offscreen device and
 * checks single pixels of the result. A test places a camera and objects, runs a frame and reads
 * colours at points worked out from the view, some just inside a shape and some just outside. The
 * orthographic tests share one scale, 40 px per unit with the world's origin at pixel (100, 200)
 * and y downwards. Passes, screenshots and a windowed device are checked by the same kind of pixel
 * reading.
 */
#include <SDL_image.h>

#include <filesystem>

#include "engine/Render/ModelRenderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/RenderTestWorld.h"

namespace Engine::Test {
namespace {

class RenderFrameTest : public RenderTestWorld {
 protected:
  SpriteRenderer* AddSprite(const Vector3& i_Position, int i_Order = 0) {
    GameObject* go = GetScene().CreateGameObject("Sprite");
    go->GetTransform().SetPosition(i_Position);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite("engine/red_square.svg");  // 100 px at 100 px per unit: 1 x 1
    sprite->sortingOrder = i_Order;
    return sprite;
  }
  // Turns the red square into a flat quad that takes its extent from size and its look from color,
  // so it can be told from the red sprites it overlaps.
  SpriteRenderer* AddPlainGreen(const Vector3& i_Position, int i_Order = 0) {
    SpriteRenderer* sprite = AddSprite(i_Position, i_Order);
    sprite->SetSprite("");
    sprite->size = Vector2{1.f, 1.f};
    sprite->color = Color::Green();
    return sprite;
  }
};

TEST_F(RenderFrameTest, RedSpriteOnBlueThroughOrthographicCamera) {
  AddCamera(true);
  AddSprite({1.f, 2.f, 0.f});
  Frames(1);
  // View 5 x 10 units over 200 x 400 px: the sprite's centre lands at (140, 120), 20 px each way.
  EXPECT_TRUE(IsColor(Pixel(140, 120), k_Red));
  // The square covers x 120 to 160 and y 100 to 140. This point is 3 px inside its top left
  // corner, the next one 4 px left of it and the one after 5 px below it.
  EXPECT_TRUE(IsColor(Pixel(123, 103), k_Red));
  EXPECT_TRUE(IsColor(Pixel(116, 120), k_Blue));
  EXPECT_TRUE(IsColor(Pixel(140, 145), k_Blue));
  EXPECT_TRUE(IsColor(Pixel(10, 390), k_Blue));
}

TEST_F(RenderFrameTest, PerspectiveSpriteFollowsProjectionRotationAndScale) {
  Camera* camera = AddCamera(false);
  SpriteRenderer* sprite = AddSprite({-1.f, -1.5f, 5.f});
  sprite->GetTransform().SetLocalScale({2.f, 0.5f, 1.f});
  sprite->GetTransform().SetEulerAngles({0.f, 0.f, 90.f});  // now 0.5 wide, 2 tall
  Frames(1);
  const Vector3 centre = camera->WorldToScreenPoint({-1.f, -1.5f, 5.f});
  // The camera stands at z = -10 and the sprite at z = 5, so the scale is taken at depth 15.
  const float pxPerUnit = 1.f / camera->WorldUnitsPerPixel(15.f);
  EXPECT_TRUE(IsColor(PixelAtScreen(centre), k_Red));
  // The turned sprite reaches 0.25 units sideways and 1 unit up from its centre. So 0.8 up is
  // inside, while 0.5 sideways and 1.3 up are outside; without the rotation the first two would
  // swap.
  EXPECT_TRUE(IsColor(PixelAtScreen(centre + Vector3{0.f, 0.8f * pxPerUnit, 0.f}), k_Red));
  EXPECT_TRUE(IsColor(PixelAtScreen(centre + Vector3{0.5f * pxPerUnit, 0.f, 0.f}), k_Blue));
  EXPECT_TRUE(IsColor(PixelAtScreen(centre + Vector3{0.f, 1.3f * pxPerUnit, 0.f}), k_Blue));
}

TEST_F(RenderFrameTest, SortingOrderThenDistanceDecidesWhatIsOnTop) {
  AddCamera(true);
  // Same order: the nearer one is drawn last even though it was created first.
  AddPlainGreen({0.f, 0.f, 0.f});
  // Shifted by 0.2 it spans x -0.3 to 0.7 and still covers the green quad's centre, where the
  // pixel is read. The pair at y = -3 overlaps in the same way, at pixel (100, 200 + 3 * 40).
  AddSprite({0.2f, 0.f, 3.f});
  // Higher order wins over distance.
  AddPlainGreen({0.f, -3.f, 5.f}, 1);
  AddSprite({0.2f, -3.f, 0.f}, 0);
  Frames(1);
  EXPECT_TRUE(IsColor(Pixel(100, 200), k_Green));
  EXPECT_TRUE(IsColor(Pixel(100, 320), k_Green));
  // Sprites partly hidden by others are counted too.
  EXPECT_EQ(m_Render->DrawnCount(), 4u);
}

TEST_F(RenderFrameTest, DisabledInactiveAndMissingSpritesDrawNothing) {
  AddCamera(true);
  AddSprite({0.f, 0.f, 0.f})->SetEnabled(false);
  AddSprite({1.f, 0.f, 0.f})->GetGameObject().SetActive(false);
  AddSprite({-1.f, 0.f, 0.f})->SetSprite("engine/no_such_file.svg");
  Frames(1);
  // The three sprites would sit at x = -1, 0 and 1, which is 60, 100 and 140 px.
  for (int x : {60, 100, 140}) EXPECT_TRUE(IsColor(Pixel(x, 200), k_Blue)) << x;
}

TEST_F(RenderFrameTest, ModelPartsLayerInOrderWithMaterialsAndOverride) {
  AddCamera(true);
  GameObject* go = GetScene().CreateGameObject("Model");
  auto* model = go->AddComponent<ModelRenderer>();
  auto shape = std::make_shared<Model>();
  shape->parts.push_back({{{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}, Color::Red(), -1, {}, 0.f});
  // Material index 0 replaces the part's own red with the green set below, while the square's -1
  // keeps its own colour.
  shape->parts.push_back({{{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}}, Color::Red(), 0, {}, 0.f});  // triangle
  model->materials = {Color::Green()};
  model->SetModel(shape);
  Frames(1);
  // In model units the four points are (-0.25, -0.25) on the square alone, (0.125, 0.125) in the
  // triangle, (0.875, 0.875) where x + y exceeds 1, and (0, 1.25) above both parts.
  EXPECT_TRUE(IsColor(Pixel(90, 210), k_Red));
  EXPECT_TRUE(IsColor(Pixel(105, 195), k_Green));
  EXPECT_TRUE(IsColor(Pixel(135, 165), k_Red));  // beyond the triangle's hypotenuse
  EXPECT_TRUE(IsColor(Pixel(100, 150), k_Blue));

  // Set without calling SetModel again, it must show in the next frame and win over both the
  // material and the part's own colour.
  model->colorOverride = Color::White();
  Frames(1);
  EXPECT_TRUE(IsColor(Pixel(90, 210), k_White));
  EXPECT_TRUE(IsColor(Pixel(105, 195), k_White));
}

// Fills the 50 x 50 px square in the top left corner of the picture and remembers the camera it
// was handed, which is null when the scene has none.
class FillPass : public RenderPass {
 public:
  FillPass(int i_Order, Color i_Color) : m_Order(i_Order), m_Color(i_Color) {}
  int Order() const override { return m_Order; }
  void Draw(RenderDevice& i_Device, Camera* i_Camera) override {
    seenCamera = i_Camera;
    const RenderVertex quad[4] = {
        {{0.f, 0.f}, m_Color}, {{50.f, 0.f}, m_Color}, {{50.f, 50.f}, m_Color}, {{0.f, 50.f}, m_Color}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    i_Device.DrawGeometry(0, quad, indices);
  }
  Camera* seenCamera = nullptr;

 private:
  int m_Order;
  Color m_Color;
};

TEST_F(RenderFrameTest, PassesDrawAfterTheWorldByOrder) {
  Camera* camera = AddCamera(true);
  GameObject* go = GetScene().CreateGameObject("Big");
  go->AddComponent<SpriteRenderer>()->size = Vector2{20.f, 20.f};  // plain white quad over everything
  // Both passes fill the same square and are added in the reverse of their order, so green on top
  // proves that Order() decides and not the sequence of AddPass calls.
  FillPass late(10, Color::Green()), early(-5, Color::Red());
  m_Render->AddPass(&late);
  m_Render->AddPass(&early);
  // One RemovePass below must uncover the red; a second registration of the same pass could keep
  // it green.
  m_Render->AddPass(&late);  // ignored
  Frames(1);
  EXPECT_TRUE(IsColor(Pixel(25, 25), k_Green));
  EXPECT_TRUE(IsColor(Pixel(100, 100), k_White));
  EXPECT_EQ(late.seenCamera, camera);

  m_Render->RemovePass(&late);
  Frames(1);
  EXPECT_TRUE(IsColor(Pixel(25, 25), k_Red));
}

TEST_F(RenderFrameTest, ScreenshotWritesTheFinishedFrameAsPng) {
  AddCamera(true);
  AddSprite({1.f, 2.f, 0.f});
  const std::string path =
      (std::filesystem::path(POPFALL_BINARY_DIR) / "render_screenshot_test.png").string();
  // Without this a picture left by an earlier run could pass for the one written now.
  std::filesystem::remove(path);
  m_Render->RequestScreenshot(path);
  Frames(1);
  EXPECT_TRUE(m_Render->LastScreenshotSucceeded());
  EXPECT_FALSE(m_Render->HasPendingScreenshot());

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order in memory as R, G, B, A on every platform, which the reads below
  // rely on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, k_Size.x);
  EXPECT_EQ(rgba->h, k_Size.y);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  auto at = [&](int x, int y) {
    const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(IsColor(at(140, 120), k_Red));
  EXPECT_TRUE(IsColor(at(10, 10), k_Blue));
  SDL_FreeSurface(rgba);

  // The folder does not exist, so the write fails and the success flag of the first screenshot has
  // to be cleared.
  m_Render->RequestScreenshot((std::filesystem::path(POPFALL_BINARY_DIR) / "no_such_dir" / "x.png").string());
  Frames(1);
  EXPECT_FALSE(m_Render->LastScreenshotSucceeded());
}

TEST_F(RenderFrameTest, WindowedDeviceDrawsAtItsLogicalSize) {
  auto window = SdlRenderDevice::CreateWindowed({90, 160});
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Window(), nullptr);
  EXPECT_FALSE(window->IsOffscreen());
  SDL_SetWindowSize(window->Window(), 180, 200);  // the picture letterboxes, the game size stays
  EXPECT_EQ(window->OutputSize(), Vector2Int(90, 160));
  window->BeginFrame(Color::Red());
  std::vector<std::uint8_t> pixels;
  Vector2Int size{0};
  // Read between BeginFrame and EndFrame. Nothing has been drawn, so the first pixel shows the
  // clear colour alone.
  ASSERT_TRUE(window->ReadPixels(pixels, size));
  ASSERT_GT(size.x * size.y, 0);
  EXPECT_EQ(pixels[0], 255);
  EXPECT_EQ(pixels[1], 0);
  window->EndFrame();
}

TEST_F(RenderFrameTest, NoCameraClearsToBlackAndStillRunsPasses) {
  AddSprite({0.f, 0.f, 0.f});
  FillPass pass(0, Color::Green());
  m_Render->AddPass(&pass);
  Frames(1);
  // With a camera at the usual place the sprite would cover this pixel.
  EXPECT_TRUE(IsColor(Pixel(100, 200), SDL_Color{0, 0, 0, 255}));
  EXPECT_TRUE(IsColor(Pixel(25, 25), k_Green));
  EXPECT_EQ(pass.seenCamera, nullptr);
}

}  // namespace
}  // namespace Engine::Test
