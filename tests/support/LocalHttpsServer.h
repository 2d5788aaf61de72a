#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace Engine::Testing {

// An HTTPS server on 127.0.0.1 for download tests, with a certificate made at start for that
// address. Its certificate file is the only authority a client has to trust. It serves one
// connection at a time from its own thread and stops with the object.
class LocalHttpsServer {
 public:
  struct Route {
    enum class Mode { Whole, Chunked, Truncated, Stall };
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // extra header lines, "Name: value"
    Mode mode = Mode::Whole;
  };

  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  void Serve(const std::string& i_Path, Route i_Route);
  // "https://127.0.0.1:PORT" + i_Path
  std::string Url(const std::string& i_Path) const;
  const std::filesystem::path& CertificateFile() const { return m_CertificateFile; }
  int Requests() const { return m_Requests.load(); }

 private:
  void Run();
  void Answer(SSL* i_Ssl);
  void Send(SSL* i_Ssl, const Route& i_Route);

  TempDir m_Dir;
  std::filesystem::path m_CertificateFile;
  SSL_CTX* m_Context = nullptr;
  int m_Listener = -1;
  int m_Port = 0;
  std::mutex m_RoutesLock;
  std::map<std::string, Route> m_Routes;
  std::atomic<int> m_Requests{0};
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;
};

}  // namespace Engine::Testing
