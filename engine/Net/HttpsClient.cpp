/*
 * Checks that an address is https and names a host, then passes the request to the curl transfer
 * with this client's settings. A refused address gives a response with an error and status 0,
 * without touching the network.
 */
#include "engine/Net/HttpsClient.h"

#include <algorithm>
#include <cctype>

#include "engine/Net/internal/CurlTransfer.h"

namespace Engine {

bool HttpsClient::IsHttpsUrl(std::string_view i_Url) {
  constexpr std::string_view k_Scheme = "https://";
  // Guarantees a character after the scheme, so both the comparison and the host lookup below stay
  // in bounds.
  if (i_Url.size() <= k_Scheme.size()) return false;
  const bool scheme = std::equal(k_Scheme.begin(), k_Scheme.end(), i_Url.begin(), [](char a, char b) {
    // The cast matters because tolower is undefined for negative char values.
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  const char host = i_Url[k_Scheme.size()];
  return scheme && host != '/' && host != '?' && host != '#';
}

HttpsResponse HttpsClient::Get(std::string_view i_Url, const std::atomic<bool>* i_Cancel) const {
  if (!IsHttpsUrl(i_Url)) {
    HttpsResponse refused;
    refused.error = "only https addresses are fetched";
    return refused;
  }
  return Net::CurlGet(std::string(i_Url), m_Settings, i_Cancel);
}

}  // namespace Engine
