/*
 * Answers preference reads from a map in memory and mirrors changes to a SQLite file in batches.
 * Opening checks the file and loads its rows into the map; a file opened read-only is closed again
 * straight after that. Each set or delete changes the map at once and marks its key as due in a
 * second map, which Commit writes out in one transaction. The marks are cleared only after that
 * transaction succeeds, so a failed one is repeated in full by the next Commit. Functions that
 * open or check the file return an empty string for success and otherwise the reason, which ends
 * up in the log.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Data/Prefs.h"
#include "engine/Data/internal/SqliteHeap.h"

namespace Engine {

// Owns a prepared statement; named outside the file's anonymous namespace because the store's
// Impl holds two.
struct PrefsStatementDeleter {
  void operator()(sqlite3_stmt* i_Statement) const { sqlite3_finalize(i_Statement); }
};
using PrefsStatement = std::unique_ptr<sqlite3_stmt, PrefsStatementDeleter>;

namespace {

constexpr const char* k_FileName = "prefs.sqlite";
// CreateSchema writes this to user_version and CheckVersion demands it back. Raising it without
// adding a conversion step makes a writable store of the older version count as unreadable, so
// Open moves it aside and starts empty.
constexpr int k_SchemaVersion = 1;
using Statement = PrefsStatement;

// Null means the SQL did not compile; the reason stays on the connection for sqlite3_errmsg until
// the next SQLite call replaces it.
Statement Prepare(sqlite3* i_Db, const char* i_Sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(i_Db, i_Sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
  return Statement(statement);
}

bool Exec(sqlite3* i_Db, const char* i_Sql) {
  return sqlite3_exec(i_Db, i_Sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The single text cell a pragma answers with, or nullopt when it fails.
std::optional<std::string> PragmaText(sqlite3* i_Db, const char* i_Sql) {
  Statement statement = Prepare(i_Db, i_Sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  // A NULL cell comes back as a null pointer, from which a std::string must not be built.
  return std::string(text != nullptr ? text : "");
}

// The check lists every fault on a line of its own under a "*** in database" heading; the
// first fault says enough for the single log line.
std::string FirstFault(const std::string& i_Check) {
  // For "*** in database main ***\nPage 3 is never used\nPage 4 is never used" the heading's
  // newline is at 24, so start becomes 25 and the result is "Page 3 is never used". If no newline
  // follows the fault, find gives npos and substr takes the rest of the text.
  std::size_t start = 0;
  while (i_Check.compare(start, 3, "***") == 0 && i_Check.find('\n', start) != std::string::npos) {
    start = i_Check.find('\n', start) + 1;
  }
  return i_Check.substr(start, i_Check.find('\n', start) - start);
}

// UTC, so a change of time zone does not disturb the order of the names. The result is 15
// characters long, which fits the buffer.
std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// Appends to the whole name instead of replacing the extension, since SQLite names its side files
// that way: "prefs.sqlite" has "prefs.sqlite-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& i_Path, const std::string& i_Suffix) {
  return std::filesystem::path(i_Path.string() + i_Suffix);
}

struct MoveResult {
  bool moved = false;
  std::filesystem::path target;
  std::string why;  // when not moved
};

// Renames the store (and the journal files that belong to it) out of the way.
MoveResult MoveAside(const std::filesystem::path& i_File) {
  std::error_code ec;
  std::filesystem::path target = WithSuffix(i_File, ".corrupt-" + Timestamp());
  // rename would silently replace an existing target, so a second move within the same second gets
  // "-2" after the timestamp, the next "-3".
  for (int n = 2; std::filesystem::exists(target, ec); ++n) {
    target = WithSuffix(i_File, ".corrupt-" + Timestamp() + "-" + std::to_string(n));
  }
  std::filesystem::rename(i_File, target, ec);
  if (ec) return {false, {}, ec.message()};
  // A journal left behind under the old name would be taken for the fresh store's own, and the
  // moved store would lose commits that are still only in its WAL. The names follow the target so
  // that SQLite can still match them up. Errors here are ignored, since the main file has already
  // moved.
  for (const char* sidecar : {"-wal", "-journal"}) {
    if (std::filesystem::exists(WithSuffix(i_File, sidecar), ec)) {
      std::filesystem::rename(WithSuffix(i_File, sidecar), WithSuffix(target, sidecar), ec);
    }
  }
  // The shared-memory file is only an index into the WAL, which SQLite rebuilds when needed.
  std::filesystem::remove(WithSuffix(i_File, "-shm"), ec);
  return {true, target, ""};
}

// True when the store file exists and this process may read it but not change it or its folder.
bool MayOnlyRead(const std::filesystem::path& i_File) {
  struct stat info {};
  // A missing file is not read-only: false sends Open on to create it.
  if (::stat(i_File.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // Opening for writing asks the system itself, which also covers read-only mounts that mode bits
  // do not show. Without O_CREAT the probe leaves nothing behind.
  const int fd = ::open(i_File.c_str(), O_RDWR | O_CLOEXEC);
  // Only refusals of permission count; another error, such as too many open files, goes on to the
  // normal open, which reports it. A file that may not even be read also gives true here, and
  // OpenReadOnly then logs it.
  if (fd < 0) return errno == EACCES || errno == EPERM || errno == EROFS;
  ::close(fd);
  // SQLite creates its WAL and shared-memory files beside the store, so a writable file in a
  // locked folder is still unusable for writing. AT_EACCESS tests the effective user, as open
  // does.
  return ::faccessat(AT_FDCWD, i_File.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

// A file: URI for SQLite; everything but unreserved characters and '/' is percent-encoded.
std::string FileUri(const std::filesystem::path& i_File, bool i_Immutable) {
  // "/a b/prefs.sqlite" becomes "file:/a%20b/prefs.sqlite?mode=ro". Left bare, a '?' or '#' in a
  // folder name would end the path early.
  std::string uri = "file:";
  // The byte is unsigned because isalnum is undefined for negative values, and a negative one
  // would print as more than two hex digits.
  for (const unsigned char c : i_File.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + (i_Immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// Creates the file owner-only before SQLite sees it, and tightens an existing one.
std::string PrepareFile(const std::filesystem::path& i_File) {
  // The new file is empty, which SQLite accepts as an empty database and CheckVersion reports as
  // fresh. The mode given here applies only on creation, hence the fchmod for a file that already
  // exists.
  const int fd = ::open(i_File.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::error_code(errno, std::generic_category()).message();
  ::fchmod(fd, 0600);
  ::close(fd);
  return "";
}

}  // namespace

struct PrefsStore::Impl {
  std::filesystem::path file;  // empty while memory-only
  // Null while memory-only and also after a read-only load; Commit then has nowhere to write and
  // just drops the marks.
  sqlite3* db = nullptr;
  Statement upsert;
  Statement remove;
  // The transaction's own statements, prepared once: sqlite3_exec would compile them, and
  // allocate, on every commit.
  Statement begin;
  Statement commit;
  Statement rollback;
  Statement clear;
  std::map<std::string, Value, std::less<>> values;
  // Every key written since the last full clear; the due ones wait for the next commit. Kept
  // after a commit, so a key written every frame costs no map node and no key copy.
  struct Change {
    // A deletion has to be kept as an entry, because the row is still on disk until the next
    // commit.
    std::optional<Value> value;  // nullopt: deleted
    bool due = false;
  };
  std::map<std::string, Change, std::less<>> pending;
  // Equals the number of entries in pending with due set, so an idle frame's Commit tests one
  // number instead of walking the map.
  std::size_t dueCount = 0;
  // Set by DeleteAll: the table is emptied before the due keys are written.
  bool clearAll = false;
  bool writeFailing = false;
  bool readOnly = false;

  ~Impl() { Close(); }

  // Statements go first, because sqlite3_close refuses to close a connection that still has
  // unfinalized ones. The destructor calls this for the same reason: the members' own destructors
  // would run only after its body. Calling it twice does no harm.
  void Close() {
    upsert.reset();
    remove.reset();
    begin.reset();
    commit.reset();
    rollback.reset();
    clear.reset();
    if (db != nullptr) sqlite3_close(db);
    db = nullptr;
  }

  void Open(const std::filesystem::path& i_DataDir, Access i_Access);
  void OpenReadOnly(const std::filesystem::path& i_File, bool i_Announce);
  std::string TryOpen(const std::filesystem::path& i_File);
  std::string TryOpenReadOnly(const std::filesystem::path& i_File, bool i_Immutable);
  std::string CheckVersion(bool& o_Fresh);
  std::string CreateSchema();
  std::string Load(const std::filesystem::path& i_File);
  bool WritePending();
  bool WriteTransaction();
  void Set(std::string_view i_Key, Value i_Value) {
    // std::less<> lets the map compare against a string_view directly, so a std::string is built
    // only for a new key.
    const auto it = values.find(i_Key);
    if (it == values.end())
      values.emplace(std::string(i_Key), i_Value);
    else
      it->second = i_Value;
    // The key is marked even when the new value equals the old one, so it is written again.
    MarkDue(i_Key, std::move(i_Value));
  }
  void MarkDue(std::string_view i_Key, std::optional<Value> i_Value) {
    auto it = pending.find(i_Key);
    if (it == pending.end()) it = pending.emplace(std::string(i_Key), Change{}).first;
    it->second.value = std::move(i_Value);
    // Counts only the change from not due to due. A key set three times in a frame counts once and
    // is written once, with its last value.
    if (!it->second.due) ++dueCount;
    it->second.due = true;
  }
  void ClearDue() {
    // Entries stay in the map with their old values; due alone decides what a commit writes.
    for (auto& [key, change] : pending) change.due = false;
    dueCount = 0;
    clearAll = false;
  }
};

void PrefsStore::Impl::Open(const std::filesystem::path& i_DataDir, Access i_Access) {
  if (i_DataDir.empty()) return;
  const auto path = i_DataDir / k_FileName;
  if (i_Access == Access::eReadOnly || MayOnlyRead(path)) {
    OpenReadOnly(path, i_Access == Access::eReadWrite);
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(i_DataDir, ec);
  if (ec) {
    Log::Warn("prefs: cannot create {} ({}); preferences stay in memory", i_DataDir.string(), ec.message());
    return;
  }
  // TryOpen can fail after the connection is open and some rows are loaded, so both must be undone
  // before the file is moved or the store goes on in memory.
  std::string why = TryOpen(path);
  if (why.empty()) return;
  Close();
  values.clear();
  // TryOpen creates the file first, so if there is none now the creation itself failed and there
  // is nothing to move aside.
  if (!std::filesystem::exists(path, ec)) {
    Log::Warn("prefs: cannot create {} ({}); preferences stay in memory", path.string(), why);
    return;
  }
  const MoveResult aside = MoveAside(path);
  if (!aside.moved) {
    Log::Warn(
        "prefs: {} could not be read ({}) nor moved aside ({}); it stays as it is and preferences stay "
        "in memory",
        path.string(), why, aside.why);
    return;
  }
  Log::Warn("prefs: {} could not be read ({}); moved it to {} and started a fresh store", path.string(), why,
            aside.target.string());
  // Tried just once more; a second failure leaves an empty store in memory.
  why = TryOpen(path);
  if (why.empty()) return;
  Close();
  values.clear();
  Log::Warn("prefs: cannot create {} ({}); preferences stay in memory", path.string(), why);
}

// Reads the whole store into memory and lets go of the file, which is never changed.
void PrefsStore::Impl::OpenReadOnly(const std::filesystem::path& i_File, bool i_Announce) {
  std::error_code ec;
  // Nothing to read: the store stays empty and memory-only, and IsReadOnly stays false.
  if (!std::filesystem::exists(i_File, ec)) return;
  // The plain open comes first because it also sees commits still waiting in the WAL, which an
  // immutable open does not read.
  std::string why = TryOpenReadOnly(i_File, false);
  if (!why.empty()) {
    // A WAL store needs its shared-memory file, which a read-only folder cannot take.
    Close();
    values.clear();
    // Only success clears the reason, so if both attempts fail the log gives the first one's.
    if (TryOpenReadOnly(i_File, true).empty()) why.clear();
  }
  // Closed after success too: values holds everything by now, and a null db keeps later commits
  // away from the file.
  Close();
  if (!why.empty()) {
    values.clear();
    Log::Warn("prefs: {} could not be read ({}); it is read-only, so it stays as it is{}", i_File.string(),
              why, i_Announce ? " and progress will not be saved" : "");
    return;
  }
  file = i_File;
  readOnly = true;
  if (i_Announce)
    Log::Warn("prefs: {} is read-only; play goes on from its progress, which will not be saved",
              i_File.string());
}

std::string PrefsStore::Impl::TryOpenReadOnly(const std::filesystem::path& i_File, bool i_Immutable) {
  const std::string uri = FileUri(i_File, i_Immutable);
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, to carry the message; the
    // caller's Close releases it. It is null only when memory ran out.
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  }
  // Waits up to two seconds for another process's lock before a statement gives up.
  sqlite3_busy_timeout(db, 2000);
  bool fresh = false;
  if (std::string why = CheckVersion(fresh); !why.empty()) return why;
  // A fresh file has no prefs table, so Load would fail on it.
  return fresh ? "" : Load(i_File);
}

std::string PrefsStore::Impl::CheckVersion(bool& o_Fresh) {
  const auto check = PragmaText(db, "PRAGMA quick_check");
  if (!check) return sqlite3_errmsg(db);
  if (*check != "ok") return "failed its check: " + FirstFault(*check);
  const auto version = PragmaText(db, "PRAGMA user_version");
  // Version 0 is what any SQLite file has until it is set, so the count of schema entries must be
  // zero as well. Otherwise another program's database would pass for an empty store and be given
  // our table.
  o_Fresh = version == "0" && PragmaText(db, "SELECT count(*) FROM sqlite_master") == "0";
  if (!o_Fresh && version != std::to_string(k_SchemaVersion)) return "not a preferences store";
  return "";
}

std::string PrefsStore::Impl::TryOpen(const std::filesystem::path& i_File) {
  if (std::string why = PrepareFile(i_File); !why.empty()) return why;
  // SQLITE_OPEN_CREATE is left out on purpose: the file must be the one PrepareFile made with
  // owner-only permissions.
  if (sqlite3_open_v2(i_File.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  }
  sqlite3_busy_timeout(db, 2000);
  bool fresh = false;
  if (std::string why = CheckVersion(fresh); !why.empty()) return why;
  // A fresh store holds nothing to lose, so it is made without waiting for the disk six times:
  // one torn by a power cut reads as fresh again or is moved aside at the next start.
  if (fresh && !Exec(db, "PRAGMA synchronous=OFF")) return sqlite3_errmsg(db);
  // WAL: a commit is one append, and a killed process never leaves a half-written store.
  if (PragmaText(db, "PRAGMA journal_mode=WAL") != "wal") return sqlite3_errmsg(db);
  if (fresh) {
    if (std::string why = CreateSchema(); !why.empty()) return why;
  }
  // This setting belongs to the connection and is not kept in the file, so every open makes it.
  // With a WAL, NORMAL waits for the disk at checkpoints and not at each commit: a power cut may
  // lose the latest commits but does not damage the store.
  if (!Exec(db, "PRAGMA synchronous=NORMAL")) return sqlite3_errmsg(db);
  // Compiled only now because the table must exist first. A file with the right version but no
  // prefs table therefore fails at the check below.
  upsert = Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
  begin = Prepare(db, "BEGIN IMMEDIATE");
  commit = Prepare(db, "COMMIT");
  rollback = Prepare(db, "ROLLBACK");
  clear = Prepare(db, "DELETE FROM prefs");
  if (!upsert || !remove || !begin || !commit || !rollback || !clear) return sqlite3_errmsg(db);
  if (std::string why = Load(i_File); !why.empty()) return why;
  // Set last, so FilePath stays empty after a failed attempt.
  file = i_File;
  return "";
}

std::string PrefsStore::Impl::CreateSchema() {
  // One transaction, so the table and its version appear together; a table with version 0 would be
  // refused at the next start. The value column has no declared type, so SQLite keeps integer 1,
  // float 1.0 and text "1" as they were bound, and Load relies on that to restore the type.
  const std::string create =
      "BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID; "
      "PRAGMA user_version=" +
      std::to_string(k_SchemaVersion) + "; COMMIT;";
  if (Exec(db, create.c_str())) return "";
  // Taken before the rollback, which would replace the message.
  const std::string why = sqlite3_errmsg(db);
  Exec(db, "ROLLBACK");
  return why;
}

std::string PrefsStore::Impl::Load(const std::filesystem::path& i_File) {
  Statement select = Prepare(db, "SELECT key, value FROM prefs");
  if (!select) return "not a preferences store";
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    // The length comes from SQLite and not from a terminator, so a key containing a zero byte
    // survives whole. The text is fetched before its size, the order SQLite asks for.
    std::string key(keyText != nullptr ? keyText : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER:
        values.emplace(std::move(key), static_cast<long long>(sqlite3_column_int64(select.get(), 1)));
        break;
      case SQLITE_FLOAT:
        values.emplace(std::move(key), sqlite3_column_double(select.get(), 1));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1));
        values.emplace(std::move(key), text != nullptr ? std::string(text, size) : std::string());
        break;
      }
      default:
        // One damaged value costs only its key: it reads as its default until written again.
        Log::Warn("prefs: key '{}' of {} holds a value of no known type; it reads as its default", key,
                  i_File.string());
        break;
    }
  }
  // The loop also ends on a read error. Rows loaded before it stay in values, and the caller
  // clears them.
  return step == SQLITE_DONE ? "" : sqlite3_errmsg(db);
}

namespace {

// The step's result is kept before the reset, which readies the statement for its next run whether
// or not this one worked.
bool RunPrefsStatement(sqlite3_stmt* i_Statement) {
  const int step = sqlite3_step(i_Statement);
  sqlite3_reset(i_Statement);
  return step == SQLITE_DONE;
}

}  // namespace

bool PrefsStore::Impl::WriteTransaction() {
  // The order matters: after DeleteAll and SetInt("a", 1), clearing second would delete the new
  // row as well. A step that fails stops the chain and can leave the transaction open for Commit
  // to roll back. BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere shows
  // before any row is touched.
  return RunPrefsStatement(begin.get()) && (!clearAll || RunPrefsStatement(clear.get())) && WritePending() &&
         RunPrefsStatement(commit.get());
}

bool PrefsStore::Impl::WritePending() {
  for (const auto& [key, change] : pending) {
    if (!change.due) continue;
    const std::optional<Value>& value = change.value;
    // Deleting a key that never reached the disk matches no row and still counts as done.
    sqlite3_stmt* statement = value ? upsert.get() : remove.get();
    sqlite3_reset(statement);
    // SQLITE_STATIC makes SQLite use the map's own bytes without copying them. That holds because
    // pending does not change before the step, and the bindings are cleared right after it.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      // The variant holds exactly one of the three types, so just one of these binds.
      if (const auto* i = std::get_if<long long>(&*value)) sqlite3_bind_int64(statement, 2, *i);
      if (const auto* d = std::get_if<double>(&*value)) sqlite3_bind_double(statement, 2, *d);
      if (const auto* s = std::get_if<std::string>(&*value)) {
        sqlite3_bind_text(statement, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
      }
    }
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // The due marks are left alone here: rows already written in this pass vanish with the
    // rollback and must be written again.
    if (step != SQLITE_DONE) return false;
  }
  return true;
}

PrefsStore::PrefsStore(std::filesystem::path i_DataDir, Access i_Access) : m_Impl(std::make_unique<Impl>()) {
  SqliteHeap::Install();  // before SQLite's first allocation
  m_Impl->Open(i_DataDir, i_Access);
}

// Writes what changed since the last commit while m_Impl still exists; a failure here can only be
// logged.
PrefsStore::~PrefsStore() { Commit(); }

long long PrefsStore::GetInt(std::string_view i_Key, long long i_Default) const {
  const auto it = m_Impl->values.find(i_Key);
  // No conversion between types: after SetFloat("a", 2.0), GetInt("a", 5) gives 5. GetFloat and
  // GetString are just as strict.
  const auto* v = it == m_Impl->values.end() ? nullptr : std::get_if<long long>(&it->second);
  return v != nullptr ? *v : i_Default;
}

double PrefsStore::GetFloat(std::string_view i_Key, double i_Default) const {
  const auto it = m_Impl->values.find(i_Key);
  const auto* v = it == m_Impl->values.end() ? nullptr : std::get_if<double>(&it->second);
  return v != nullptr ? *v : i_Default;
}

std::string PrefsStore::GetString(std::string_view i_Key, std::string_view i_Default) const {
  const auto it = m_Impl->values.find(i_Key);
  const auto* v = it == m_Impl->values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string(i_Default);
}

void PrefsStore::SetInt(std::string_view i_Key, long long i_Value) { m_Impl->Set(i_Key, i_Value); }

void PrefsStore::SetFloat(std::string_view i_Key, double i_Value) {
  // SQLite turns NaN into NULL, which would make every later commit fail.
  if (std::isnan(i_Value)) {
    Log::Warn("prefs: '{}' not set: NaN cannot be stored", i_Key);
    return;
  }
  m_Impl->Set(i_Key, i_Value);
}

void PrefsStore::SetString(std::string_view i_Key, std::string_view i_Value) {
  m_Impl->Set(i_Key, std::string(i_Value));
}

bool PrefsStore::HasKey(std::string_view i_Key) const {
  // True for a value of whichever type, so a key can exist while a getter of another type returns
  // its default.
  return m_Impl->values.find(i_Key) != m_Impl->values.end();
}

void PrefsStore::DeleteKey(std::string_view i_Key) {
  const auto it = m_Impl->values.find(i_Key);
  // An absent key is not marked, so deleting it repeatedly causes no writes.
  if (it == m_Impl->values.end()) return;
  m_Impl->values.erase(it);
  m_Impl->MarkDue(i_Key, std::nullopt);
}

void PrefsStore::DeleteAll() {
  m_Impl->values.clear();
  // Earlier unsaved changes are pointless once the whole table goes. Keys set after this call are
  // marked anew and written after the clear.
  m_Impl->pending.clear();
  m_Impl->dueCount = 0;
  m_Impl->clearAll = true;
}

const std::map<std::string, PrefsStore::Value, std::less<>>& PrefsStore::All() const {
  // A live reference: later sets and deletes show in it, and deleting an entry invalidates
  // iterators to it.
  return m_Impl->values;
}

bool PrefsStore::Commit() {
  Impl& impl = *m_Impl;
  if (impl.dueCount == 0 && !impl.clearAll) return true;
  // Memory-only and read-only stores report success although nothing reaches a file.
  if (impl.db == nullptr) {
    impl.ClearDue();
    return true;
  }
  if (!impl.WriteTransaction()) {
    // Keep the changes pending so the next frame tries again; say so once per failing stretch.
    if (!impl.writeFailing)
      Log::Warn("prefs: cannot write {} ({})", impl.file.string(), sqlite3_errmsg(impl.db));
    // The transaction may not be open: BEGIN can have failed, and some errors make SQLite roll
    // back by itself. One left open would make the next BEGIN fail, and so each later commit.
    if (!sqlite3_get_autocommit(impl.db)) RunPrefsStatement(impl.rollback.get());
    impl.writeFailing = true;
    return false;
  }
  // A later failure counts as a new stretch and is logged again.
  impl.writeFailing = false;
  impl.ClearDue();
  return true;
}

const std::filesystem::path& PrefsStore::FilePath() const { return m_Impl->file; }

// Set only after a successful read-only load, so it is false for a store that is merely
// memory-only.
bool PrefsStore::IsReadOnly() const { return m_Impl->readOnly; }

}  // namespace Engine
