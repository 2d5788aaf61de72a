#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Data/Json.h"
#include "sdk/Analytics/PooledDictionary.h"

namespace BrindleSDKSlim {

// The record of every call the stand-in analytics clients receive: kept in memory for tests and
// appended, one JSON line per call, to "analytics.jsonl" in the data directory, written during
// the call. Calls are expected on the main thread (the thread that opened the log); any other
// thread gets an error line.
class AnalyticsCallLog {
 public:
  static constexpr const char* k_FileName = "analytics.jsonl";

  // Without a directory the log stays in memory.
  explicit AnalyticsCallLog(std::filesystem::path i_DataDir);

  // The log of the current world's data directory, shared by its clients.
  static std::shared_ptr<AnalyticsCallLog> ForCurrentWorld();

  // {"service":…, "call":…, "args":{…}, "t": unscaled seconds}
  void Record(std::string_view i_Service, std::string_view i_Call, Engine::Json i_Args);
  const std::vector<Engine::Json>& Lines() const { return m_Lines; }
  const std::filesystem::path& FilePath() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
  std::ofstream m_File;
  std::vector<Engine::Json> m_Lines;
  std::thread::id m_MainThread = std::this_thread::get_id();
};

// Keys are never written out: "set, length n" (or "empty").
std::string DescribeKey(std::string_view i_Key);
// Field names to JSON values, kinds kept, in order.
Engine::Json FieldsToJson(const StringObjectMap& i_Fields);

}  // namespace BrindleSDKSlim
