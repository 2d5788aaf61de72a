/*
 * Gives data tests a temporary folder, whole-file reads and writes, and a record of log lines.
 * Both classes work by scope: the constructor sets up and the destructor takes away.
 */
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Log.h"

namespace Engine::Testing {

// A fresh directory under the system temp dir, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "popfall-data-XXXXXX").string();
    // The call fills in the X characters in place, so it needs a writable buffer.
    m_Path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error code the removal reports failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
  }
  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

inline void WriteFile(const std::filesystem::path& i_Path, const std::string& i_Text) {
  // The temporary stream closes at the end of this statement, so the text can be read as soon as
  // the function returns.
  std::ofstream(i_Path, std::ios::binary) << i_Text;
}

inline std::string ReadFile(const std::filesystem::path& i_Path) {
  std::ifstream in(i_Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects the developer-log lines written while it lives.
class LogCapture {
 public:
  // Keeps the last 256 lines; older ones drop out.
  LogCapture() : m_Sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
    m_Sink->set_pattern("[%l] %v");
    Log::Logger().sinks().push_back(m_Sink);
  }
  ~LogCapture() {
    auto& sinks = Log::Logger().sinks();
    // Compares pointers, so sinks added by others stay.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_Sink), sinks.end());
  }
  std::vector<std::string> Lines() const { return m_Sink->last_formatted(); }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_Sink;
};

}  // namespace Engine::Testing
