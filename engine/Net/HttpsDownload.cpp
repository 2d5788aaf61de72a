/*
 * Runs one blocking GET on a worker thread, with an atomic flag to end it early. A cancelled
 * download still calls its completion, and Cancel returns after that; calling Start or Cancel from
 * the completion would make the worker join itself.
 */
#include "engine/Net/HttpsDownload.h"

#include <utility>

namespace Engine {

void HttpsDownload::Start(HttpsClient i_Client, std::string i_Url, Completion i_Done) {
  Cancel();
  // Cleared only after the old worker has been joined, or that worker could miss its cancellation.
  m_Cancel = false;
  m_Worker = std::thread([this, client = std::move(i_Client), url = std::move(i_Url), done = std::move(i_Done)] {
    HttpsResponse response = client.Get(url, &m_Cancel);
    if (done) done(response);
  });
}

void HttpsDownload::Cancel() {
  m_Cancel = true;
  if (m_Worker.joinable()) m_Worker.join();
}

}  // namespace Engine
