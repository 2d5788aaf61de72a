/*
 * Loads the wav files into a map from name to clips and serves them by name. Load takes the paths
 * in order and puts each clip under its own stem and, if numbered, under its family's name as
 * well. Clips and Find only read that map, so before a successful Load they find nothing.
 */
#include "game/Sound/SoundLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Data/Assets.h"
#include "engine/Platform/WavLoader.h"

namespace Popfall {

namespace {

// The sound files in name order, so "pop_1" comes before "pop_2" on every machine.
std::vector<std::filesystem::path> SoundFilePaths() {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing, and
  // Load then succeeds with no clips.
  for (const auto& entry :
       std::filesystem::directory_iterator(Engine::Assets::Path(SoundLibrary::k_Folder), error))
    if (entry.is_regular_file() && entry.path().extension() == ".wav") paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// "pop" for "pop_12"; empty when the name does not end in _ and digits.
std::string FamilyOf(const std::string& i_Name) {
  // The last underscore counts: "big_pop_2" gives "big_pop", while "pop_", "_1" and "pop_1a" give
  // nothing.
  const std::size_t underscore = i_Name.rfind('_');
  if (underscore == std::string::npos || underscore == 0 || underscore + 1 == i_Name.size()) return {};
  const bool numbered = std::all_of(i_Name.begin() + static_cast<std::ptrdiff_t>(underscore) + 1,
                                    i_Name.end(), [](unsigned char c) { return std::isdigit(c); });
  return numbered ? i_Name.substr(0, underscore) : std::string();
}

}  // namespace

SoundLibrary& SoundLibrary::Instance() {
  static SoundLibrary s_Library;
  return s_Library;
}

bool SoundLibrary::Load(std::string& o_Error) {
  std::map<std::string, std::vector<Clip>, std::less<>> clips;
  for (const std::filesystem::path& path : SoundFilePaths()) {
    Clip clip = Engine::WavLoader::Load(path);
    if (!clip) {
      o_Error =
          std::string(k_Folder) + "/" + path.filename().string() + ": not a sound file that can be read";
      return false;
    }
    const std::string name = path.stem().string();
    if (const std::string family = FamilyOf(name); !family.empty()) clips[family].push_back(clip);
    clips[name].push_back(std::move(clip));
  }
  // Replaced only after every file was read. The old vectors end here, so a reference from Clips
  // must not be kept across a Load.
  m_Clips = std::move(clips);
  return true;
}

const std::vector<SoundLibrary::Clip>& SoundLibrary::Clips(std::string_view i_Name) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Clip> s_None;
  const auto it = m_Clips.find(i_Name);
  if (it != m_Clips.end()) return it->second;
  Engine::Log::Warn("no sound named '{}' under {}/", i_Name, k_Folder);
  return s_None;
}

SoundLibrary::Clip SoundLibrary::Find(std::string_view i_Name) const {
  const std::vector<Clip>& clips = Clips(i_Name);
  return clips.empty() ? nullptr : clips.front();
}

}  // namespace Popfall
