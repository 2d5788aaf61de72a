/*
 * Turns each record into one line of JSON, stamped with time and thread, and appends it under a
 * lock to the list in memory and to the file stream.
 */
#include "sdk/Ads/StandIn/StandInCallLog.h"

#include <cmath>
#include <utility>

#include "engine/Core/Log.h"

namespace BrindleSDKSlim {

StandInCallLog::StandInCallLog(const std::filesystem::path& i_File) {
  if (i_File.empty()) return;
  m_File.open(i_File, std::ios::out | std::ios::trunc);
  if (!m_File) Engine::Log::Warn("the ads call log '{}' cannot be written; it stays in memory", i_File.string());
}

void StandInCallLog::Write(nlohmann::json i_Record, double i_Time, bool i_OnClientThread) {
  // Rounded to milliseconds: 1.23456 is written as 1.235.
  nlohmann::json line = {{"t", std::round(i_Time * 1000.0) / 1000.0},
                         {"thread", i_OnClientThread ? "client" : "main"}};
  // On a shared key the record's value replaces the stamp.
  line.update(i_Record);
  std::string text = line.dump();
  std::lock_guard guard(m_Lock);
  if (m_File) m_File << text << '\n' << std::flush;
  m_Lines.push_back(std::move(text));
}

std::vector<std::string> StandInCallLog::Lines() const {
  std::lock_guard guard(m_Lock);
  return m_Lines;
}

}  // namespace BrindleSDKSlim
