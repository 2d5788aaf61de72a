/*
 * Reads the level files in sorted order into local maps, checks them against each other and
 * against the configured sequence, and replaces the library's map only when everything passes. The
 * first bad file ends the load. Lookups are then served from that map.
 */
#include "game/Levels/LevelLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Data/Assets.h"
#include "game/Config/GameConfig.h"

namespace Popfall {

namespace {

// The relative paths of levels/*.json, in name order so loading is the same on every machine.
std::vector<std::string> LevelFilePaths() {
  std::vector<std::string> paths;
  // With an error code passed in, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(Engine::Assets::Path(LevelLibrary::k_Folder), error))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      paths.push_back(std::string(LevelLibrary::k_Folder) + "/" + entry.path().filename().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

LevelLibrary& LevelLibrary::Instance() {
  static LevelLibrary s_Library;
  return s_Library;
}

bool LevelLibrary::Load(std::string& o_Error) {
  std::map<std::string, LevelFile, std::less<>> levels;
  std::map<std::string, std::string, std::less<>> fileOf;
  for (const std::string& path : LevelFilePaths()) {
    std::optional<LevelFile> level = LevelFile::Load(path, o_Error);
    if (!level) return false;
    // As the paths are sorted, the later file takes the blame: if level_01.json and level_02.json
    // declare the same name, the error opens with level_02.json and closes with level_01.json.
    if (const auto it = fileOf.find(level->Name); it != fileOf.end()) {
      o_Error = path + ": field 'Name' repeats \"" + level->Name + "\" of " + it->second;
      return false;
    }
    fileOf.emplace(level->Name, path);
    std::string name = level->Name;
    levels.emplace(std::move(name), std::move(*level));
  }
  for (const std::string& name : GameConfig::Instance().Levels.Levels) {
    if (levels.find(name) != levels.end()) continue;
    o_Error = std::string(GameConfig::k_AssetFile) + ": field 'Levels.Levels' names \"" + name +
              "\", which no file under " + k_Folder + "/ declares";
    return false;
  }
  m_Levels = std::move(levels);
  m_Loaded = true;
  return true;
}

void LevelLibrary::EnsureLoaded() {
  if (m_Loaded) return;
  std::string error;
  if (!Load(error)) Engine::Log::Warn("levels not loaded: {}", error);
  // Set after a failure too, so later calls return at once instead of reading the files and
  // warning again.
  m_Loaded = true;
}

const LevelFile* LevelLibrary::Find(std::string_view i_Name) const {
  // The map's transparent comparator accepts the view directly, without building a string.
  const auto it = m_Levels.find(i_Name);
  return it == m_Levels.end() ? nullptr : &it->second;
}

}  // namespace Popfall
