#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// What one GET gave: the body when ok, otherwise a short reason for the log.
struct HttpsResponse {
  bool ok = false;
  long status = 0;  // the HTTP status, 0 when no response came
  std::string body;
  std::string error;
};

// A small HTTP client for downloads the game asks for: https only (redirects too), the peer's
// certificate and host name verified, the body capped while it streams in, and time-outs on the
// connection, on a stalled transfer and on the whole transfer. Get blocks: run it off the main
// thread (HttpsDownload does).
class HttpsClient {
 public:
  static constexpr std::size_t k_DefaultMaxBytes = 8u * 1024u * 1024u;

  struct Settings {
    std::size_t maxBytes = k_DefaultMaxBytes;
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 60;
    long stallTimeoutSeconds = 15;  // less than one byte a second for this long ends the transfer
    long maxRedirects = 3;
    // Certificates to trust instead of the system's; empty: the system's store.
    std::filesystem::path caFile;
  };

  HttpsClient() = default;
  explicit HttpsClient(Settings i_Settings) : m_Settings(std::move(i_Settings)) {}

  // True for an address that starts with "https://" (any case) and names a host.
  static bool IsHttpsUrl(std::string_view i_Url);

  // A 2xx answer with its whole body counts as ok; anything else (another scheme, a refused
  // certificate, an error status, a body over the cap, a cut transfer, i_Cancel set) does not.
  HttpsResponse Get(std::string_view i_Url, const std::atomic<bool>* i_Cancel = nullptr) const;

  const Settings& GetSettings() const { return m_Settings; }

 private:
  Settings m_Settings;
};

}  // namespace Engine
