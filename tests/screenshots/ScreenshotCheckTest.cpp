// Chosen moments of the game, replayed headless from recordings, against the committed
// reference images. A failure leaves NAME.png (now) and NAME-difference.png (red where they
// differ) in the build's screenshots/ folder. `make update-screenshots` (the environment
// variable POPFALL_UPDATE_SCREENSHOTS=1) writes the new images over the references instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/screenshots/ScreenshotImage.h"

namespace Popfall::Testing {
namespace {

namespace fs = std::filesystem;

// A channel may move this much (font hinting, rounding) before its pixel counts as different,
constexpr int k_ChannelTolerance = 48;
// and this share of the pixels may differ.
constexpr double k_DifferentShare = 0.004;

const fs::path k_Source = POPFALL_SOURCE_DIR;
const fs::path k_Output = fs::path(POPFALL_BINARY_DIR) / "screenshots";

bool Updating() {
  const char* update = std::getenv("POPFALL_UPDATE_SCREENSHOTS");
  return update && std::string(update) == "1";
}

std::optional<ScreenshotImage> Render(const std::string& i_Name, const fs::path& i_Recording, long i_Frame) {
  fs::create_directories(k_Output);
  const fs::path png = k_Output / (i_Name + ".png");
  fs::remove(png);
  const std::string command = "SDL_VIDEODRIVER=dummy " POPFALL_BINARY_DIR "/popfall --headless --replay " +
                              (k_Source / i_Recording).string() + " --frames " + std::to_string(i_Frame) +
                              " --screenshot " + png.string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return ScreenshotImage::Load(png);
}

TEST(ScreenshotImage, SmallShiftsPassAndARealChangeIsCountedAndDrawn) {
  ScreenshotImage reference(100, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) reference.Pixel(x, y)[0] = static_cast<std::uint8_t>(x * 2);
  ScreenshotImage difference(1, 1);

  ScreenshotImage hinted = reference;  // every pixel a little off
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) hinted.Pixel(x, y)[1] = k_ChannelTolerance;
  EXPECT_EQ(reference.CountDifferentPixels(hinted, k_ChannelTolerance, difference), 0);

  ScreenshotImage changed = reference;  // a 10 x 5 block repainted
  for (int y = 20; y < 25; ++y)
    for (int x = 30; x < 40; ++x) changed.Pixel(x, y)[2] = 200;
  EXPECT_EQ(reference.CountDifferentPixels(changed, k_ChannelTolerance, difference), 50);
  EXPECT_EQ(difference.Pixel(35, 22)[0], 255);
  EXPECT_EQ(difference.Pixel(35, 22)[1], 0);
  EXPECT_LT(difference.Pixel(5, 5)[0], 100) << "unchanged pixels are dimmed";

  EXPECT_EQ(reference.CountDifferentPixels(ScreenshotImage(100, 79), k_ChannelTolerance, difference), 8000)
      << "another size differs everywhere";
}

struct Moment {
  const char* name;
  const char* recording;  // from the source folder
  long frame;             // the frame shown
};

// The test's name in listings, instead of the bytes of the record.
void PrintTo(const Moment& i_Moment, std::ostream* o_Out) { *o_Out << i_Moment.name; }

class ScreenshotCheck : public ::testing::TestWithParam<Moment> {};

TEST_P(ScreenshotCheck, LooksLikeItsReference) {
  const Moment& moment = GetParam();
  const auto now = Render(moment.name, moment.recording, moment.frame);
  ASSERT_TRUE(now) << "popfall did not replay " << moment.recording << " into a screenshot";
  const fs::path reference = k_Source / "tests/screenshots/reference" / (std::string(moment.name) + ".png");
  if (Updating()) {
    fs::create_directories(reference.parent_path());
    ASSERT_TRUE(now->Save(reference)) << reference;
    return;
  }
  const auto expected = ScreenshotImage::Load(reference);
  ASSERT_TRUE(expected) << reference << " is missing: make update-screenshots writes it";

  ScreenshotImage difference(1, 1);
  const int different = expected->CountDifferentPixels(*now, k_ChannelTolerance, difference);
  const int allowed = static_cast<int>(k_DifferentShare * expected->Width() * expected->Height());
  if (different <= allowed) return;
  const fs::path differencePng = k_Output / (std::string(moment.name) + "-difference.png");
  difference.Save(differencePng);
  ADD_FAILURE() << moment.name << ": " << different << " pixels differ from " << reference << " (at most "
                << allowed << " may); now: " << (k_Output / (std::string(moment.name) + ".png")) << ", difference: "
                << differencePng << ". If the change is meant, run make update-screenshots.";
}

INSTANTIATE_TEST_SUITE_P(Moments, ScreenshotCheck,
                         ::testing::Values(Moment{"welcome", "tests/screenshots/recordings/welcome.rec", 120},
                                           Moment{"round-in-flight", "tests/replay/recordings/steer-left.rec", 150},
                                           Moment{"settings", "tests/screenshots/recordings/settings.rec", 120},
                                           Moment{"level-completed", "tests/screenshots/recordings/level-completed.rec", 120}),
                         [](const ::testing::TestParamInfo<Moment>& i_Info) {
                           std::string name = i_Info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace Popfall::Testing
