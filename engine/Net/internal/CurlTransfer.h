#pragma once

#include <atomic>
#include <string>

#include "engine/Net/HttpsClient.h"

namespace Engine::Net {

// One GET through libcurl with the client's settings; the caller has checked the scheme.
HttpsResponse CurlGet(const std::string& i_Url, const HttpsClient::Settings& i_Settings,
                      const std::atomic<bool>* i_Cancel);

}  // namespace Engine::Net
