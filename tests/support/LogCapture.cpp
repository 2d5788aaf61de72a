/*
 * Hooks a ring buffer into the shared logger's sinks for the object's lifetime; beyond 256 lines
 * the oldest are overwritten.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace Engine::Testing {

LogCapture::LogCapture() : m_Sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
  m_Sink->set_pattern("[%l] %v");
  Log::Logger().sinks().push_back(m_Sink);
}

LogCapture::~LogCapture() {
  auto& sinks = Log::Logger().sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), m_Sink), sinks.end());
}

}  // namespace Engine::Testing
