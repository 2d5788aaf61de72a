#pragma once

#include <filesystem>
#include <string>

namespace Popfall {

// The whole preferences store in i_DataDir as one JSON object, key to value (numbers for
// integers and floats, strings for texts).
std::string DumpPrefs(const std::filesystem::path& i_DataDir);

}  // namespace Popfall
