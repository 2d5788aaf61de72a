#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Data/Assets.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Config/GameConfig.h"

namespace Popfall {
namespace {

const std::filesystem::path k_Assets = std::filesystem::path(POPFALL_SOURCE_DIR) / "assets";

// Decodes the file the way the renderer does and checks it is not blank.
void ExpectDrawable(const std::filesystem::path& i_Path) {
  SDL_Surface* surface = IMG_Load(i_Path.c_str());
  ASSERT_NE(surface, nullptr) << i_Path << ": " << IMG_GetError();
  EXPECT_GT(surface->w, 0);
  EXPECT_GT(surface->h, 0);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  bool anyOpaque = false;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h && !anyOpaque; ++y)
    for (int x = 0; x < rgba->w && !anyOpaque; ++x) anyOpaque = pixels[y * rgba->pitch + x * 4 + 3] > 0;
  EXPECT_TRUE(anyOpaque) << i_Path << " draws nothing";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(surface);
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
    const auto entry = gamePlay.ObstacleDataDictionary.find(health - 1);
    ASSERT_NE(entry, gamePlay.ObstacleDataDictionary.end()) << "health " << health;
    EXPECT_EQ(entry->second.HealthAmount, health);
    ExpectDrawable(k_Assets / entry->second.Sprite);
  }
  for (int level = 1; level <= gamePlay.MaxDartLevel; ++level) {
    const auto entry = gamePlay.DartVisualDataDictionary.find(level - 1);
    ASSERT_NE(entry, gamePlay.DartVisualDataDictionary.end()) << "dart level " << level;
    ExpectDrawable(k_Assets / ("art/dart/" + entry->second.Mesh + ".svg"));
  }
}

}  // namespace
}  // namespace Popfall
