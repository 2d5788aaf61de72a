/*
 * Creates a uniquely named directory for a test, removes it on destruction, and reads and writes
 * whole files in binary mode.
 */
#include "tests/support/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Engine::Testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "popfall-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the real path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory: " + pattern);
  m_Path = pattern;
}

TempDir::~TempDir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_Path, ignored);
}

void WriteFile(const std::filesystem::path& i_Path, const std::string& i_Text) {
  std::ofstream(i_Path, std::ios::binary) << i_Text;
}

std::string ReadFile(const std::filesystem::path& i_Path) {
  std::ifstream in(i_Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Engine::Testing
