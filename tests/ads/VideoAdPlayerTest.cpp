/*
 * Tests how a Base64 text becomes a playing video, from the strict decoder up to the two players
 * that use it. One player holds the text itself; the other downloads it over HTTPS from a local
 * server. Both write the decoded bytes into a temporary folder and play the file from there.
 * Encode turns the shipped clip into the input text, and file sizes are compared with that clip.
 * Downloads run on a real worker thread and report back through MainThreadDispatcher, so those
 * tests keep running frames until a condition holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "sdk/Ads/CrossPromo/Base64.h"
#include "engine/Platform/PlatformServices.h"
#include "sdk/Ads/CrossPromo/CrossPromoVid.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayer.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayerChunks.h"
#include "sdk/Ads/View/CrossPromoTemplate.h"
#include "sdk/Foundation/MainThreadDispatcher.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkTestWorld.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace BrindleSDKSlim {
namespace {

// Packs three bytes into 24 bits and writes them as four characters of six bits each. "Man" is
// 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu". An empty input gives an empty
// text.
std::string Encode(const std::vector<std::uint8_t>& i_Bytes) {
  static const char* k_Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < i_Bytes.size(); i += 3) {
    const std::uint32_t a = i_Bytes[i];
    // Absent bytes count as zero, which leaves the unused low bits of the last character clear.
    // The decoder insists on that: 'M' must be "TQ==", and "TR==" is refused.
    const std::uint32_t b = i + 1 < i_Bytes.size() ? i_Bytes[i + 1] : 0;
    const std::uint32_t c = i + 2 < i_Bytes.size() ? i_Bytes[i + 2] : 0;
    const std::uint32_t bits = (a << 16) | (b << 8) | c;
    text += k_Alphabet[(bits >> 18) & 63];
    text += k_Alphabet[(bits >> 12) & 63];
    // One '=' stands for each absent byte, so "Ma" ends as "TWE=" and "M" as "TQ==".
    text += i + 1 < i_Bytes.size() ? k_Alphabet[(bits >> 6) & 63] : '=';
    text += i + 2 < i_Bytes.size() ? k_Alphabet[bits & 63] : '=';
  }
  return text;
}

TEST(Base64Test, DecodesStandardTextAndRefusesAnythingLoose) {
  EXPECT_EQ(DecodeBase64("TWFu"), (std::vector<std::uint8_t>{'M', 'a', 'n'}));
  EXPECT_EQ(DecodeBase64("TWE="), (std::vector<std::uint8_t>{'M', 'a'}));
  EXPECT_EQ(DecodeBase64("TQ=="), (std::vector<std::uint8_t>{'M'}));
  // In order: a group cut short, padding inside a group, a line break, leftover bits set, a
  // character outside the alphabet, padding with no data, and a space between two good groups.
  for (const char* bad : {"TWF", "TW=u", "TW\nu", "TR==", "T*Fu", "====", "TWFu TWFu"})
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

// Reads the shipped clip whole. A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> PromoClip() {
  std::ifstream in(std::string(POPFALL_SOURCE_DIR) + "/assets/video/promo_balloons.mp4", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VideoAdPlayerChunksTest : public ::testing::Test {
 protected:
  // The raw image and video player go on the child before the chunks component is added to the
  // parent. Folder and text are set after that, so a test must call Add before it runs any frames.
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
  static std::vector<std::uint8_t> Clip() { return PromoClip(); }
  // Declared before the world, so it is destroyed after it: the players are gone before their
  // folder is removed.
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
  // The extra character makes the whole text undecodable, although everything before it is good.
  Add(Encode(Clip()) + "!");
  world.RunFrames(2);
  EXPECT_FALSE(player->IsPrepared());
  // Seven bytes is the length of "earlier".
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / "videoad.mp4"), 7u);
}

TEST_F(VideoAdPlayerChunksTest, SplitsItsTextIntoPartsThatReassembleAndOpensTheirFolder) {
  const std::string text = Encode(Clip());
  VideoAdPlayerChunks& chunks = Add(text);
  // A leftover part with a high number would be joined to the new text by anyone reading the
  // folder in order, so splitting has to remove it. The check further down works while the clip
  // gives fewer than 100 parts.
  Engine::Testing::WriteFile(dir.Path() / "part_99.txt", "from an earlier split");
  const int parts = chunks.SplitIntoParts();
  // Division rounded up: with a part length of 4, a text of 10 characters would give 13 / 4 = 3
  // parts, the last one shorter.
  EXPECT_EQ(parts, static_cast<int>((text.size() + VideoAdPlayerChunks::k_PartLength - 1) / VideoAdPlayerChunks::k_PartLength));
  std::string joined;
  for (int i = 0; i < parts; ++i) {
    const std::string part = Engine::Testing::ReadFile(dir.Path() / ("part_" + std::to_string(i) + ".txt"));
    // The decoder refuses incomplete groups, so this holds only if the text is cut at multiples of
    // four characters.
    EXPECT_TRUE(DecodeBase64(part)) << "part " << i;  // each part decodes on its own
    joined += part;
  }
  EXPECT_EQ(joined, text);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "part_99.txt"));

  chunks.OpenPartsFolder();
  const auto& opened = Engine::PlatformServices::Current()->OpenedUrls();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "file://" + dir.Path().string());
}

using Route = Engine::Testing::LocalHttpsServer::Route;

// The downloading player against a local HTTPS server that only trusts its own certificate.
class VideoAdPlayerTest : public ::testing::Test {
 protected:
  VideoAdPlayerTest() {
    world.Scene().CreateGameObject("Dispatcher")->AddComponent<MainThreadDispatcher>();
    Engine::Log::Logger().set_level(spdlog::level::info);  // the player's one line is an info line
  }
  ~VideoAdPlayerTest() override {
    // The destructor body runs before the members go, so completions still waiting are handled
    // while the world, the server and the folder exist.
    MainThreadDispatcher::Drain();
    Engine::Log::Logger().set_level(m_Level);
  }

  VideoAdPlayer& Add(const std::string& i_Path) {
    Engine::GameObject* object = world.Scene().CreateGameObject("Video Ad");
    frame = world.Scene().CreateGameObject("Frame", object);
    frame->AddComponent<Engine::RawImage>();
    player = frame->AddComponent<Engine::VideoPlayer>();
    // The frame starts hidden, so a test that finds it active knows the player has shown it.
    frame->SetActive(false);
    auto* ad = object->AddComponent<VideoAdPlayer>();
    ad->m_Folder = dir.Path();
    ad->m_Http.caFile = server.CertificateFile();
    // An empty path leaves the address empty, which stands for a player with nothing to download.
    ad->VideoAdUrlBase64 = i_Path.empty() ? "" : server.Url(i_Path);
    return *ad;
  }
  // Frames until i_Done, for at most about ten seconds of real time: the download is real.
  bool RunUntil(const std::function<bool()>& i_Done) {
    // A thousand passes of at least 10 ms each. The condition is evaluated once more on return, so
    // one that becomes true during the last frame still counts.
    for (int i = 0; i < 1000 && !i_Done(); ++i) {
      world.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return i_Done();
  }
  long Logged(const std::string& i_Text) const {
    const auto lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(i_Text) != l.npos; });
  }
  std::filesystem::path File() const { return dir.Path() / VideoAdPlayer::k_AdName; }

  // Taken by the member initialiser, before the constructor body changes the level, so the
  // destructor can put the old one back.
  spdlog::level::level_enum m_Level = Engine::Log::Logger().level();
  Engine::Testing::LogCapture log;
  Engine::Testing::LocalHttpsServer server;
  Engine::Testing::TempDir dir;
  // Destroyed before the folder, server and log capture declared above it, so the players in it
  // never outlive what they use.
  Testing::SdkTestWorld world;
  Engine::GameObject* frame = nullptr;
  Engine::VideoPlayer* player = nullptr;
};

TEST_F(VideoAdPlayerTest, DownloadsDecodesAndPlaysTheVideoShowingItsFrame) {
  server.Serve("/ad.b64", Route{200, Encode(PromoClip()), {}, Route::Mode::Whole});
  Add("/ad.b64");
  ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); }));
  EXPECT_TRUE(frame->ActiveSelf());
  EXPECT_EQ(player->url, "file://" + File().string());
  EXPECT_EQ(std::filesystem::file_size(File()), PromoClip().size());
  // The ".part" file must be gone after a success as well as after a failure.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".part"));
}

// Every failure leaves the earlier file as it was, no video and the frame hidden.
TEST_F(VideoAdPlayerTest, AFailedDownloadKeepsTheEarlierFileAndShowsNothing) {
  server.Serve("/bad", Route{200, Encode(PromoClip()) + "*", {}, Route::Mode::Whole});
  server.Serve("/cut", Route{200, Encode(PromoClip()), {}, Route::Mode::Truncated});
  server.Serve("/error", Route{500, Encode(PromoClip()), {}, Route::Mode::Whole});
  // The body is good Base64, 9437184 characters and a multiple of four, so it is its size that
  // must be refused, not its content. Chunked sending announces no total length in advance.
  server.Serve("/huge", Route{200, std::string(9u * 1024u * 1024u, 'A'), {}, Route::Mode::Chunked});
  const std::string http = "http://127.0.0.1/ad.b64";
  long failures = 0;
  for (const std::string path : {"/bad", "/cut", "/error", "/huge", "/missing", "http"}) {
    Engine::Testing::WriteFile(File(), "earlier");
    VideoAdPlayer& ad = Add(path);
    // "http" is not a path on the server. The address Add made from it is replaced here, before
    // any frame has run.
    if (path == "http") ad.VideoAdUrlBase64 = http;
    ++failures;
    // The log keeps the lines of earlier rounds, so the wanted count grows by one each time.
    // "/missing" has no route on the server and has to fail like the others.
    ASSERT_TRUE(RunUntil([&] { return Logged("the video ad was not downloaded") == failures; })) << path;
    world.RunFrames(2);
    EXPECT_FALSE(player->IsPrepared()) << path;
    EXPECT_FALSE(frame->ActiveSelf()) << path;
    EXPECT_EQ(Engine::Testing::ReadFile(File()), "earlier") << path;
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".part")) << path;
    // Each player writes to the same file name, so the old one is removed before the next round
    // begins.
    world.Scene().Destroy(&ad.GetGameObject());
    world.RunFrames(1);
  }
}

TEST_F(VideoAdPlayerTest, OfflineOrWithoutAnAddressNothingIsFetched) {
  server.Serve("/ad.b64", Route{200, Encode(PromoClip()), {}, Route::Mode::Whole});
  Add("");
  world.RunFrames(3);
  Engine::PlatformServices::Current()->SetInternetReachable(false);
  Add("/ad.b64");
  world.RunFrames(3);
  // The player without an address ran while the network was reachable, so the single line comes
  // from the second player.
  EXPECT_EQ(Logged("the video ad is not downloaded: offline"), 1);
  EXPECT_EQ(server.Requests(), 0);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

// In the cross-promotion window the video ad covers the clip once it is ready, and a tap on it
// opens the promoted game's store page like the clip does.
TEST_F(VideoAdPlayerTest, InTheCrossPromotionWindowItCoversTheClipAndOpensTheStorePage) {
  server.Serve("/ad.b64", Route{200, Encode(PromoClip()), {}, Route::Mode::Whole});
  AdConfiguration game;
  game.AndroidAppID = "com.example.promoted";
  game.VideoClip = "video/promo_balloons.mp4";
  StorageManagerBase::Instance().SetGameLaunchCount(2);  // the window shows from the second launch
  CrossPromoVid& promo = BuildCrossPromoVid(world.Scene(), {game}, {"Try it"}, server.Url("/ad.b64"));
  auto* ad = promo.GetGameObject().GetComponentInChildren<VideoAdPlayer>(true);
  ASSERT_NE(ad, nullptr);
  // Folder and certificate are set after the window is built but before the first frame, in time
  // for the download.
  ad->m_Folder = dir.Path();
  ad->m_Http.caFile = server.CertificateFile();
  ASSERT_TRUE(RunUntil([&] { return ad->VideoPlayer->IsPlaying(); }));
  EXPECT_TRUE(ad->VideoPlayer->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(promo.m_VideoPlayer->IsPlaying());  // the clip still plays underneath
  ad->VideoPlayer->GetGameObject().GetComponent<Engine::Button>()->onClick.Raise();
  EXPECT_EQ(Engine::PlatformServices::Current()->OpenedUrls(),
            (std::vector<std::string>{std::string(CrossPromoVid::k_StorePage) + "com.example.promoted"}));
}

// Dropping the player mid-download ends the worker; its late completion touches nothing.
TEST_F(VideoAdPlayerTest, DestroyedWhileDownloadingItStopsTheWorker) {
  server.Serve("/stall", Route{200, "TWFu", {}, Route::Mode::Stall});
  VideoAdPlayer& ad = Add("/stall");
  // Waits until the request has reached the server, so the player is destroyed while the worker is
  // really in the middle of it.
  ASSERT_TRUE(RunUntil([&] { return server.Requests() == 1; }));
  world.Scene().Destroy(&ad.GetGameObject());
  world.RunFrames(2);
  // Handles whatever the worker queued on its way out, now that the player is gone; no file may
  // come of it.
  MainThreadDispatcher::Drain();
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace BrindleSDKSlim
