#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace BrindleSDKSlim {

// The data directory the video ads are written to: the preferences store's folder, empty when
// the store lives in memory only. Main thread only.
std::filesystem::path VideoAdFolder();

// Writes i_Bytes to a temporary file beside i_File and renames it into place, so a failed write
// never replaces a good file. False (leaving i_File as it was) on any failure. Any thread.
bool WriteVideoAdFile(const std::filesystem::path& i_File, const std::vector<std::uint8_t>& i_Bytes);

}  // namespace BrindleSDKSlim
