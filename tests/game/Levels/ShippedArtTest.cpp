/*
 * Loads pictures from the assets folder and proves that each one leaves visible pixels when drawn.
 * One test walks a fixed list of file names; the other loads the game configuration and follows
 * the picture names in its health and dart level tables. Both hand every path to the same helper,
 * which draws the picture as one textured quad on an offscreen device and reads the frame back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Data/Assets.h"
#include "engine/Render/RenderDevice.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Config/GameConfig.h"

namespace Popfall {
namespace {

const std::filesystem::path k_Assets = std::filesystem::path(POPFALL_SOURCE_DIR) / "assets";

// Draws the file at its own size on a clear offscreen frame, as the renderer does, and checks
// that it leaves a mark.
void ExpectDrawable(const std::filesystem::path& i_Path) {
  // A fresh device for each picture keeps the pixels of an earlier one from satisfying the check.
  auto device = Engine::RenderDevice::CreateOffscreen({1024, 1024});
  // A fatal assertion returns from this helper only, so the calling loop still goes on to the next
  // picture.
  ASSERT_NE(device, nullptr);
  const Engine::TextureId texture = device->LoadTexture(i_Path.string());
  ASSERT_NE(texture, 0u) << i_Path;
  const Engine::Vector2Int pixels = device->TextureSize(texture);
  EXPECT_GT(pixels.x, 0);
  EXPECT_GT(pixels.y, 0);
  const Engine::Vector2 size(pixels);
  const std::vector<Engine::RenderVertex> quad{{{0.f, 0.f}, Engine::Color::White(), {0.f, 0.f}},
                                               {{size.x, 0.f}, Engine::Color::White(), {1.f, 0.f}},
                                               {{size.x, size.y}, Engine::Color::White(), {1.f, 1.f}},
                                               {{0.f, size.y}, Engine::Color::White(), {0.f, 1.f}}};
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  // The check below looks at alpha, so an opaque background here would let an empty picture pass.
  device->BeginFrame(Engine::Color::Clear());
  device->DrawGeometry(texture, quad, triangles);
  device->EndFrame();
  std::vector<std::uint8_t> rgba;
  Engine::Vector2Int frame{0};
  ASSERT_TRUE(device->ReadPixels(rgba, frame));
  bool anyOpaque = false;
  // Bytes 3, 7, 11 and so on are the alpha values of successive pixels; the first one above 0 ends
  // the search.
  for (std::size_t i = 3; i < rgba.size() && !anyOpaque; i += 4) anyOpaque = rgba[i] > 0;
  EXPECT_TRUE(anyOpaque) << i_Path << " draws nothing";
}

TEST(ShippedArt, EveryNamedPictureExistsAndDraws) {
  std::vector<std::string> files{"art/balloon/balloon.svg",
                                 "art/balloon/balloon_heart.svg",
                                 "art/balloon/flash.svg",
                                 "art/chest/chest_closed.svg",
                                 "art/chest/chest_open.svg",
                                 "art/bomb/bomb.svg",
                                 "art/powerup/add_dart.svg",
                                 "art/powerup/extra_currency.svg",
                                 "art/powerup/fire_darts.svg",
                                 "art/powerup/random_reward.svg",
                                 "art/grid/cell.svg",
                                 "art/grid/background.svg",
                                 "art/wall/wall.svg",
                                 "art/wall/border.svg",
                                 "art/bg/background.svg",
                                 "art/fx/spark.svg",
                                 "art/fx/ring.svg",
                                 "art/fx/shard.svg",
                                 "art/dart/glow.svg",
                                 "art/fx/coin.svg",
                                 "art/fx/confetti.svg",
                                 "art/fx/smoke.svg"};
  for (int level = 1; level <= 5; ++level) files.push_back("art/dart/dart_" + std::to_string(level) + ".svg");
  for (const std::string& file : files) ExpectDrawable(k_Assets / file);
}

TEST(ShippedArt, TheTuningNamesAPictureForEveryHealthAndEveryDartLevel) {
  Engine::Assets::SetRoot(k_Assets);
  std::string error;
  ASSERT_TRUE(LoadGameConfiguration(error)) << error;
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  for (int health = 1; health <= 11; ++health) {
    // The table is keyed from 0: health 1 is under key 0 and health 11 under key 10.
    const auto entry = gamePlay.ObstacleDataDictionary.find(health - 1);
    ASSERT_NE(entry, gamePlay.ObstacleDataDictionary.end()) << "health " << health;
    EXPECT_EQ(entry->second.HealthAmount, health);
    ExpectDrawable(k_Assets / entry->second.Sprite);
    ExpectDrawable(k_Assets / entry->second.HeartSprite);
  }
  // The bound comes from the configuration, so raising MaxDartLevel calls for another table entry
  // with its own picture.
  for (int level = 1; level <= gamePlay.MaxDartLevel; ++level) {
    const auto entry = gamePlay.DartVisualDataDictionary.find(level - 1);
    ASSERT_NE(entry, gamePlay.DartVisualDataDictionary.end()) << "dart level " << level;
    // Mesh holds a bare name, so folder and extension are added here, while the balloon sprites
    // above are already paths below the assets folder.
    ExpectDrawable(k_Assets / ("art/dart/" + entry->second.Mesh + ".svg"));
  }
}

}  // namespace
}  // namespace Popfall
