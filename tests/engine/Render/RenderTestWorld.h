/*
 * Gives render tests a world whose time moves only when told to and whose pictures can be read
 * back. SDL is started once per suite, while each test gets its own world, render system and
 * offscreen device. Tests fill the scene, call Frames to advance the clock and run the world, then
 * read the finished picture with Pixel and compare it using IsColor. The world owns the clock and
 * the render system, which in turn takes the device, so the raw pointers here are good only until
 * TearDown.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/internal/SdlRenderDevice.h"

namespace Engine::Test {

// A world on a manual clock whose frames render into an offscreen software surface.
class RenderTestWorld : public ::testing::Test {
 protected:
  static constexpr Vector2Int k_Size{200, 400};
  static constexpr double k_Frame = 1.0 / 60.0;

  static void SetUpTestSuite() {
    // Must come before SDL_Init, which reads it. The final 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    RenderSystem::SetAssetRoot(POPFALL_SOURCE_DIR "/assets");
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    auto clock = std::make_unique<ManualClock>();
    // Taken before the move, since the unique_ptr is empty afterwards; the same goes for m_Device.
    m_Clock = clock.get();
    m_World = std::make_unique<World>(std::move(clock));
    auto device = SdlRenderDevice::CreateOffscreen(k_Size);
    ASSERT_NE(device, nullptr);
    m_Device = device.get();
    m_Render = &m_World->AddSystem(std::make_unique<RenderSystem>(std::move(device)));
  }
  void TearDown() override { m_World.reset(); }

  Scene& GetScene() { return m_World->GetScene(); }

  // Orthographic camera at z = -10 looking along +z, 5 units half height.
  Camera* AddCamera(bool i_Orthographic = true, const Color& i_Background = Color::Blue()) {
    GameObject* go = GetScene().CreateGameObject("Main Camera");
    go->SetTag(Camera::k_MainCameraTag);
    go->GetTransform().SetPosition({0.f, 0.f, -10.f});
    Camera* camera = go->AddComponent<Camera>();
    camera->orthographic = i_Orthographic;
    camera->backgroundColor = i_Background;
    return camera;
  }

  void Frames(int i_Count, double i_Seconds = k_Frame) {
    for (int i = 0; i < i_Count; ++i) {
      // The clock moves first, so the frame that follows already sees the new time.
      m_Clock->Advance(i_Seconds);
      m_World->RunFrame();
    }
  }

  // RGBA of the last frame at device pixel (x, y), y down.
  SDL_Color Pixel(int i_X, int i_Y) {
    Vector2Int size{0};
    EXPECT_TRUE(m_Device->ReadPixels(m_Pixels, size));
    // Four bytes per pixel in rows without padding: (140, 120) in a 200 px wide picture starts at
    // (120 * 200 + 140) * 4 = 96560. Coordinates outside the picture are not caught.
    const std::size_t at =
        (static_cast<std::size_t>(i_Y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(i_X)) *
        4;
    return {m_Pixels[at], m_Pixels[at + 1], m_Pixels[at + 2], m_Pixels[at + 3]};
  }
  SDL_Color PixelAtScreen(const Vector3& i_Screen) {  // screen space: y up
    // Fractions are cut off before the flip, so a screen y of 280.6 becomes row 400 - 1 - 280 =
    // 119.
    return Pixel(static_cast<int>(i_Screen.x), k_Size.y - 1 - static_cast<int>(i_Screen.y));
  }

  ManualClock* m_Clock = nullptr;
  std::unique_ptr<World> m_World;
  SdlRenderDevice* m_Device = nullptr;
  RenderSystem* m_Render = nullptr;
  std::vector<std::uint8_t> m_Pixels;
};

// Each channel may differ by up to i_Tolerance, 8 by default. Alpha is left out, so a transparent
// pixel can match an opaque one.
inline bool SameColor(const SDL_Color& i_A, const SDL_Color& i_B, int i_Tolerance = 8) {
  auto close = [&](int a, int b) { return std::abs(a - b) <= i_Tolerance; };
  return close(i_A.r, i_B.r) && close(i_A.g, i_B.g) && close(i_A.b, i_B.b);
}

inline ::testing::AssertionResult IsColor(const SDL_Color& i_Actual, const SDL_Color& i_Expected) {
  if (SameColor(i_Actual, i_Expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << int(i_Actual.r) << "," << int(i_Actual.g) << "," << int(i_Actual.b) << ") expected ("
         << int(i_Expected.r) << "," << int(i_Expected.g) << "," << int(i_Expected.b) << ")";
}

constexpr SDL_Color k_Red{255, 0, 0, 255};
constexpr SDL_Color k_Green{0, 255, 0, 255};
constexpr SDL_Color k_Blue{0, 0, 255, 255};
constexpr SDL_Color k_White{255, 255, 255, 255};

}  // namespace Engine::Test
