/*
 * Runs the HTTPS client against a local server that can answer whole, in chunks, cut short or not
 * to the end. A test first registers routes on the server, then fetches them with a client that
 * trusts the server's certificate, and checks the response's ok flag, body and error text. The
 * last test runs the same fetch through HttpsDownload, whose callback arrives on another thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "engine/Net/HttpsClient.h"
#include "engine/Net/HttpsDownload.h"
#include "tests/support/LocalHttpsServer.h"

namespace Engine {
namespace {

using Route = Testing::LocalHttpsServer::Route;

// The server is a member, so every test gets a new one, and its routes and clients must be set up
// inside the test.
class HttpsClientTest : public ::testing::Test {
 protected:
  // Trust comes from naming the server's own certificate as the CA file. A client built with
  // default settings has no such entry and fails on the certificate.
  HttpsClient Trusting(std::size_t i_MaxBytes = HttpsClient::k_DefaultMaxBytes) const {
    HttpsClient::Settings settings;
    settings.caFile = server.CertificateFile();
    settings.maxBytes = i_MaxBytes;
    return HttpsClient(settings);
  }
  Testing::LocalHttpsServer server;
};

TEST(HttpsUrlTest, OnlyHttpsAddressesWithAHostPass) {
  for (const char* url : {"https://example.org/a", "HTTPS://example.org", "https://127.0.0.1:9/x"})
    EXPECT_TRUE(HttpsClient::IsHttpsUrl(url)) << url;
  for (const char* url : {"", "https://", "https:///path", "http://example.org", "file:///etc/passwd",
                          "ftp://example.org", " https://example.org", "httpsx://example.org"})
    EXPECT_FALSE(HttpsClient::IsHttpsUrl(url)) << url;
}

TEST_F(HttpsClientTest, FetchesTheBodyFromATrustedServerAndFollowsHttpsRedirects) {
  server.Serve("/clip", Route{200, "hello video", {}, Route::Mode::Whole});
  // The redirect's own body is empty, so getting "hello video" from /moved proves that the second
  // request was made.
  server.Serve("/moved", Route{302, "", {"Location: " + server.Url("/clip")}, Route::Mode::Whole});
  server.Serve("/streamed", Route{200, std::string(300000, 'v'), {}, Route::Mode::Chunked});
  for (const char* path : {"/clip", "/moved"}) {
    const HttpsResponse response = Trusting().Get(server.Url(path));
    EXPECT_TRUE(response.ok) << path << ": " << response.error;
    EXPECT_EQ(response.body, "hello video") << path;
  }
  EXPECT_EQ(Trusting().Get(server.Url("/streamed")).body.size(), 300000u);
}

// Everything a hostile or broken server or address can do ends as a failure, never a partial body.
TEST_F(HttpsClientTest, RefusesWhatIsNotAWholeTrustedHttpsAnswer) {
  // The text after the last colon of the server's address is its port, which gives a plain http
  // address for the same server.
  const std::string http = "http://127.0.0.1:" + server.Url("").substr(server.Url("").rfind(':') + 1);
  server.Serve("/to-http", Route{302, "", {"Location: " + http + "/clip"}, Route::Mode::Whole});
  server.Serve("/missing", Route{404, "not here", {}, Route::Mode::Whole});
  server.Serve("/cut", Route{200, "part of it", {}, Route::Mode::Truncated});
  server.Serve("/big", Route{200, std::string(2000, 'b'), {}, Route::Mode::Whole});
  server.Serve("/big-stream", Route{200, std::string(200000, 'b'), {}, Route::Mode::Chunked});
  server.Serve("/fine", Route{200, "fine", {}, Route::Mode::Whole});
  // Each row brings its own client, because the size limit and the trust differ from case to case.
  const struct {
    std::string url;
    HttpsClient client;
    std::string reason;  // a part of the error
  } cases[] = {
      {http + "/clip", Trusting(1000), "only https"},
      {server.Url("/to-http"), Trusting(1000), "\"http\" not supported"},
      {server.Url("/missing"), Trusting(1000), "HTTP status 404"},
      {server.Url("/cut"), Trusting(), "transfer closed"},
      {server.Url("/big"), Trusting(1000), "larger than 1000 bytes"},         // refused from its length
      {server.Url("/big-stream"), Trusting(1000), "larger than 1000 bytes"},  // no length: while streaming
      {server.Url("/fine"), HttpsClient(), "certificate"},  // ours is not trusted by default
  };
  for (const auto& test : cases) {
    const HttpsResponse response = test.client.Get(test.url);
    EXPECT_FALSE(response.ok) << test.url;
    // The body must be empty even where bytes did arrive, as with /cut and the 404 answer.
    EXPECT_TRUE(response.body.empty()) << test.url;
    EXPECT_NE(response.error.find(test.reason), std::string::npos) << test.url << ": " << response.error;
  }
  // Neither the http address nor the redirect to it reached the server, nor the untrusted client.
  EXPECT_EQ(server.Requests(), 5);
}

TEST_F(HttpsClientTest, ADownloadReportsFromItsWorkerAndStopsEarlyWhenDropped) {
  server.Serve("/clip", Route{200, "hello video", {}, Route::Mode::Whole});
  // The callback captures this by reference, so it is declared before the download and destroyed
  // after it. Waiting on its future also holds the test until the callback has run.
  std::promise<std::thread::id> finished;
  HttpsDownload download;
  download.Start(Trusting(), server.Url("/clip"), [&](HttpsResponse& i_Response) {
    EXPECT_EQ(i_Response.body, "hello video");
    finished.set_value(std::this_thread::get_id());
  });
  EXPECT_NE(finished.get_future().get(), std::this_thread::get_id());

  server.Serve("/stall", Route{200, "first bytes", {}, Route::Mode::Stall});
  // Written on the worker and read here, hence atomic, and declared outside the block so that it
  // outlives the download.
  std::atomic<bool> cancelled{false};
  {
    // The block ends only after the server has counted a second request, /clip being the first, so
    // the cancel meets a transfer that has really begun.
    HttpsDownload stalled;
    stalled.Start(Trusting(), server.Url("/stall"),
                   [&](HttpsResponse& i_Response) { cancelled = !i_Response.ok && i_Response.error == "cancelled"; });
    while (server.Requests() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }  // without the cancel this would wait for the stall time-out
  EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace Engine
