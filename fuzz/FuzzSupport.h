#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Data/Assets.h"
#include "engine/Data/Json.h"

// What the fuzz targets share: a quiet log, a private scratch folder and the check that turns a
// broken promise of a reader into a crash the fuzzer keeps.
namespace Fuzz {

inline std::string_view Text(const std::uint8_t* i_Data, std::size_t i_Size) {
  return {reinterpret_cast<const char*>(i_Data), i_Size};
}

inline void Check(bool i_Holds, const char* i_Promise) {
  if (i_Holds) return;
  std::fprintf(stderr, "broken promise: %s\n", i_Promise);
  std::abort();
}

// Readers log every bad input; at thousands of inputs a second that is only noise.
inline void QuietLog() { Engine::Log::SetEnabled(false); }

// A folder of this process under the temp dir (the fuzz runner points TMPDIR at its scratch).
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path s_Dir = [] {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("popfall-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  return s_Dir;
}

inline void WriteFile(const std::filesystem::path& i_Path, std::string_view i_Bytes) {
  std::filesystem::create_directories(i_Path.parent_path());
  std::ofstream(i_Path, std::ios::binary | std::ios::trunc)
      .write(i_Bytes.data(), static_cast<std::streamsize>(i_Bytes.size()));
}

// Puts the input where a reader looks for its file: the scratch folder is the assets root.
inline void WriteAsset(std::string_view i_Relative, std::string_view i_Bytes) {
  static std::once_flag s_Once;
  std::call_once(s_Once, [] {
    QuietLog();
    Engine::Assets::SetRoot(ScratchDir() / "assets");
  });
  WriteFile(Engine::Assets::Path(i_Relative), i_Bytes);
}

// An accepted record holds exactly what was stored: every value the record writes back under a
// name the stored text has too equals the stored one, compared as JSON (so 4294967297 is not 1).
// i_Unread names a member the record writes but never reads.
inline void CheckHoldsStored(const Engine::Json& i_Stored, const Engine::Json& i_Record,
                             std::string_view i_Unread = "") {
  if (i_Record.is_object() && i_Stored.is_object()) {
    for (const auto& member : i_Record.items()) {
      const auto stored = i_Stored.find(member.key());
      if (member.key() != i_Unread && stored != i_Stored.end())
        CheckHoldsStored(*stored, member.value(), i_Unread);
    }
  } else if (i_Record.is_array() && i_Stored.is_array() && i_Record.size() == i_Stored.size()) {
    for (std::size_t i = 0; i < i_Record.size(); ++i) CheckHoldsStored(i_Stored[i], i_Record[i], i_Unread);
  } else {
    Check(Engine::ToCompactJson(i_Stored) == Engine::ToCompactJson(i_Record),
          "an accepted record holds the stored values");
  }
}

// Loads a configuration asset from the input, as the game does at start.
template <typename Asset>
void LoadAsset(std::string_view i_Bytes) {
  WriteAsset(Asset::k_AssetFile, i_Bytes);
  std::string error;
  if (!Asset::Load(error)) Check(error.starts_with(Asset::k_AssetFile), "a refused record names its file");
}

}  // namespace Fuzz
