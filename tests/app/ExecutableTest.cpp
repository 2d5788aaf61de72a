// Runs the built popfall executable the way a player or CI does.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Data/Json.h"
#include "tests/support/TempDir.h"

namespace {

// An exit code of -1 means there was no normal exit: the command could not be started, or a signal
// ended it.
struct Result {
  int exitCode = -1;
  std::string out;
};

// stdout only, or stdout and stderr together; i_Prefix goes before the executable (a user switch).
Result RunPopfall(const std::string& i_Args, bool i_WithStderr = false, const std::string& i_Prefix = "",
                  const std::string& i_Binary = POPFALL_BINARY_DIR "/popfall") {
  // The dummy video driver lets the game run without a display. The prefix stands between that
  // variable and the executable, so it can be a further variable assignment or a wrapper command
  // such as setpriv.
  const std::string command = std::string("SDL_VIDEODRIVER=dummy ") + i_Prefix + i_Binary + " " + i_Args +
                              (i_WithStderr ? " 2>&1" : " 2>/dev/null");
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  // Output is gathered in pieces of up to 4095 characters, so a longer line is simply joined from
  // several reads.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
  // Called after the output has been read to its end, and returns the shell's wait status, from
  // which the exit code is taken.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// 36 lowercase hexadecimal characters in 8-4-4-4-12 groups.
bool IsLowercaseGuid(const std::string& i_Text) {
  if (i_Text.size() != 36) return false;
  for (std::size_t i = 0; i < i_Text.size(); ++i) {
    const char c = i_Text[i];
    // The dashes follow from the group lengths: 8, then 8 + 1 + 4 = 13, then 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The search resumes one character after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa".
std::size_t Occurrences(const std::string& i_Text, const std::string& i_Part) {
  std::size_t count = 0;
  for (std::size_t at = i_Text.find(i_Part); at != std::string::npos; at = i_Text.find(i_Part, at + 1))
    ++count;
  return count;
}

class Executable : public ::testing::Test {
 protected:
  // A scratch copy of the shipped assets, for tests that break one file of it.
  std::filesystem::path CopyAssets() {
    // An earlier copy is deleted first, so each call hands back a complete set, whatever the
    // previous case broke.
    const auto assets = m_Dir / "assets";
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    std::filesystem::copy(POPFALL_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    return assets;
  }
  // Reads the stored progress through the game's own dump option. Only stdout is taken, so log
  // lines on stderr cannot spoil the JSON; text that does not parse gives an empty value and the
  // checks on it fail.
  Engine::Json DumpPrefs() {
    const Result dump = RunPopfall("--dump-prefs --data-dir " + m_Dir.string());
    EXPECT_EQ(dump.exitCode, 0);
    return Engine::ParseJson(dump.out).value_or(Engine::Json());
  }
  Engine::Testing::TempDir m_Temp;
  // Derived from m_Temp, which therefore has to be declared first. The folder itself is not
  // created here, and one test depends on its absence.
  std::filesystem::path m_Dir = m_Temp.Path() / "data";  // made by the game itself
};

TEST_F(Executable, HeadlessFramesExitZeroAndBadOptionsExitTwo) {
  EXPECT_EQ(RunPopfall("--headless --frames 60 --data-dir " + m_Dir.string()).exitCode, 0);
  EXPECT_EQ(RunPopfall("--no-such-option").exitCode, 2);
}

// Warnings are for things that are wrong: the shipped game starts without one.
TEST_F(Executable, AShippedStartPrintsNothing) {
  // stderr is included, so a single warning would already make the output differ from empty.
  const Result run = RunPopfall("--headless --frames 120 --data-dir " + m_Dir.string(), true);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(Executable, LaunchesAreCountedUnderOneInstallationId) {
  ASSERT_EQ(RunPopfall("--headless --frames 5 --data-dir " + m_Dir.string()).exitCode, 0);
  const Engine::Json first = DumpPrefs();
  EXPECT_EQ(first.value("GameLaunchCount", 0), 1);
  const std::string id = first.value("InstallationID", "");
  EXPECT_TRUE(IsLowercaseGuid(id)) << id;

  ASSERT_EQ(RunPopfall("--headless --frames 5 --data-dir " + m_Dir.string()).exitCode, 0);
  const Engine::Json second = DumpPrefs();
  // DumpPrefs ran the executable between the two launches, and the count still goes from 1 to 2:
  // dumping is not counted as a launch.
  EXPECT_EQ(second.value("GameLaunchCount", 0), 2);
  EXPECT_EQ(second.value("InstallationID", ""), id);
}

TEST_F(Executable, AutoplayWinsThreeLevelsTheSameWayEachRun) {
  const std::string args = "--headless --autoplay --levels 3 --seed 1 --data-dir ";
  const Result first = RunPopfall(args + m_Dir.string());
  ASSERT_EQ(first.exitCode, 0);
  const Engine::Json prefs = DumpPrefs();
  // Play starts at level 1 and each win moves it on by one, so three wins leave 4.
  EXPECT_EQ(prefs.value("HighScoreLevel", 0), 4);
  // The value is itself JSON stored as a string, so it is parsed a second time.
  EXPECT_TRUE(Engine::ParseJson(prefs.value("DartData", "")).has_value());

  // Removes the progress of the first run; otherwise the second would start at level 4 and could
  // not print the same lines.
  std::filesystem::remove_all(m_Dir);
  const Result second = RunPopfall(args + m_Dir.string());
  EXPECT_EQ(second.out, first.out);
  int lines = 0;
  for (std::size_t at = 0; (at = first.out.find("completed rounds=", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 3) << first.out;
  // rfind with position 0 looks only at the start of the text, so this is a "starts with" test.
  EXPECT_EQ(first.out.rfind("level 1 completed rounds=", 0), 0u) << first.out;
}

// A player who quits mid-round (the app killed) comes back to the same level and can finish it,
// keeping the coins already earned.
TEST_F(Executable, AGameQuitMidRoundResumesAndFinishesItsLevel) {
  // Two different quitting points, each on a fresh data folder.
  for (const int frames : {400, 700}) {
    std::filesystem::remove_all(m_Dir);
    const std::string data = " --seed 1 --data-dir " + m_Dir.string();
    ASSERT_EQ(RunPopfall("--headless --autoplay --frames " + std::to_string(frames) + data).exitCode, 0);
    const int coinsAtQuit = DumpPrefs().value("Coin", -1);
    // Without a coin earned by then, the comparison at the end would prove nothing. The default of
    // -1 also makes a missing entry fail here.
    ASSERT_GT(coinsAtQuit, 0) << "quit at frame " << frames << " before any coin was earned";

    // The same data folder is used without a frame limit; the run ends once one level is won. The
    // line must name level 1, which shows the interrupted level was taken up again.
    const Result resumed = RunPopfall("--headless --autoplay --levels 1" + data);
    EXPECT_EQ(resumed.exitCode, 0);
    EXPECT_EQ(resumed.out.rfind("level 1 completed rounds=", 0), 0u) << frames << ": " << resumed.out;
    EXPECT_GE(DumpPrefs().value("Coin", -1), coinsAtQuit) << frames;
  }
}

// A broken shipped file stops the game with a message naming the file and the field.
TEST_F(Executable, ABrokenAssetNamesTheFileAndFieldAndExitsOne) {
  // Both texts are valid JSON with a value of the wrong type, a word for a number and a number for
  // a name, so the message has to come from checking the field and not from parsing the file.
  const struct {
    const char* file;
    const char* text;
    const char* field;
  } cases[] = {
      {"config/GameConfig.json", "{\"GamePlay\": {\"StartMoney\": \"lots\"}}", "StartMoney"},
      {"levels/level_01.json", "{\"Name\": 7}", "Name"},
  };
  for (const auto& broken : cases) {
    // A fresh copy for each case, so just one file is broken at a time.
    const auto assets = CopyAssets();
    FILE* f = std::fopen((assets / broken.file).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(broken.text, f);
    std::fclose(f);
    // The data folder lies beside the copied assets inside m_Dir, so the two do not mix.
    const Result run = RunPopfall(
        "--headless --frames 5 --assets " + assets.string() + " --data-dir " + (m_Dir / "data").string(),
        true);
    EXPECT_EQ(run.exitCode, 1) << broken.file;
    EXPECT_NE(run.out.find(std::filesystem::path(broken.file).filename().string()), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(broken.field), std::string::npos) << run.out;
  }
}

TEST_F(Executable, VersionPrintsTheProjectVersion) {
  const Result run = RunPopfall("--version");
  EXPECT_EQ(run.exitCode, 0);
  // The version is joined on at compile time as a string literal, and the whole output must match,
  // line end included.
  EXPECT_EQ(run.out, "popfall " POPFALL_VERSION "\n");
}

// The log level holds for the whole run: warnings and errors show by default, "off" silences them.
TEST_F(Executable, AScreenshotThatCannotBeWrittenExitsOneWithAMessageUnlessTheLogIsOff) {
  // The folder in this path does not exist, so writing the picture has to fail after the frames
  // have run.
  const std::string args = "--headless --frames 3 --screenshot " +
                           (m_Dir / "no-such-folder" / "shot.png").string() + " --data-dir " + m_Dir.string();
  const Result run = RunPopfall(args, true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("[error]"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("shot.png"), std::string::npos) << run.out;
  // Silencing the log removes the message but must leave the exit code as it was.
  const Result quiet = RunPopfall(args + " --log-level off", true);
  EXPECT_EQ(quiet.exitCode, 1);
  EXPECT_EQ(quiet.out, "");
}

// Without what it needs the game does not start an empty game: it names what is missing.
TEST_F(Executable, MissingAssetsOrNoLevelToPlayExitOneNamingWhatIsMissing) {
  const auto assets = CopyAssets();
  // Reads the copied assets as they are at the moment of each call, so the steps below change the
  // folder and simply run again.
  const auto run = [&] {
    return RunPopfall(
        "--headless --frames 5 --assets " + assets.string() + " --data-dir " + (m_Dir / "d").string(), true);
  };
  const struct {
    const char* removed;
    const char* named;
  } cases[] = {{"config/GameConfig.json", "config/GameConfig.json"},
               {"audio/pop_2.wav", "audio/pop_2.wav"},
               {"art/chest/chest_closed.svg", "art/chest/chest_closed.svg"},
               {"required.txt", "required.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    ASSERT_TRUE(std::filesystem::exists(assets / c.removed));
    // The file is moved aside and put back after the run, so each case lacks exactly one file.
    std::filesystem::rename(assets / c.removed, m_Dir / "aside");
    const Result missing = run();
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.out.find(c.named), std::string::npos) << missing.out;
    std::filesystem::rename(m_Dir / "aside", assets / c.removed);
  }
  // With everything back in place the same command succeeds, which shows that the failures above
  // came from the missing files.
  EXPECT_EQ(run().exitCode, 0);

  Engine::Json config =
      Engine::ParseJson(Engine::Testing::ReadFile(assets / "config/GameConfig.json")).value();
  // The file stays valid and present; only its list of levels is emptied, and the message has to
  // name that list.
  config["Levels"]["Levels"] = Engine::Json::array();
  Engine::Testing::WriteFile(assets / "config/GameConfig.json", config.dump());
  const Result noLevels = run();
  EXPECT_EQ(noLevels.exitCode, 1);
  EXPECT_NE(noLevels.out.find("Levels.Levels"), std::string::npos) << noLevels.out;

  std::filesystem::create_directories(m_Dir / "empty");
  const Result empty = RunPopfall("--headless --levels 1 --assets " + (m_Dir / "empty").string(), true);
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.out.find("is not an assets folder"), std::string::npos) << empty.out;
}

TEST_F(Executable, ArtOrAFontThatCannotBeUsedIsNamedOnceAndPlayGoesOn) {
  const auto assets = CopyAssets();
  // The file is present but unreadable as an image. That is a lesser fault than a missing one: the
  // game goes on without it.
  Engine::Testing::WriteFile(assets / "art/dart/dart_1.svg", "not an image");
  const std::string args = "--headless --frames 120 --assets " + assets.string() + " --data-dir " +
                           (m_Dir / "d").string() + " --screenshot " + (m_Dir / "shot.png").string();
  // The prefix sets a variable for this command, naming a font file that does not exist; the
  // trailing space separates it from the executable.
  const Result run = RunPopfall(args, true, "POPFALL_FONT=" + (m_Dir / "no-font.ttf").string() + " ");
  EXPECT_EQ(run.exitCode, 0);
  // Exactly one mention in 120 frames: the failure must not be reported again on later frames.
  EXPECT_EQ(Occurrences(run.out, "dart_1.svg"), 1u) << run.out;
  EXPECT_EQ(Occurrences(run.out, "no-font.ttf"), 1u) << run.out;
}

TEST_F(Executable, DumpPrefsOfAMissingDirectoryCreatesNothing) {
  const Result dump = RunPopfall("--dump-prefs --data-dir " + m_Dir.string());
  EXPECT_EQ(dump.exitCode, 0);
  // An absent store reads as an empty object, and the check below confirms that looking did not
  // create the folder.
  EXPECT_EQ(dump.out, "{}\n");
  EXPECT_FALSE(std::filesystem::exists(m_Dir));
}

// A store the player may read but not write: play goes on from its progress, one line says it
// will not be saved, and the file stays exactly as it was. Root ignores file modes, so as root the
// game runs as nobody, on a data directory given to that user.
TEST_F(Executable, AReadOnlyStoreIsPlayedFromAndLeftAsItIs) {
  ASSERT_EQ(RunPopfall("--headless --autoplay --levels 1 --seed 1 --data-dir " + m_Dir.string()).exitCode, 0);
  const Engine::Json before = DumpPrefs();
  // One win from level 1 leaves 2, so there is real progress to play from.
  ASSERT_EQ(before.value("HighScoreLevel", 0), 2);
  const auto file = m_Dir / "prefs.sqlite";
  // The raw bytes are kept as well as the parsed values, since a rewrite could change the file and
  // leave the values equal.
  const std::string bytes = Engine::Testing::ReadFile(file);
  // These defaults serve an ordinary user. When the tests run as root, the block below replaces
  // all three.
  std::string asUser;
  std::string binary = POPFALL_BINARY_DIR "/popfall";
  std::string assetsOption;
  if (::geteuid() == 0) {
    ::chmod(m_Temp.Path().c_str(), 0755);
    // 65534 is the number usually given to the user nobody. lchown changes a symbolic link itself,
    // not what it points to.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir))
      ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
    // The recursive walk yields the contents but not the folder itself, so that is handed over
    // separately.
    ASSERT_EQ(::chown(m_Dir.c_str(), 65534, 65534), 0);
    // Takes on the user and group and drops the extra groups, so no permission of root's groups
    // remains.
    asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // The build may sit in a folder only root can enter: nobody runs copies of the game and its
    // assets from the temporary folder.
    const auto copy = m_Temp.Path() / "game";
    std::filesystem::create_directories(copy);
    std::filesystem::copy_file(POPFALL_BINARY_DIR "/popfall", copy / "popfall");
    std::filesystem::copy(POPFALL_SOURCE_DIR "/assets", copy / "assets", std::filesystem::copy_options::recursive);
    binary = (copy / "popfall").string();
    assetsOption = " --assets " + (copy / "assets").string();
  }
  // Only the file is read-only. Its folder stays writable, so the game could still rename or
  // replace the store; the checks below make sure it does neither.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const Result run =
      RunPopfall("--headless --frames 30 --data-dir " + m_Dir.string() + assetsOption, true, asUser, binary);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Occurrences(run.out, "will not be saved"), 1u) << run.out;
  // The store is good, only not writable, so it must not be set aside under another name.
  EXPECT_EQ(run.out.find("moved it to"), std::string::npos) << run.out;
  // Write permission comes back before the store is read again through the game.
  std::filesystem::permissions(file,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Compared before DumpPrefs opens the store, so a change can only come from the read-only run. A
  // plain truth check keeps a failure from printing the binary contents.
  EXPECT_TRUE(Engine::Testing::ReadFile(file) == bytes) << "the store changed";
  EXPECT_EQ(DumpPrefs(), before);
}

}  // namespace
