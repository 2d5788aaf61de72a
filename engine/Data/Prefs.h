#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Core/World.h"

namespace Engine {

// The preferences store: integers, floats and texts under string keys, kept in SQLite.
// Reads and writes hit memory at once; the frame's changes are committed in one transaction at
// the end of the frame (EndFrame) and on pause and quit. A file that cannot be opened or read is
// moved aside with one developer-log line saying what happened, and a fresh store is used. A file
// the process may read but not write (its mode, or a read-only folder) is read and left as it is:
// play goes on from it, one line says that progress will not be saved, and changes stay in
// memory. A key holding a value of no known type reads as absent (one line). Owner-only
// permissions.
class PrefsStore final : public WorldSystem {
 public:
  using Value = std::variant<long long, double, std::string>;
  enum class Access {
    eReadWrite,  // opens or creates the file
    eReadOnly,   // reads the file if there is one; creates, changes and announces nothing
  };

  // Opens (or creates) "<i_DataDir>/prefs.sqlite". With an empty path the store is memory-only.
  explicit PrefsStore(std::filesystem::path i_DataDir, Access i_Access = Access::eReadWrite);
  ~PrefsStore() override;

  long long GetInt(std::string_view i_Key, long long i_Default = 0) const;
  double GetFloat(std::string_view i_Key, double i_Default = 0.0) const;
  std::string GetString(std::string_view i_Key, std::string_view i_Default = "") const;
  void SetInt(std::string_view i_Key, long long i_Value);
  void SetFloat(std::string_view i_Key, double i_Value);
  void SetString(std::string_view i_Key, std::string_view i_Value);
  bool HasKey(std::string_view i_Key) const;
  void DeleteKey(std::string_view i_Key);
  void DeleteAll();
  const std::map<std::string, Value, std::less<>>& All() const;

  // Writes pending changes in one transaction; returns false when the write failed.
  bool Commit();
  // The file the store was read from ("" while memory-only).
  const std::filesystem::path& FilePath() const;
  // True when the file was opened read-only: changes stay in memory.
  bool IsReadOnly() const;

  void EndFrame(World&) override { Commit(); }
  void OnApplicationPause(World&, bool) override { Commit(); }
  void OnApplicationQuit(World&) override { Commit(); }

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

// Static access to the current world's store, as game code uses it. Without a store (a world
// that has none) reads return their default and writes are dropped.
class Prefs {
 public:
  static long long GetInt(std::string_view i_Key, long long i_Default = 0);
  static double GetFloat(std::string_view i_Key, double i_Default = 0.0);
  static std::string GetString(std::string_view i_Key, std::string_view i_Default = "");
  static void SetInt(std::string_view i_Key, long long i_Value);
  static void SetFloat(std::string_view i_Key, double i_Value);
  static void SetString(std::string_view i_Key, std::string_view i_Value);
  static bool HasKey(std::string_view i_Key);
  static void DeleteKey(std::string_view i_Key);
  static void DeleteAll();
  static void Save();  // commits now
  static PrefsStore* Store();
};

}  // namespace Engine
