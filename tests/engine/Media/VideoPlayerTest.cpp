#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Media/VideoDecoder.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/RawImage.h"
#include "tests/support/EngineTestWorld.h"

namespace Engine {
namespace {

// The shipped cross-promotion clip: 45 frames of 180 x 320 at 15 fps, a sky gradient from
// (92, 150, 230) at the top.
const std::string k_Clip = std::string(POPFALL_SOURCE_DIR) + "/assets/video/promo_balloons.mp4";

TEST(VideoDecoderTest, DecodesEveryFrameOfTheClipToRgbaAndRewinds) {
  VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.Open(k_Clip, error)) << error;
  EXPECT_EQ(decoder.Size(), (Vector2Int{180, 320}));
  EXPECT_DOUBLE_EQ(decoder.FramesPerSecond(), 15.0);
  std::vector<std::uint8_t> rgba;
  double seconds = -1.0;
  int frames = 0;
  double last = -1.0;
  while (decoder.NextFrame(rgba, seconds)) {
    ++frames;
    EXPECT_GT(seconds, last);
    last = seconds;
  }
  EXPECT_EQ(frames, 45);
  ASSERT_EQ(rgba.size(), 180u * 320u * 4u);
  // The top-left pixel is sky, within the encoder's error.
  EXPECT_NEAR(rgba[0], 92, 12);
  EXPECT_NEAR(rgba[1], 150, 12);
  EXPECT_NEAR(rgba[2], 230, 12);
  EXPECT_EQ(rgba[3], 255);
  ASSERT_TRUE(decoder.Rewind());
  ASSERT_TRUE(decoder.NextFrame(rgba, seconds));
  EXPECT_DOUBLE_EQ(seconds, 0.0);
}

TEST(VideoDecoderTest, RefusesWhatIsNotAVideo) {
  VideoDecoder decoder;
  std::string error;
  EXPECT_FALSE(decoder.Open(std::string(POPFALL_SOURCE_DIR) + "/assets/config/GameConfig.json", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(decoder.Open("/nonexistent/clip.mp4", error));
  std::vector<std::uint8_t> rgba;
  double seconds = 0.0;
  EXPECT_FALSE(decoder.NextFrame(rgba, seconds));
}

TEST(VideoPlayerTest, PlaysIntoItsRawImageOnRealTimeAndLoops) {
  Testing::TestWorld world;
  GameObject* object = world.scene().CreateGameObject("Video");
  auto* image = object->AddComponent<RawImage>();
  auto* player = object->AddComponent<VideoPlayer>();
  player->url = "file://" + k_Clip;
  ASSERT_TRUE(player->Prepare());
  EXPECT_EQ(image->PixelSize(), (Vector2Int{180, 320}));  // the first frame at once
  player->Play();
  world.time().timeScale = 0.f;  // real time drives it
  world.Frames(60);               // one second: 15 more frames
  EXPECT_NEAR(player->FrameTime(), 1.0, 0.07);
  world.Frames(150);  // 3.5 s: half a second into the second pass of the 3 s clip
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->FrameTime(), 0.5, 0.07);
  player->isLooping = false;
  world.Frames(180);
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Engine
