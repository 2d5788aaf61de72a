#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "engine/Net/HttpsClient.h"

namespace Engine {

// One GET on a worker thread of its own. The completion runs on that worker, so it may do slow
// work with the body (decode, write a file) but must hand anything for the game to the main
// thread. Going away (or Cancel) ends the transfer early and waits for the worker.
class HttpsDownload {
 public:
  using Completion = std::function<void(HttpsResponse&)>;

  HttpsDownload() = default;
  ~HttpsDownload() { Cancel(); }
  HttpsDownload(const HttpsDownload&) = delete;
  HttpsDownload& operator=(const HttpsDownload&) = delete;

  // A download still running is cancelled first.
  void Start(HttpsClient i_Client, std::string i_Url, Completion i_Done);
  void Cancel();

 private:
  std::atomic<bool> m_Cancel{false};
  std::thread m_Worker;
};

}  // namespace Engine
