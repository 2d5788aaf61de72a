#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/RawImage.h"
#include "sdk/Ads/CrossPromo/Base64.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayerChunks.h"
#include "tests/sdk/SdkTestWorld.h"
#include "tests/support/TempDir.h"

namespace BrindleSDKSlim {
namespace {

std::string Encode(const std::vector<std::uint8_t>& i_Bytes) {
  static const char* k_Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < i_Bytes.size(); i += 3) {
    const std::uint32_t a = i_Bytes[i];
    const std::uint32_t b = i + 1 < i_Bytes.size() ? i_Bytes[i + 1] : 0;
    const std::uint32_t c = i + 2 < i_Bytes.size() ? i_Bytes[i + 2] : 0;
    const std::uint32_t bits = (a << 16) | (b << 8) | c;
    text += k_Alphabet[(bits >> 18) & 63];
    text += k_Alphabet[(bits >> 12) & 63];
    text += i + 1 < i_Bytes.size() ? k_Alphabet[(bits >> 6) & 63] : '=';
    text += i + 2 < i_Bytes.size() ? k_Alphabet[bits & 63] : '=';
  }
  return text;
}

TEST(Base64Test, DecodesStandardTextAndRefusesAnythingLoose) {
  EXPECT_EQ(DecodeBase64("TWFu"), (std::vector<std::uint8_t>{'M', 'a', 'n'}));
  EXPECT_EQ(DecodeBase64("TWE="), (std::vector<std::uint8_t>{'M', 'a'}));
  EXPECT_EQ(DecodeBase64("TQ=="), (std::vector<std::uint8_t>{'M'}));
  for (const char* bad : {"TWF", "TW=u", "TW\nu", "TR==", "T*Fu", "====", "TWFu TWFu"})
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

class VideoAdPlayerChunksTest : public ::testing::Test {
 protected:
  VideoAdPlayerChunks& Add(std::string i_Text) {
    Engine::GameObject* object = world.Scene().CreateGameObject("Video Ad");
    Engine::GameObject* video = world.Scene().CreateGameObject("Video", object);
    video->AddComponent<Engine::RawImage>();
    player = video->AddComponent<Engine::VideoPlayer>();
    auto* chunks = object->AddComponent<VideoAdPlayerChunks>();
    chunks->m_Folder = dir.Path();
    chunks->base64video = std::move(i_Text);
    return *chunks;
  }
  static std::vector<std::uint8_t> Clip() {
    std::ifstream in(std::string(POPFALL_SOURCE_DIR) + "/assets/video/promo_balloons.mp4", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  Engine::Testing::TempDir dir;
  Testing::SdkTestWorld world;
  Engine::VideoPlayer* player = nullptr;
};

TEST_F(VideoAdPlayerChunksTest, WritesTheDecodedVideoAndPlaysIt) {
  Add(Encode(Clip()));
  world.RunFrames(2);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / "videoad.mp4"), Clip().size());
}

TEST_F(VideoAdPlayerChunksTest, ABadTextLeavesTheEarlierFileAndPlaysNothing) {
  { std::ofstream(dir.Path() / "videoad.mp4") << "earlier"; }
  Add(Encode(Clip()) + "!");
  world.RunFrames(2);
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / "videoad.mp4"), 7u);
}

}  // namespace
}  // namespace BrindleSDKSlim
