#pragma once

#include <filesystem>
#include <string>

namespace Engine::Testing {

// A fresh directory of its own under the system temp dir, removed with everything in it, so
// tests running side by side (or two checkouts on one machine) never share files.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

void WriteFile(const std::filesystem::path& i_Path, const std::string& i_Text);
std::string ReadFile(const std::filesystem::path& i_Path);

}  // namespace Engine::Testing
