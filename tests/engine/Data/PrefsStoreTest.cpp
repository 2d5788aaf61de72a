/*
 * Checks a key-value store that keeps its values in memory and writes changes to an SQLite file on
 * commit. Most tests change one store, commit, and open a second one on the same folder, because
 * only a fresh store shows what really reached the file. Others prepare the file first, by
 * damaging it, giving it another schema or taking away write access, and check that the store
 * still starts, what it logs and what happens to the file. The last test kills a writing process
 * again and again and expects exactly one whole commit to be left each time.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/Data/Prefs.h"
#include "engine/Math/Random.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::LogCapture;
using Testing::TempDir;

// The test framework builds a new fixture for each test, so each one starts with its own empty
// folder.
class PrefsStoreTest : public ::testing::Test {
 protected:
  // Must match the file name the store itself picks inside its folder.
  fs::path File() const { return m_Dir.Path() / "prefs.sqlite"; }

  TempDir m_Dir;
};

// Gives "ok" for a sound file, otherwise the first problem found or the reason it could not be
// checked.
std::string IntegrityCheck(const fs::path& i_File) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  // Opened without the create flag, so a missing file is reported instead of being made as an
  // empty, healthy one.
  if (sqlite3_open_v2(i_File.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      // The text belongs to the statement, so it is copied before the statement is finalized.
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  // SQLite can hand out a connection even when opening fails, so it is closed on both paths.
  sqlite3_close(db);
  return result;
}

// Creates the file when it does not exist, which the schema fixtures below depend on.
void ExecSql(const fs::path& i_File, const char* i_Sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(i_File.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, i_Sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(PrefsStoreTest, ValuesAndTheirTypesSurviveReopen) {
  const std::string emojiKey =
      "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xF0\x9F\x8E\xAF";  // Cyrillic word and a dart
  {
    PrefsStore store(m_Dir.Path());
    store.SetInt("coins", 9'000'000'000'000LL);
    store.SetInt("min", LLONG_MIN);
    store.SetFloat("volume", 0.75);
    // A whole number set as a float must come back as a float, although it could be stored as an
    // integer.
    store.SetFloat("whole", 3.0);
    store.SetFloat("far", std::numeric_limits<double>::infinity());
    // Quotes and SQL inside a value are plain text and must come back unchanged.
    store.SetString("name", "Zo\xC3\xAB says \"hi\"; DROP TABLE prefs; --");
    store.SetString(emojiKey, "dart");
    store.SetString("empty", "");
    EXPECT_EQ(store.GetInt("coins"), 9'000'000'000'000LL);  // reads come from memory at once
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(store.FilePath(), File());
  }
  PrefsStore store(m_Dir.Path());
  EXPECT_EQ(store.All().size(), 8u);
  EXPECT_EQ(store.GetInt("coins"), 9'000'000'000'000LL);
  EXPECT_EQ(store.GetInt("min"), LLONG_MIN);
  EXPECT_DOUBLE_EQ(store.GetFloat("volume"), 0.75);
  EXPECT_DOUBLE_EQ(store.GetFloat("whole"), 3.0);
  EXPECT_EQ(store.GetInt("whole", -1), -1);  // a float stays a float
  EXPECT_TRUE(std::isinf(store.GetFloat("far")));
  EXPECT_EQ(store.GetString("name"), "Zo\xC3\xAB says \"hi\"; DROP TABLE prefs; --");
  EXPECT_EQ(store.GetString(emojiKey), "dart");
  EXPECT_TRUE(store.HasKey("empty"));
  // An empty string is a stored value, so the default must not take its place.
  EXPECT_EQ(store.GetString("empty", "default"), "");
}

// Values are not converted: the integer 4 is not readable as 4.0, nor the text "12" as a number.
// The default comes back in both cases.
TEST_F(PrefsStoreTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
  PrefsStore store(m_Dir.Path());
  store.SetInt("level", 4);
  store.SetFloat("speed", 1.5);
  store.SetString("text", "12");
  EXPECT_DOUBLE_EQ(store.GetFloat("level", -1.0), -1.0);
  EXPECT_EQ(store.GetString("level", "d"), "d");
  EXPECT_EQ(store.GetInt("speed", -1), -1);
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetInt("missing", 77), 77);
  EXPECT_EQ(store.GetString("missing", "none"), "none");
  EXPECT_FALSE(store.HasKey("missing"));

  // Setting another type replaces the key, in memory and on disk.
  store.SetString("level", "four");
  EXPECT_EQ(store.GetInt("level", -1), -1);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(PrefsStore(m_Dir.Path()).GetString("level"), "four");
}

TEST_F(PrefsStoreTest, DeletesReachTheFile) {
  {
    PrefsStore store(m_Dir.Path());
    for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("b");
    // Deleting a key that was never set is allowed and must not make the commit fail.
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Commit());
  }
  {
    PrefsStore store(m_Dir.Path());
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    // Delete-all followed by a write in the same frame keeps just the write.
    store.DeleteAll();
    store.SetInt("after", 2);
    EXPECT_EQ(store.All().size(), 1u);
    ASSERT_TRUE(store.Commit());
  }
  PrefsStore store(m_Dir.Path());
  ASSERT_EQ(store.All().size(), 1u);
  EXPECT_EQ(store.GetInt("after"), 2);
}

TEST_F(PrefsStoreTest, ChangesReachTheFileOnlyWhenCommitted) {
  PrefsStore store(m_Dir.Path());
  store.SetInt("score", 10);
  // The second store reads only the file, while the change is still in the first store's memory.
  EXPECT_FALSE(PrefsStore(m_Dir.Path()).HasKey("score"));
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(PrefsStore(m_Dir.Path()).GetInt("score"), 10);

  // A frame without changes writes nothing.
  const auto walSize = fs::file_size(fs::path(File().string() + "-wal"));
  ASSERT_TRUE(store.Commit());
  // SQLite appends a commit to the write-ahead log beside the main file, so an unchanged size
  // shows that nothing was written.
  EXPECT_EQ(fs::file_size(fs::path(File().string() + "-wal")), walSize);
}

// Keys already written stay known between commits; each frame must still write exactly its own
// changes: a rewrite, a delete, a type change, and nothing old coming back.
TEST_F(PrefsStoreTest, RewrittenKeysReachTheFileFrameAfterFrame) {
  PrefsStore store(m_Dir.Path());
  // One step for a store that stays open, with the full content expected in the file after it.
  struct Frame {
    std::function<void()> change;
    std::map<std::string, PrefsStore::Value, std::less<>> expected;
  };
  // The steps build on each other, so their order matters. Coins are deleted in the third and come
  // back in the fifth, where they are set as a float and then as an integer: the last write of a
  // frame wins. The sixth clears everything, so name must not return in the seventh.
  const std::vector<Frame> frames = {
      {[&] {
         store.SetInt("coins", 1);
         store.SetString("name", "a");
       },
       {{"coins", 1LL}, {"name", "a"}}},
      {[&] { store.SetInt("coins", 2); }, {{"coins", 2LL}, {"name", "a"}}},
      {[&] { store.DeleteKey("coins"); }, {{"name", "a"}}},
      {[&] { store.SetString("name", "b"); }, {{"name", "b"}}},
      {[&] {
         store.SetFloat("coins", 2.5);
         store.SetInt("coins", 3);
       },
       {{"coins", 3LL}, {"name", "b"}}},
      {[&] {
         store.DeleteAll();
         store.SetInt("coins", 4);
       },
       {{"coins", 4LL}}},
      {[&] { store.SetInt("coins", 5); }, {{"coins", 5LL}}},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    frames[i].change();
    ASSERT_TRUE(store.Commit());
    // Compares the whole content as read by a fresh store, so a key too many fails as well as one
    // too few.
    EXPECT_EQ(PrefsStore(m_Dir.Path()).All(), frames[i].expected);
  }
}

TEST_F(PrefsStoreTest, NanIsRefusedSoLaterCommitsStillWork) {
  LogCapture log;
  PrefsStore store(m_Dir.Path());
  store.SetFloat("ratio", 0.5);
  // SQLite turns a NaN into NULL when it is bound, so it could not be read back as a number. The
  // refused write leaves the earlier 0.5 in place and logs one line.
  store.SetFloat("ratio", std::nan(""));
  store.SetInt("other", 1);
  EXPECT_DOUBLE_EQ(store.GetFloat("ratio"), 0.5);
  EXPECT_EQ(log.Lines().size(), 1u);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(PrefsStore(m_Dir.Path()).GetInt("other"), 1);
}

TEST_F(PrefsStoreTest, EmptyDirectoryMeansMemoryOnly) {
  // The braces are needed: with parentheses this line would declare a function.
  PrefsStore store{fs::path()};
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  // With no file to write, a commit still counts as done, so callers need no special case.
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(store.FilePath().empty());
}

TEST_F(PrefsStoreTest, OwnerOnlyPermissionsInACreatedDirectory) {
  // With the mask off, nothing but the store itself can narrow the modes of the files it creates.
  const mode_t previousMask = ::umask(0);
  // Neither folder exists yet, so the store has to create both levels.
  const fs::path nested = m_Dir.Path() / "a" / "b";
  {
    PrefsStore store(nested);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Commit());
    // Checked while the store is open, because SQLite normally removes the write-ahead log when
    // the last connection closes.
    for (const char* suffix : {"", "-wal"}) {
      struct stat info {};
      ASSERT_EQ(::stat((nested / "prefs.sqlite").string().append(suffix).c_str(), &info), 0) << suffix;
      EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix;
    }
  }
  ::umask(previousMask);

  // An existing file that others can read is tightened.
  ::chmod((nested / "prefs.sqlite").c_str(), 0644);
  PrefsStore reopened(nested);
  EXPECT_EQ(reopened.GetInt("x"), 1);
  EXPECT_EQ(fs::status(nested / "prefs.sqlite").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// Each fixture leaves something at the store's path that is not a readable store.
struct Unreadable {
  const char* name;
  // A plain function pointer, so a fixture can be a lambda without captures or a named function.
  void (*make)(const fs::path& i_File);
};

// Builds a real store and overwrites part of it. The store is closed first, so that its content is
// in the main file and not in the write-ahead log. 300 values of 300 characters come to 90,000
// bytes, well over the three pages needed.
void MakeDamagedStore(const fs::path& i_File) {
  {
    PrefsStore store(i_File.parent_path());
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'x'));
    ASSERT_TRUE(store.Commit());
  }
  std::string bytes = Testing::ReadFile(i_File);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Overwrites bytes 4196 to 12287, in the second and third pages. The first page, with the file
  // header and the schema, stays whole, so the file still looks like a store until its rows are
  // read.
  for (std::size_t i = 4096 + 100; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 131);
  Testing::WriteFile(i_File, bytes);
}

const Unreadable k_Unreadable[] = {
    {"garbage",
     [](const fs::path& i_File) { Testing::WriteFile(i_File, std::string(5000, '#') + "not a database"); }},
    {"other schema",
     [](const fs::path& i_File) { ExecSql(i_File, "CREATE TABLE scores(id INTEGER, points INTEGER)"); }},
    {"newer schema",
     [](const fs::path& i_File) {
       // The table has the expected name and columns, so only the version number tells this file
       // apart.
       ExecSql(i_File, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=9");
     }},
    {"damaged pages", MakeDamagedStore},
};

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideForAFreshStore) {
  for (const Unreadable& fixture : k_Unreadable) {
    SCOPED_TRACE(fixture.name);
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    fixture.make(file);
    // Taken before the store sees the file, to prove later that the move kept each byte.
    const std::string original = Testing::ReadFile(file);
    {
      LogCapture log;
      PrefsStore store(dir.Path());
      // Stops here on a wrong count, because the next line uses the first entry.
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find("[warning] prefs: "), std::string::npos) << log.Lines()[0];
      EXPECT_TRUE(store.All().empty());
      store.SetInt("fresh", 1);
      ASSERT_TRUE(store.Commit());
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      // A write-ahead log may be moved along with its file, so names containing -wal are left out
      // and one main file remains to be counted.
      if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos)
        aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure does not print the binary content of both files.
    EXPECT_TRUE(Testing::ReadFile(aside[0]) == original) << "the moved file differs from the original";

    LogCapture log;
    PrefsStore reopened(dir.Path());
    // The replacement is a normal store: opening it again gives no warning and moves nothing.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    EXPECT_EQ(IntegrityCheck(file), "ok");
  }
}

// One value of a type the store does not know costs only that key.
TEST_F(PrefsStoreTest, AValueOfNoKnownTypeIsDamagedAloneAndTheOthersAreKept) {
  {
    PrefsStore store(m_Dir.Path());
    store.SetInt("HighScoreLevel", 9);
    store.SetString("DartData", "{}");
    ASSERT_TRUE(store.Commit());
  }
  // The x'..' form is a blob, while the store writes only integers, floats and text.
  ExecSql(File(), "INSERT INTO prefs(key, value) VALUES('Coin', x'00ff')");
  LogCapture log;
  PrefsStore store(m_Dir.Path());
  EXPECT_EQ(store.GetInt("HighScoreLevel"), 9);
  EXPECT_EQ(store.GetString("DartData"), "{}");
  EXPECT_FALSE(store.HasKey("Coin"));
  // The damaged key acts like a missing one, so the caller's default applies.
  EXPECT_EQ(store.GetInt("Coin", 300), 300);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("'Coin'"), std::string::npos) << log.Lines()[0];
  store.SetInt("Coin", 40);  // written again, the key is whole
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(PrefsStore(m_Dir.Path()).GetInt("Coin"), 40);
  // One bad value must not cause the whole file to be moved aside.
  for (const auto& entry : fs::directory_iterator(m_Dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

// A reader (--dump-prefs) neither creates nor changes anything.
TEST_F(PrefsStoreTest, AReadOnlyStoreOnAMissingDirectoryCreatesNothing) {
  const fs::path missing = m_Dir.Path() / "never" / "made";
  // With the default access, opening would create the missing folders.
  const PrefsStore store(missing, PrefsStore::Access::eReadOnly);
  EXPECT_TRUE(store.All().empty());
  EXPECT_FALSE(fs::exists(m_Dir.Path() / "never"));
}

// File modes do not bind root: as root the test body runs in a child process as nobody, with
// the directory given to that user, so the store meets the modes a player would.
void RunBoundByFileModes(const fs::path& i_Dir, const std::function<std::string()>& i_Body) {
  if (::geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(i_Dir))
      ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
    // The walk above covers only what is inside the folder, so the folder itself is handed over
    // separately.
    ASSERT_EQ(::chown(i_Dir.c_str(), 65534, 65534), 0);
  }
  // The groups are dropped first and the user last, because after giving up the root user the
  // process could no longer change its groups. The child leaves at once without running
  // destructors of objects it shares in copy with the parent.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
          std::_Exit(2);
        const std::string failure = i_Body();
        if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
        std::_Exit(failure.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A store the game may read but not write is played from and left exactly as it is.
TEST_F(PrefsStoreTest, AStoreThatCanOnlyBeReadIsPlayedFromAndNeverMovedOrReset) {
  struct Case {
    const char* name;
    fs::perms fileMode;
    fs::perms dirMode;
    bool damaged;
  };
  const fs::perms k_ReadOnlyFile = fs::perms::owner_read;
  const fs::perms k_OpenDir = fs::perms::owner_all;
  // Read and execute let a user list the folder and open files in it, but not create, rename or
  // delete them.
  const fs::perms k_ReadOnlyDir = fs::perms::owner_read | fs::perms::owner_exec;
  const Case cases[] = {
      {"file mode 0400", k_ReadOnlyFile, k_OpenDir, false},
      {"read-only folder", fs::perms::owner_read | fs::perms::owner_write, k_ReadOnlyDir, false},
      {"damaged, in a read-only folder", k_ReadOnlyFile, k_ReadOnlyDir, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    if (c.damaged) {
      MakeDamagedStore(file);
    } else {
      PrefsStore store(dir.Path());
      store.SetInt("HighScoreLevel", 12);
      store.SetString("DartData", "layout");
      ASSERT_TRUE(store.Commit());
    }
    // Read while the modes still allow it and after the store above has closed, so it is the
    // complete file.
    const std::string original = Testing::ReadFile(file);
    fs::permissions(file, c.fileMode);
    fs::permissions(dir.Path(), c.dirMode);
    RunBoundByFileModes(dir.Path(), [&]() -> std::string {
      LogCapture log;
      PrefsStore store(dir.Path());
      const auto lines = log.Lines();
      // Failures are returned as text rather than asserted, because this body runs in the child
      // process.
      if (lines.size() != 1) return "expected one log line, got " + std::to_string(lines.size());
      if (lines[0].find("moved it to") != std::string::npos) return "claims a move: " + lines[0];
      if (lines[0].find("will not be saved") == std::string::npos) return "does not say so: " + lines[0];
      // A damaged file has no values to expect, so for that case only the log line, the commit and
      // the untouched file are checked.
      if (!c.damaged && store.GetInt("HighScoreLevel") != 12) return "progress lost";
      if (!c.damaged && store.GetString("DartData") != "layout") return "layout lost";
      store.SetInt("HighScoreLevel", 13);
      // The commit reports success although nothing can be saved: the new score holds for this
      // session only, as the log line has announced.
      if (!store.Commit()) return "a commit of a read-only store fails";
      if (store.GetInt("HighScoreLevel") != 13) return "the change did not stay in memory";
      return "";
    });
    // Write access has to come back, or the temporary folder could not be emptied when it goes out
    // of scope.
    fs::permissions(dir.Path(), k_OpenDir);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Testing::ReadFile(file) == original) << "the store file changed";
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

// Nothing to read and nowhere to write: the line says so, and claims no move.
TEST_F(PrefsStoreTest, AReadOnlyFolderWithoutAStoreKeepsPreferencesInMemory) {
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  RunBoundByFileModes(dir.Path(), [&]() -> std::string {
    LogCapture log;
    PrefsStore store(dir.Path());
    const auto lines = log.Lines();
    if (lines.size() != 1) return "expected one log line, got " + std::to_string(lines.size());
    // There was no file, so the line must speak of failing to create one and not of moving one.
    if (lines[0].find("cannot create") == std::string::npos || lines[0].find("moved") != std::string::npos)
      return "says something else: " + lines[0];
    store.SetInt("a", 1);
    return store.Commit() && store.GetInt("a") == 1 ? "" : "memory-only store lost its value";
  });
  fs::permissions(dir.Path(), fs::perms::owner_all);
  // Not even an empty store or a leftover of the attempt may remain.
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// The child writes one frame per commit: a counter and several keys that all carry it, and
// reports each frame on the pipe once its commit returned.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& i_Dir, int i_Pipe, long long i_FirstFrame) {
  PrefsStore store(i_Dir);
  for (long long frame = i_FirstFrame;; ++frame) {
    store.SetInt("frame", frame);
    store.SetFloat("half", static_cast<double>(frame) + 0.5);
    // Values run from 1500 to 2179 characters plus the frame number, about 15,000 bytes a frame,
    // so a commit spans several pages and a kill can land inside it. Letter and number both follow
    // the frame: 27 gives 'b' repeated and then "27".
    for (int k = 0; k < 8; ++k) {
      store.SetString(
          "key" + std::to_string(k),
          std::string(1500 + 97 * k, static_cast<char>('a' + frame % 26)) + std::to_string(frame));
    }
    // Every third frame deletes the key and the others set it again, so deletions are part of the
    // test too.
    if (frame % 3 == 0) {
      store.DeleteKey("odd");
    } else {
      store.SetInt("odd", frame);
    }
    if (!store.Commit()) ::_exit(3);
    // Sent only after the commit has returned, so each frame the parent reads about must be in the
    // file.
    if (::write(i_Pipe, &frame, sizeof frame) != sizeof frame) ::_exit(4);
  }
}

// Rebuilds from the frame number what the writer stored, with the same formulas, so the two
// functions must change together. A mix of two frames fails at some key.
void ExpectOneWholeFrame(const PrefsStore& i_Store, long long i_Frame) {
  EXPECT_DOUBLE_EQ(i_Store.GetFloat("half"), static_cast<double>(i_Frame) + 0.5);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(i_Store.GetString("key" + std::to_string(k)),
              std::string(1500 + 97 * k, static_cast<char>('a' + i_Frame % 26)) + std::to_string(i_Frame))
        << k;
  }
  EXPECT_EQ(i_Store.HasKey("odd"), i_Frame % 3 != 0);
  if (i_Frame % 3 != 0) {
    EXPECT_EQ(i_Store.GetInt("odd"), i_Frame);
  }
}

TEST_F(PrefsStoreTest, KilledWriterLeavesItsLastCommittedFrame) {
  // The fixed seed repeats the chosen delays, but where exactly the kill lands still depends on
  // the scheduler.
  Random delays(2024);
  long long nextFrame = 1;
  // All rounds use the same folder, so the store has to survive one kill after another.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // Never comes back, so the child cannot run on into the parent's part of the loop.
      WriteFramesUntilKilled(m_Dir.Path(), fds[1], nextFrame);
    }
    ::close(fds[1]);

    // Let it commit a while, then kill it at an arbitrary point of a write.
    long long reported = 0;
    const int framesBeforeKill = delays.Range(5, 40);
    // Each read blocks until a frame is reported, so the child is known to be committing before
    // the clock for the kill starts.
    for (int i = 0; i < framesBeforeKill; ++i)
      ASSERT_EQ(::read(fds[0], &reported, sizeof reported), sizeof reported);
    std::this_thread::sleep_for(std::chrono::microseconds(delays.Range(0, 3000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died from the signal. An exit of its own means a commit or a report
    // failed.
    EXPECT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    // Collects reports still waiting in the pipe, so that the last one counts. The loop ends
    // because the parent has closed its own write end and the child is dead: with a write end
    // still open the read would wait for ever.
    for (long long frame = 0; ::read(fds[0], &frame, sizeof frame) == sizeof frame;) reported = frame;
    ::close(fds[0]);

    ASSERT_EQ(IntegrityCheck(File()), "ok");
    LogCapture log;
    PrefsStore store(m_Dir.Path());
    // A killed writer is nothing unusual for the store: it must open without a warning.
    EXPECT_TRUE(log.Lines().empty());
    const long long frame = store.GetInt("frame", -1);
    // The frame after the last report may have committed just before the kill.
    EXPECT_GE(frame, reported);
    // At most one commit can be ahead of its report: after a last report of 17, the file holds
    // frame 17 or 18.
    EXPECT_LE(frame, reported + 1);
    ExpectOneWholeFrame(store, frame);
    // Continues from the frame found in the file, not from the last report, so frame numbers keep
    // rising from round to round.
    nextFrame = frame + 1;
  }
}

}  // namespace
}  // namespace Engine
