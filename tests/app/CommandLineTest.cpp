/*
 * Checks the command line parser by itself: each option's value, the defaults and the exit code
 * for bad input. Argv builds the argument array that main would receive, and its count and
 * pointers are handed to ParseCommandLine together with a code variable. That code starts at -1 in
 * each test, so a 0 or 2 found afterwards was written by the parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Popfall {
namespace {

// Owns the strings and points into them, as main's argv does. A copy would still point into the
// original's strings, so pass the members on and do not copy the struct.
struct Argv {
  explicit Argv(std::vector<std::string> i_Args) : args(std::move(i_Args)) {
    // The program name goes in before any pointer is taken, since inserting moves the strings.
    args.insert(args.begin(), "popfall");
    for (auto& a : args) pointers.push_back(a.data());
  }
  int Count() { return static_cast<int>(pointers.size()); }
  std::vector<std::string> args;
  std::vector<char*> pointers;
};

TEST(CommandLine, ReadsEveryOption) {
  Argv argv({"--headless", "--autoplay", "--levels", "3", "--frames", "600", "--seed", "7", "--data-dir", "d",
             "--cache-dir", "c", "--screenshot", "s.png", "--size", "720x1280", "--dev", "--log-level", "off", "--offline"});
  int code = -1;
  const auto options = ParseCommandLine(argv.Count(), argv.pointers.data(), code);
  ASSERT_TRUE(options);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(options->offline);
  EXPECT_TRUE(options->headless);
  EXPECT_TRUE(options->autoplay);
  EXPECT_TRUE(options->dev);
  EXPECT_EQ(options->levels, 3);
  EXPECT_EQ(options->frames, 600);
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->cacheDir, "c");
  EXPECT_EQ(options->screenshot, "s.png");
  EXPECT_EQ(options->size, Engine::Vector2Int(720, 1280));
  EXPECT_EQ(options->logLevel, "off");
}

TEST(CommandLine, DefaultsPutDataUnderXdgDataHome) {
  Argv argv({});
  int code = -1;
  const auto options = ParseCommandLine(argv.Count(), argv.pointers.data(), code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->size, Engine::Vector2Int(540, 960));
  EXPECT_EQ(options->dataDir.filename(), "popfall");
  EXPECT_EQ(options->cacheDir.filename(), "popfall");
  // Both folders end in the same name but have to be different places.
  EXPECT_NE(options->cacheDir, options->dataDir);

  Argv withData({"--data-dir", "d"});
  const auto chosen = ParseCommandLine(withData.Count(), withData.pointers.data(), code);
  ASSERT_TRUE(chosen);
  // Choosing a data folder alone moves the cache along with it, into "d/cache".
  EXPECT_EQ(chosen->cacheDir, std::filesystem::path("d") / "cache");
}

TEST(CommandLine, BadArgumentsExitWithTwo) {
  // Unknown names, malformed values, well-formed values out of range such as "10x10" and 0 frames,
  // and a stray word all end the same way.
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"}, {"--frames", "ten"}, {"--frames", "0"},       {"--levels", "-1"},
      {"--size", "540"},    {"--size", "10x10"}, {"--log-level", "loud"}, {"stray"},
  };
  for (const auto& args : cases) {
    Argv argv(args);
    int code = -1;
    EXPECT_FALSE(ParseCommandLine(argv.Count(), argv.pointers.data(), code)) << args[0];
    EXPECT_EQ(code, 2) << args[0];
  }
}

}  // namespace
}  // namespace Popfall
