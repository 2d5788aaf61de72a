#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/Levels/LevelFile.h"

namespace Popfall {

// The shipped level files, keyed by the level name each one declares.
class LevelLibrary {
 public:
  static constexpr const char* k_Folder = "levels";

  // The process-wide library the scene builder reads.
  static LevelLibrary& Instance();

  // Reads every levels/*.json of the assets root and checks that each name of the configured
  // level sequence (GameConfig Levels) has a file. On failure o_Error names the file and field
  // (the executable exits with code 1) and the library keeps what it held before.
  bool Load(std::string& o_Error);
  // Loads once; a failure is logged and leaves the library empty.
  void EnsureLoaded();
  bool IsLoaded() const { return m_Loaded; }

  // The level of that name, or null.
  const LevelFile* Find(std::string_view i_Name) const;
  const std::map<std::string, LevelFile, std::less<>>& Levels() const { return m_Levels; }

 private:
  std::map<std::string, LevelFile, std::less<>> m_Levels;
  bool m_Loaded = false;
};

}  // namespace Popfall
