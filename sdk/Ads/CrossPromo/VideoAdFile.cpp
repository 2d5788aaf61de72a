/*
 * Finds the folder for video ads and stores their bytes there by way of a ".part" file, so readers
 * of the final name do not meet a half-written video.
 */
#include "sdk/Ads/CrossPromo/VideoAdFile.h"

#include <fstream>
#include <system_error>

#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

std::filesystem::path VideoAdFolder() {
  const auto* prefs = Engine::World::Current().GetSystem<Engine::PrefsStore>();
  return prefs && !prefs->FilePath().empty() ? prefs->FilePath().parent_path() : std::filesystem::path{};
}

bool WriteVideoAdFile(const std::filesystem::path& i_File, const std::vector<std::uint8_t>& i_Bytes) {
  const std::filesystem::path temporary = i_File.string() + ".part";
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(i_Bytes.data()), static_cast<std::streamsize>(i_Bytes.size()));
    // Closing flushes the buffer, so the test below also sees errors that surface only then; a
    // file that failed to open is caught by the same test.
    out.close();
    if (!out) {
      // The stream is already closed here, which some platforms require before a file can be
      // removed.
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, i_File, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace BrindleSDKSlim
