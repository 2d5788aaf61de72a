/*
 * Locates the assets folder and reads files below it. The root is settled once, by SetRoot or by
 * the first call to Root(), and then shared by Path, ReadText and CheckRequired. DefaultRoot picks
 * a candidate without proving that it holds the assets; CheckRequired does that against the list
 * at the root.
 */
#include "engine/Data/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

std::optional<std::filesystem::path>& RootOverride() {
  static std::optional<std::filesystem::path> s_Root;
  return s_Root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  // Linux exposes the running program as this link; if it cannot be read, the result is an empty
  // path.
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
  // The default is kept, so later changes to the environment or working directory do not move the
  // root.
  if (!root) root = DefaultRoot();
  return *root;
}

std::filesystem::path Assets::Path(std::string_view i_Relative) { return Root() / i_Relative; }

std::optional<std::string> Assets::ReadText(std::string_view i_Relative) {
  const auto path = Path(i_Relative);
  // On Linux a directory can be opened as a stream, so it is turned away first.
  if (IsDir(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, not nullopt: only the input stream is tested here.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool Assets::CheckRequired(std::string& o_Error) {
  const std::optional<std::string> list = ReadText(k_RequiredList);
  if (!list) {
    o_Error = Root().string() + " is not an assets folder: " + k_RequiredList + " is missing";
    return false;
  }
  std::vector<std::string> missing;
  std::istringstream lines(*list);
  for (std::string line; std::getline(lines, line);) {
    // Lists with Windows line endings leave a carriage return after getline.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Path(line), ec)) missing.push_back(line);
  }
  if (missing.empty()) return true;
  o_Error = "missing from the assets folder " + Root().string() + ":";
  for (const std::string& path : missing) o_Error += " " + path;
  return false;
}

std::filesystem::path Assets::DefaultRoot() {
  // A root set this way is taken as given, with no check that it exists.
  if (const char* env = std::getenv("POPFALL_ASSETS"); env != nullptr && *env != '\0') return env;
  const auto exeDir = ExecutableDir();
  std::error_code ec;
  const auto cwd = std::filesystem::current_path(ec);
  const std::filesystem::path sourceTree = POPFALL_SOURCE_ASSETS;
  for (const auto& candidate :
       {exeDir / "assets", exeDir.parent_path() / "assets", cwd / "assets", sourceTree}) {
    if (IsDir(candidate)) return candidate.lexically_normal();
  }
  return "assets";
}

}  // namespace Engine
