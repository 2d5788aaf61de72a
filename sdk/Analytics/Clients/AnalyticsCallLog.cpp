#include "sdk/Analytics/Clients/AnalyticsCallLog.h"

#include <map>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "sdk/Analytics/ModuleUtils.h"

namespace BrindleSDKSlim {

AnalyticsCallLog::AnalyticsCallLog(std::filesystem::path i_DataDir) {
  if (i_DataDir.empty()) return;
  m_Path = i_DataDir / k_FileName;
  // Append mode keeps the lines of earlier runs.
  m_File.open(m_Path, std::ios::app);
  if (!m_File)
    Engine::Log::Error("{} cannot write '{}'", ModuleUtils::m_DebugAnalyticsTitle, m_Path.string());
}

std::shared_ptr<AnalyticsCallLog> AnalyticsCallLog::ForCurrentWorld() {
  // Weak pointers let a log close when its last client goes; the map alone does not keep it open.
  static std::map<const Engine::World*, std::weak_ptr<AnalyticsCallLog>> s_Logs;
  const Engine::World* world = Engine::World::CurrentOrNull();
  if (auto shared = s_Logs[world].lock()) return shared;
  // Drops dead entries, including the empty one the lookup above has just inserted; the new log is
  // stored afterwards.
  std::erase_if(s_Logs, [](const auto& i_Entry) { return i_Entry.second.expired(); });
  std::filesystem::path dir;
  if (const Engine::PrefsStore* store = Engine::Prefs::Store(); store && !store->FilePath().empty())
    dir = store->FilePath().parent_path();
  auto log = std::make_shared<AnalyticsCallLog>(dir);
  s_Logs[world] = log;
  return log;
}

void AnalyticsCallLog::Record(std::string_view i_Service, std::string_view i_Call, Engine::Json i_Args) {
  // The error is only a report: the call is still recorded.
  if (std::this_thread::get_id() != m_MainThread)
    Engine::Log::Error("{} {}.{} called off the main thread", ModuleUtils::m_DebugAnalyticsTitle, i_Service,
                       i_Call);
  Engine::Json line = Engine::Json::object();
  line["service"] = i_Service;
  line["call"] = i_Call;
  line["args"] = std::move(i_Args);
  line["t"] = Engine::World::CurrentOrNull() ? Engine::Time::UnscaledTimeSinceStart() : 0.0;
  if (m_File) {
    m_File << line.dump() << '\n';
    // Flushed per call, so a later crash of the process does not lose the line.
    m_File.flush();
  }
  m_Lines.push_back(std::move(line));
}

std::string DescribeKey(std::string_view i_Key) {
  return i_Key.empty() ? "empty" : "set, length " + std::to_string(i_Key.size());
}

Engine::Json FieldsToJson(const StringObjectMap& i_Fields) {
  Engine::Json fields = Engine::Json::object();
  for (const auto& [name, value] : i_Fields) fields[name] = ToJson(value);
  return fields;
}

}  // namespace BrindleSDKSlim
