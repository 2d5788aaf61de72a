/*
 * Queues error and critical log lines from whichever thread writes them, then raises them as
 * events when Drain is called. Install must come first; without it Drain does nothing.
 */
#include "sdk/Analytics/Clients/DeveloperLogHook.h"

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/Core/Log.h"

namespace BrindleSDKSlim {

namespace {

struct QueuedLine {
  std::string message;
  eLogType type;
};

class QueueSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Empties the queue in one step under the lock, so handlers run with it released. A line they
  // log meanwhile waits for the next Drain.
  std::vector<QueuedLine> Take() {
    std::lock_guard lock(m_QueueMutex);
    return std::exchange(m_Queue, {});
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& i_Message) override {
    if (i_Message.level < spdlog::level::err) return;
    const eLogType type = i_Message.level == spdlog::level::critical ? eLogType::Exception : eLogType::Error;
    std::lock_guard lock(m_QueueMutex);
    m_Queue.push_back({std::string(i_Message.payload.data(), i_Message.payload.size()), type});
  }
  void flush_() override {}

 private:
  // The base sink's own mutex covers sink_it_ but not Take, hence this second one.
  std::mutex m_QueueMutex;
  std::vector<QueuedLine> m_Queue;
};

std::shared_ptr<QueueSink>& Sink() {
  static std::shared_ptr<QueueSink> s_Sink;
  return s_Sink;
}

}  // namespace

void DeveloperLogHook::Install() {
  if (Sink()) return;
  Sink() = std::make_shared<QueueSink>();
  Engine::Log::Logger().sinks().push_back(Sink());
}

void DeveloperLogHook::Drain() {
  if (!Sink()) return;
  for (const QueuedLine& line : Sink()->Take()) OnLogMessage.Raise(line.message, std::string(), line.type);
}

}  // namespace BrindleSDKSlim
