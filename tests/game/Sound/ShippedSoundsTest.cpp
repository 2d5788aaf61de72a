/*
 * Loads the sound library from the source tree's assets and checks the samples of each clip of the
 * eight named sounds. Format and length are checked first, then the two end samples, then the
 * peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Data/Assets.h"
#include "game/Sound/SoundLibrary.h"

namespace Popfall {
namespace {

// Every shipped sound is small, never reaches full scale, and starts and ends at silence, so it
// cannot click when it starts, stops or loops.
TEST(ShippedSounds, AreSmallCleanMonoClipsThatStartAndEndInSilence) {
  Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
  std::string error;
  ASSERT_TRUE(SoundLibrary::Instance().Load(error)) << error;
  const std::vector<std::string> names{"pop",        "ui_click", "merge",      "purchase",
                                       "chest_open", "power_up", "bomb_blast", "music_loop"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<SoundLibrary::Clip>& clips = SoundLibrary::Instance().Clips(name);
    ASSERT_FALSE(clips.empty());
    for (const SoundLibrary::Clip& clip : clips) {
      SCOPED_TRACE(clip->Name());
      EXPECT_EQ(clip->Channels(), 1);
      EXPECT_EQ(clip->SampleRate(), 22050);
      EXPECT_LE(clip->Length(), 20.0);
      // std::get throws if the clip holds another sample type, so 16-bit samples are a requirement
      // here too.
      const auto& samples = std::get<std::vector<std::int16_t>>(clip->GetSamples());
      ASSERT_GT(samples.size(), 2u);
      // One step either side of zero is accepted as silence.
      EXPECT_LE(std::abs(samples.front()), 1);
      EXPECT_LE(std::abs(samples.back()), 1);
      const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
      // The peak is the larger distance from zero: a low of -31000 and a high of 30000 give 31000,
      // which passes. Widening to int lets -32768 be negated without overflow.
      EXPECT_LT(std::max(-static_cast<int>(*low), static_cast<int>(*high)), 32000) << "clips at full scale";
    }
  }
  EXPECT_GE(SoundLibrary::Instance().Clips("pop").size(), 3u) << "pops come in variations";
}

}  // namespace
}  // namespace Popfall
