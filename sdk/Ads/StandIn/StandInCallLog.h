#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace BrindleSDKSlim {

// Every call and notification of a stand-in client, one JSON object a line, kept in memory for
// tests and, when a file is given, written to it as it happens. Safe from any thread.
class StandInCallLog {
 public:
  // An empty path keeps the lines in memory only. The file starts empty for each client.
  explicit StandInCallLog(const std::filesystem::path& i_File = {});

  // Adds "t" (simulated seconds) and "thread" ("main" or "client") to the record.
  void Write(nlohmann::json i_Record, double i_Time, bool i_OnClientThread);
  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex m_Lock;
  std::vector<std::string> m_Lines;
  std::ofstream m_File;
};

}  // namespace BrindleSDKSlim
