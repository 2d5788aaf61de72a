// Screenshots of the welcome, gameplay and settings screens, checked for the elements a player
// must see there by the colours of the places they are drawn at (not pixel by pixel).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Render/RenderDevice.h"
#include "tests/support/TempDir.h"

namespace {

struct Rgb {
  int r, g, b;
};
using Predicate = bool (*)(const Rgb&);

// The ranges are wide so that shading and blended edges still count, and strict, so a green of
// exactly 140 fails. No pixel can be green and blue at once: green needs a blue channel below 110,
// blue one above 190.
bool IsButtonGreen(const Rgb& c) { return c.g > 140 && c.r < 140 && c.b < 110; }
bool IsButtonBlue(const Rgb& c) { return c.b > 190 && c.r < 110 && c.g < 170; }
bool IsCoinGold(const Rgb& c) { return c.r > 200 && c.g > 140 && c.b < 90; }
bool IsNearWhite(const Rgb& c) { return c.r > 225 && c.g > 225 && c.b > 225; }
// Overlaps with IsIconInk: (80, 90, 120) passes both, so shares of the two in one box must not be
// added up.
bool IsDark(const Rgb& c) { return c.r < 90 && c.g < 100 && c.b < 130; }
bool IsIconInk(const Rgb& c) {
  return c.r > 50 && c.r < 100 && c.g > 70 && c.g < 115 && c.b > 110 && c.b < 160;
}
bool IsAlertRed(const Rgb& c) { return c.r > 190 && c.g < 110 && c.b < 110; }

// A screenshot read back through an offscreen device, the way the game draws its art.
class Shot {
 public:
  // Draws the picture over the whole 540 x 960 target, which makes the boxes in the tests target
  // pixels, then copies the result into m_Rgba. The device ends with the constructor; the shot
  // needs only the copy.
  explicit Shot(const std::filesystem::path& i_Png) {
    auto device = Engine::RenderDevice::CreateOffscreen({540, 960});
    const Engine::TextureId texture = device->LoadTexture(i_Png.string());
    // A picture that did not load leaves m_Size at zero, so Loaded() is false.
    if (!texture) return;
    const std::vector<Engine::RenderVertex> quad{{{0.f, 0.f}, Engine::Color::White(), {0.f, 0.f}},
                                                 {{540.f, 0.f}, Engine::Color::White(), {1.f, 0.f}},
                                                 {{540.f, 960.f}, Engine::Color::White(), {1.f, 1.f}},
                                                 {{0.f, 960.f}, Engine::Color::White(), {0.f, 1.f}}};
    device->BeginFrame(Engine::Color::Black());
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the quad.
    const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    device->DrawGeometry(texture, quad, triangles);
    device->EndFrame();
    device->ReadPixels(m_Rgba, m_Size);
  }

  // Must hold before Share is called: after a failed load m_Rgba is empty and Share would index
  // past its end. The tests therefore assert it first.
  bool Loaded() const { return m_Size.x == 540 && m_Size.y == 960; }

  // The share of the pixels of a box (pixels from the top-left) that match.
  float Share(int i_X, int i_Y, int i_Width, int i_Height, Predicate i_Match) const {
    int hits = 0;
    for (int y = i_Y; y < i_Y + i_Height; ++y)
      for (int x = i_X; x < i_X + i_Width; ++x) {
        // Rows lie one after another with four bytes per pixel: pixel (20, 28) starts at (28 x 540
        // + 20) x 4 = 60560. The box has to lie inside the picture, as the index is not checked.
        const std::size_t at = (static_cast<std::size_t>(y) * m_Size.x + x) * 4;
        hits += i_Match({m_Rgba[at], m_Rgba[at + 1], m_Rgba[at + 2]}) ? 1 : 0;
      }
    // Width and height must be above zero. In a 40 x 40 box a limit of 0.3 asks for more than 480
    // of 1600 pixels.
    return static_cast<float>(hits) / static_cast<float>(i_Width * i_Height);
  }

 private:
  std::vector<std::uint8_t> m_Rgba;
  Engine::Vector2Int m_Size{0};
};

class Screenshots : public ::testing::Test {
 protected:
  // Runs the real game as a child process and waits for it, so the PNG is complete when Shot reads
  // it. The data directory carries the shot's name, as in "welcome.png-data", which keeps saved
  // state apart between shots.
  Shot Take(const std::string& i_Args, const char* i_Name) {
    const std::filesystem::path png = m_Temp.Path() / i_Name;
    const std::string command = std::string("SDL_VIDEODRIVER=dummy ") +
                                POPFALL_BINARY_DIR "/popfall --headless " + i_Args + " --data-dir " +
                                (m_Temp.Path() / i_Name).string() + "-data" + " --screenshot " +
                                png.string() + " >/dev/null 2>&1";
    // ASSERT_EQ cannot be used in a function that returns a value. After a failed run the Shot is
    // still built, and the caller's check of Loaded() ends the test.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return Shot(png);
  }

  Engine::Testing::TempDir m_Temp;
};

// The HUD on every screen but the settings: the coin beside the counter and the level caption.
void ExpectHud(const Shot& i_Shot) {
  EXPECT_GT(i_Shot.Share(20, 28, 40, 40, IsCoinGold), 0.3f) << "coin icon";
  // The same 110 x 40 box is measured twice: over 1320 of its 4400 pixels must be dark backing and
  // over 132 white digits.
  EXPECT_GT(i_Shot.Share(60, 28, 110, 40, IsDark), 0.3f) << "money counter";
  EXPECT_GT(i_Shot.Share(60, 28, 110, 40, IsNearWhite), 0.03f) << "money amount";
  EXPECT_GT(i_Shot.Share(225, 28, 130, 40, IsNearWhite), 0.05f) << "level caption";
}

TEST_F(Screenshots, TheWelcomeScreenShowsTheHudStartPurchasesAndSettings) {
  const Shot shot = Take("--frames 300", "welcome.png");
  ASSERT_TRUE(shot.Loaded());
  ExpectHud(shot);
  EXPECT_GT(shot.Share(160, 680, 220, 50, IsButtonGreen), 0.5f) << "start button";
  EXPECT_GT(shot.Share(40, 800, 110, 110, IsButtonBlue), 0.3f) << "dart button";
  // An upper limit: a few stray blue pixels pass, up to 604 of 12100, but a button as blue as the
  // dart button would not.
  EXPECT_LT(shot.Share(384, 800, 110, 110, IsButtonBlue), 0.05f) << "the merge button is off: one dart, no pair";
  EXPECT_GT(shot.Share(60, 880, 90, 40, IsCoinGold), 0.01f) << "price coin";
  EXPECT_GT(shot.Share(460, 20, 56, 56, IsNearWhite), 0.05f) << "settings button";
  // This box sits 6 pixels inside the button's on every side, so the border does not dilute the
  // gear's share.
  EXPECT_GT(shot.Share(466, 26, 44, 44, IsIconInk), 0.2f) << "the gear on the settings button";
  EXPECT_GT(shot.Share(150, 300, 240, 70, IsDark), 0.08f) << "merge grid";
}

TEST_F(Screenshots, AnAutoplayedRoundShowsTheHudWithoutTheMergeScreensButtons) {
  const Shot shot = Take("--autoplay --frames 400", "gameplay.png");
  ASSERT_TRUE(shot.Loaded());
  ExpectHud(shot);
  // One wide box spans the places of both purchase buttons. A single button at its welcome
  // minimum, 3630 blue pixels of 50600, would already give 0.07 and fail.
  EXPECT_LT(shot.Share(40, 800, 460, 110, IsButtonBlue), 0.05f) << "no purchase buttons during a round";
  EXPECT_LT(shot.Share(160, 680, 220, 50, IsButtonGreen), 0.2f) << "no start button during a round";
  EXPECT_LT(shot.Share(170, 785, 200, 30, IsNearWhite), 0.03f) << "the steering hint went with the first drag";
}

TEST_F(Screenshots, TheSettingsScreenShowsItsPanelTogglesAndCloseButton) {
  const Shot shot = Take("--dev --open Screen_Settings --frames 60", "settings.png");
  ASSERT_TRUE(shot.Loaded());
  EXPECT_GT(shot.Share(90, 360, 160, 60, IsNearWhite), 0.5f) << "panel";
  for (const int y : {410, 520})
    EXPECT_GT(shot.Share(320, y, 110, 40, IsButtonGreen), 0.3f) << "toggle at " << y;
  EXPECT_GT(shot.Share(440, 245, 44, 44, IsAlertRed), 0.1f) << "close button";
  EXPECT_GT(shot.Share(200, 860, 140, 60, IsDark), 0.5f) << "the play is dimmed";
  // The box ExpectHud uses for the coin, with the test turned round.
  EXPECT_LT(shot.Share(20, 28, 40, 40, IsCoinGold), 0.05f) << "the HUD is faded out";
}

TEST_F(Screenshots, OpeningAnUnknownScreenChangesNothingAndNeedsDev) {
  const std::string binary = std::string("SDL_VIDEODRIVER=dummy ") + POPFALL_BINARY_DIR "/popfall";
  const std::string data = " --data-dir " + (m_Temp.Path() / "plain-data").string();
  // Built by hand because Take expects exit code 0, while --open without --dev has to end with an
  // error.
  EXPECT_NE(
      std::system(
          (binary + " --headless --frames 5 --open Screen_Settings" + data + " >/dev/null 2>&1").c_str()),
      0);
  // With --dev the unknown name is no error: the run must exit with 0 and still show the start
  // button, measured as in the welcome test.
  const Shot shot = Take("--dev --open Screen_Nothing --frames 150", "unknown.png");
  ASSERT_TRUE(shot.Loaded());
  EXPECT_GT(shot.Share(160, 680, 220, 50, IsButtonGreen), 0.5f) << "the welcome screen stays";
}

}  // namespace
