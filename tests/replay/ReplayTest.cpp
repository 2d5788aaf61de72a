// Recording and replaying through the launcher, as a player's run does: a replay reaches the very
// game state its recording reached, and the committed recordings keep reaching theirs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLauncher.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Prefs.h"
#include "game/GameFlow/GameManager.h"
#include "game/Economy/EconomyHandler.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/TempDir.h"

namespace Popfall {
namespace {

namespace fs = std::filesystem;

struct DartState {
  int level;
  Engine::Vector3 position;
  bool operator==(const DartState&) const = default;
};

// What a player would see of the game at the end of a run.
struct PlayState {
  int coins = -1;
  int level = 0;
  int gameState = -1;
  std::string layout;  // the saved merge grid
  std::vector<DartState> darts;
  std::size_t balloons = 0;
  std::size_t popped = 0;
  int dartPrice = 0;
  bool operator==(const PlayState&) const = default;

  float MeanDartX() const {
    float sum = 0.f;
    for (const DartState& dart : darts) sum += dart.position.x;
    return darts.empty() ? 0.f : sum / static_cast<float>(darts.size());
  }
};

PlayState ReadPlayState() {
  PlayState state;
  state.coins = StorageManager::Instance().CoinsAmount();
  state.level = StorageManager::Instance().CurrentLevel();
  state.gameState = static_cast<int>(GameManager::Instance().GameState);
  state.layout = Engine::Prefs::GetString("DartData");
  if (const Level* board = Level::Current()) {
    for (const auto& dart : board->Darts())
      if (dart) state.darts.push_back({dart->Level(), dart->GetTransform().Position()});
    state.balloons = board->Balloons().size();
    state.popped = board->PoppedBalloonList().size();
  }
  state.dartPrice = EconomyHandler::Instance().NextDartPrice();
  return state;
}

std::ostream& operator<<(std::ostream& o_Out, const PlayState& i_State) {
  o_Out << "coins " << i_State.coins << ", level " << i_State.level << ", state " << i_State.gameState
        << ", balloons " << i_State.balloons << " (" << i_State.popped << " popped), darts";
  for (const DartState& dart : i_State.darts)
    o_Out << " [" << dart.level << " at " << dart.position.x << "," << dart.position.y << "]";
  return o_Out << ", layout " << i_State.layout;
}

class Replay : public ::testing::Test {
 protected:
  static CommandLineOptions Headless(const fs::path& i_DataDir) {
    CommandLineOptions options;
    options.headless = true;
    options.dataDir = i_DataDir;
    options.assetsDir = fs::path(POPFALL_SOURCE_DIR) / "assets";
    return options;
  }

  // Runs the game; the state it ended in, or coins -1 when it never reached its end.
  static PlayState Run(const CommandLineOptions& i_Options, int& o_ExitCode) {
    PlayState state;
    o_ExitCode = LaunchGame(i_Options, [&state](Engine::World&) { state = ReadPlayState(); });
    return state;
  }

  // The state after the recording, or after its first i_Frames frames.
  static PlayState Replayed(const fs::path& i_Recording, long i_Frames = -1) {
    CommandLineOptions options = Headless({});
    options.replay = i_Recording;
    options.frames = i_Frames;
    int exitCode = -1;
    PlayState state = Run(options, exitCode);
    EXPECT_EQ(exitCode, 0) << i_Recording;
    return state;
  }

  // A recording from a fresh store: the committed ones' header, then i_Events.
  fs::path Written(const char* i_Name, const std::string& i_Events) {
    const fs::path file = m_Temp.Path() / i_Name;
    Engine::Testing::WriteFile(file,
                               "popfall-input-recording 1\ngame 0.1.0\nseed 1\nsize 540x960\ndpi 0\nstep 1/60\ndev 0\n"
                               "store {}\n" + i_Events);
    return file;
  }

  static fs::path Committed(const char* i_Name) {
    return fs::path(POPFALL_SOURCE_DIR) / "tests/replay/recordings" / i_Name;
  }

  Engine::Testing::TempDir m_Temp;
};

std::vector<int> DartLevels(const PlayState& i_State) {
  std::vector<int> levels;
  for (const DartState& dart : i_State.darts) levels.push_back(dart.level);
  return levels;
}

// A tap on the dart button buys one level-1 dart at its price, and dragging it onto the first
// dart merges them into one of level 2 at no cost.
TEST_F(Replay, TheCommittedPurchaseAndMergeKeepTheirMoneyAndGrid) {
  const PlayState untouched = Replayed(Written("idle.rec", "40 end\n"));
  const PlayState bought = Replayed(Committed("purchase.rec"));
  const PlayState merged = Replayed(Committed("merge.rec"));
  SCOPED_TRACE(::testing::Message() << "untouched: " << untouched << "\nbought: " << bought << "\nmerged: " << merged);

  ASSERT_EQ(DartLevels(untouched), std::vector<int>{1});
  EXPECT_EQ(DartLevels(bought), (std::vector<int>{1, 1}));
  EXPECT_EQ(bought.coins, untouched.coins - untouched.dartPrice);
  EXPECT_GT(bought.dartPrice, untouched.dartPrice) << "the next dart costs more";
  EXPECT_NE(bought.layout, untouched.layout) << "the new dart is saved in the grid";

  EXPECT_EQ(DartLevels(merged), std::vector<int>{2});
  EXPECT_EQ(merged.coins, bought.coins);
  EXPECT_NE(merged.layout, bought.layout);
  for (const PlayState* state : {&untouched, &bought, &merged})
    EXPECT_EQ(state->gameState, static_cast<int>(BrindleSDKSlim::eGameState::Idle)) << "still merging";
}

// The same round with and without the committed drag to the left: halfway the steered dart flies
// well left of the unsteered one, and by the end it has popped balloons the other never reached.
TEST_F(Replay, TheCommittedRoundSteeredLeftFliesLeftAndPopsMore) {
  const fs::path unsteeredFile = Written("unsteered.rec", "3 down 0 270 252\n6 up 0 270 252\n360 end\n");
  const fs::path steeredFile = Committed("steer-left.rec");
  const PlayState unsteeredHalfway = Replayed(unsteeredFile, 150);
  const PlayState steeredHalfway = Replayed(steeredFile, 150);
  const PlayState unsteered = Replayed(unsteeredFile);
  const PlayState steered = Replayed(steeredFile);
  SCOPED_TRACE(::testing::Message() << "halfway unsteered: " << unsteeredHalfway << "\nhalfway steered: "
                                    << steeredHalfway << "\nunsteered: " << unsteered << "\nsteered: " << steered);

  for (const PlayState* state : {&unsteeredHalfway, &steeredHalfway, &unsteered, &steered}) {
    EXPECT_EQ(state->gameState, static_cast<int>(BrindleSDKSlim::eGameState::Playing)) << "in the round";
    ASSERT_FALSE(state->darts.empty());
  }
  EXPECT_LT(steeredHalfway.MeanDartX(), unsteeredHalfway.MeanDartX() - 2.f);
  EXPECT_LT(steeredHalfway.MeanDartX(), 0.f) << "left of the middle";
  EXPECT_GT(steered.popped, unsteered.popped + 5);
  EXPECT_GT(steered.coins, unsteered.coins);
}

// A store with progress in it, then an autoplayed stretch recorded from it: the replay starts
// from that store (not from the replaying machine's) and ends frame for frame where the recording
// did, darts in flight included.
TEST_F(Replay, AReplayEndsInTheStateItsRecordingEndedIn) {
  CommandLineOptions progress = Headless(m_Temp.Path() / "data");
  progress.autoplay = true;
  progress.levels = 1;
  progress.seed = 5;
  int exitCode = -1;
  Run(progress, exitCode);
  ASSERT_EQ(exitCode, 0);

  CommandLineOptions record = progress;
  record.levels = -1;
  record.frames = 700;
  record.record = m_Temp.Path() / "run.rec";
  const PlayState recorded = Run(record, exitCode);
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(recorded.level, 2);
  ASSERT_FALSE(recorded.darts.empty());

  const PlayState replayed = Replayed(record.record);
  EXPECT_EQ(replayed, recorded) << "recorded: " << recorded << "\nreplayed: " << replayed;
}

TEST_F(Replay, ABadRecordingIsRefusedWithItsLine) {
  const fs::path file = m_Temp.Path() / "cut.rec";
  Engine::Testing::WriteFile(file,
                             "popfall-input-recording 1\ngame 0.1.0\nseed 7\nsize 540x960\ndpi 0\nstep 1/60\ndev 0\n"
                             "store {}\n12 down 0 100 200\n");
  CommandLineOptions options = Headless({});
  options.replay = file;
  testing::internal::CaptureStderr();
  int exitCode = -1;
  Run(options, exitCode);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, 2);
  EXPECT_NE(errors.find("cut.rec: line 9: the recording ends without its 'end' line"), std::string::npos) << errors;
}

TEST_F(Replay, TheCommandLineTakesOneOfRecordAndReplayAndNoAutoplayWithAReplay) {
  const fs::path file = m_Temp.Path() / "any.rec";
  Engine::Testing::WriteFile(file, "");
  const std::string path = file.string();
  const struct {
    std::vector<std::string> args;
    bool accepted;
  } cases[] = {
      {{"--record", path}, true},
      {{"--replay", path}, true},
      {{"--replay", path, "--record", path}, false},
      {{"--replay", path, "--autoplay"}, false},
      {{"--replay", (m_Temp.Path() / "missing.rec").string()}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words{"popfall"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    SCOPED_TRACE(words.size() > 2 ? words[1] + " " + words[words.size() - 1] : words[1]);
    int exitCode = -1;
    testing::internal::CaptureStderr();
    const auto options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(options.has_value(), c.accepted);
  }
}

}  // namespace
}  // namespace Popfall
