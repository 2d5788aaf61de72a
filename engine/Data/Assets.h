#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where shipped files live (the assets folder; --assets overrides it).
class Assets {
 public:
  static void SetRoot(std::filesystem::path i_Root);
  static const std::filesystem::path& Root();
  // Root() / i_Relative.
  static std::filesystem::path Path(std::string_view i_Relative);
  // The whole file as text; nullopt when it cannot be read.
  static std::optional<std::string> ReadText(std::string_view i_Relative);
  // The list of required files at the root, one relative path a line ('#' starts a comment).
  static constexpr const char* k_RequiredList = "required.txt";
  // Checks that the root holds its required list and every file on it; o_Error names what is
  // missing.
  static bool CheckRequired(std::string& o_Error);
  // The default root: POPFALL_ASSETS when set, else "assets" beside the executable or in the
  // working directory, else the source tree's assets folder.
  static std::filesystem::path DefaultRoot();
};

}  // namespace Engine
