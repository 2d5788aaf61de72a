/*
 * Performs one blocking GET with libcurl and turns the outcome into an HttpsResponse. CurlGet sets
 * up a handle whose two callbacks share a sink: the write callback gathers the body under the size
 * cap, and the progress callback watches the cancel flag. Once the transfer ends, the sink and
 * curl's result code decide between a body and an error text.
 */
#include "engine/Net/internal/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Engine::Net {

namespace {

// State shared by the callbacks during one transfer. The body never grows past maxBytes, and
// cancel may be null when the caller offers no way to stop.
struct CurlTransferSink {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooBig = false;
  const std::atomic<bool>* cancel = nullptr;
};

// Refuses the chunk that would take the body over the cap: curl then ends the transfer.
std::size_t CurlTransferWrite(char* i_Data, std::size_t i_Size, std::size_t i_Count, void* i_Sink) {
  auto& sink = *static_cast<CurlTransferSink*>(i_Sink);
  const std::size_t bytes = i_Size * i_Count;
  // Compares with the room left rather than adding, so nothing can overflow; the subtraction
  // cannot wrap because the body stays within the cap. With a cap of 100 and 90 bytes stored, a
  // chunk of 10 fits and one of 11 is refused.
  if (bytes > sink.maxBytes - sink.body.size()) {
    sink.tooBig = true;
    // Returning a count other than the one offered makes curl fail with a write error; tooBig
    // records the real reason.
    return 0;
  }
  sink.body.append(i_Data, bytes);
  return bytes;
}

// curl calls this regularly during the transfer, and a non-zero result aborts it with
// CURLE_ABORTED_BY_CALLBACK.
int CurlTransferProgress(void* i_Sink, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& sink = *static_cast<CurlTransferSink*>(i_Sink);
  return sink.cancel && sink.cancel->load() ? 1 : 0;
}

void CurlTransferGlobalInit() {
  static std::once_flag once;
  // Transfers may start on several worker threads at once; call_once lets one of them initialise
  // curl while the others wait.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// io_Sink and o_ErrorText are handed over by address, so they must outlive the transfer;
// o_ErrorText needs room for CURL_ERROR_SIZE bytes.
void CurlTransferSetOptions(CURL* io_Curl, const std::string& i_Url, const HttpsClient::Settings& i_Settings,
                            CurlTransferSink& io_Sink, char* o_ErrorText) {
  curl_easy_setopt(io_Curl, CURLOPT_URL, i_Url.c_str());
  curl_easy_setopt(io_Curl, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects have a protocol list of their own; this one keeps an https address from leading to a
  // plain http one.
  curl_easy_setopt(io_Curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(io_Curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(io_Curl, CURLOPT_MAXREDIRS, i_Settings.maxRedirects);
  curl_easy_setopt(io_Curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name; the peer check above covers only
  // the chain of trust.
  curl_easy_setopt(io_Curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!i_Settings.caFile.empty()) curl_easy_setopt(io_Curl, CURLOPT_CAINFO, i_Settings.caFile.c_str());
  curl_easy_setopt(io_Curl, CURLOPT_CONNECTTIMEOUT, i_Settings.connectTimeoutSeconds);
  curl_easy_setopt(io_Curl, CURLOPT_TIMEOUT, i_Settings.totalTimeoutSeconds);
  curl_easy_setopt(io_Curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(io_Curl, CURLOPT_LOW_SPEED_TIME, i_Settings.stallTimeoutSeconds);
  // Ends the transfer early when the server announces a length over the cap. A body of unannounced
  // length is caught by the write callback.
  curl_easy_setopt(io_Curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(i_Settings.maxBytes));
  curl_easy_setopt(io_Curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot reach a worker thread safely
  curl_easy_setopt(io_Curl, CURLOPT_WRITEFUNCTION, &CurlTransferWrite);
  curl_easy_setopt(io_Curl, CURLOPT_WRITEDATA, &io_Sink);
  // curl calls the progress callback only when progress is switched on, so cancelling depends on
  // this line.
  curl_easy_setopt(io_Curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(io_Curl, CURLOPT_XFERINFOFUNCTION, &CurlTransferProgress);
  curl_easy_setopt(io_Curl, CURLOPT_XFERINFODATA, &io_Sink);
  curl_easy_setopt(io_Curl, CURLOPT_ERRORBUFFER, o_ErrorText);
}

}  // namespace

HttpsResponse CurlGet(const std::string& i_Url, const HttpsClient::Settings& i_Settings,
                      const std::atomic<bool>* i_Cancel) {
  CurlTransferGlobalInit();
  HttpsResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "the HTTP client could not start";
    return response;
  }
  CurlTransferSink sink;
  sink.maxBytes = i_Settings.maxBytes;
  sink.cancel = i_Cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  CurlTransferSetOptions(curl.get(), i_Url, i_Settings, sink, errorText);
  const CURLcode result = curl_easy_perform(curl.get());
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
  // Checked first, because a chunk refused by the write callback reaches this point as a general
  // write error.
  if (sink.tooBig || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the body is larger than " + std::to_string(i_Settings.maxBytes) + " bytes";
  } else if (result == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "cancelled";
  } else if (result != CURLE_OK) {
    // The buffer holds the more detailed text but may be empty, in which case curl's generic text
    // for the code is used.
    response.error = errorText[0] ? errorText : curl_easy_strerror(result);
  } else if (response.status < 200 || response.status > 299) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
    // The body is handed over on success alone; the page sent with an error status is dropped.
    response.body = std::move(sink.body);
  }
  return response;
}

}  // namespace Engine::Net
