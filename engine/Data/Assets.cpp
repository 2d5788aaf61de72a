#include "engine/Data/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {

std::optional<std::filesystem::path>& RootOverride() {
  static std::optional<std::filesystem::path> s_Root;
  return s_Root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

bool IsDir(const std::filesystem::path& i_Path) {
  std::error_code ec;
  return !i_Path.empty() && std::filesystem::is_directory(i_Path, ec);
}

}  // namespace

void Assets::SetRoot(std::filesystem::path i_Root) { RootOverride() = std::move(i_Root); }

const std::filesystem::path& Assets::Root() {
  auto& root = RootOverride();
  if (!root) root = DefaultRoot();
  return *root;
}

std::filesystem::path Assets::Path(std::string_view i_Relative) { return Root() / i_Relative; }

std::optional<std::string> Assets::ReadText(std::string_view i_Relative) {
  const auto path = Path(i_Relative);
  if (IsDir(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::filesystem::path Assets::DefaultRoot() {
  if (const char* env = std::getenv("POPFALL_ASSETS"); env != nullptr && *env != '\0') return env;
  const auto exeDir = ExecutableDir();
  std::error_code ec;
  const auto cwd = std::filesystem::current_path(ec);
  // The compiler passes this file's absolute path: engine/Data/ inside the source tree.
  const auto sourceTree =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
  for (const auto& candidate :
       {exeDir / "assets", exeDir.parent_path() / "assets", cwd / "assets", sourceTree}) {
    if (IsDir(candidate)) return candidate.lexically_normal();
  }
  return "assets";
}

}  // namespace Engine
