/*
 * Runs a small HTTPS server on the loopback address in its own thread, so that client tests can
 * meet normal, chunked, truncated and stalled responses. The constructor makes a key and a
 * certificate, writes the certificate to a temporary file for clients to trust, and starts the
 * thread. Run then takes one connection at a time through the handshake, Answer and Send. Routes
 * arrive from the test's thread, so a lock guards them, and the destructor joins the server thread
 * before it frees what that thread uses.
 */
#include "tests/support/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace Engine::Testing {

namespace {

// A self-signed certificate for 127.0.0.1, valid for a day.
X509* MakeLocalCertificate(EVP_PKEY* i_Key) {
  X509* cert = X509_new();
  // Versions count from zero, so 2 means X.509 v3, which the extensions below require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Starting an hour in the past tolerates small clock differences.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, i_Key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  // Clients match an IP host against the alternative name, and the CA flag lets this certificate
  // serve as its own trust root.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
  }
  // Signing comes last because the signature covers all the fields and extensions set above.
  X509_sign(cert, i_Key, EVP_sha256());
  return cert;
}

void WriteCertificate(const std::filesystem::path& i_File, X509* i_Cert) {
  FILE* file = std::fopen(i_File.c_str(), "w");
  if (!file) throw std::runtime_error("cannot write the test certificate");
  PEM_write_X509(file, i_Cert);
  std::fclose(file);
}

int ListenOnLoopback(int& o_Port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // The port is still zero at bind, so the system picks a free one and getsockname reads it back.
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on the loopback address");
  o_Port = ntohs(address.sin_port);
  return listener;
}

void LocalHttpsWrite(SSL* i_Ssl, const std::string& i_Text) {
  // OpenSSL does not define a write of zero bytes, so an empty body skips the call.
  if (!i_Text.empty()) SSL_write(i_Ssl, i_Text.data(), static_cast<int>(i_Text.size()));
}

}  // namespace

LocalHttpsServer::LocalHttpsServer() {
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = MakeLocalCertificate(key);
  m_CertificateFile = m_Dir.Path() / "local-ca.pem";
  WriteCertificate(m_CertificateFile, cert);
  m_Context = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(m_Context, cert);
  SSL_CTX_use_PrivateKey(m_Context, key);
  // The context holds its own references to the certificate and key, so the local ones can go.
  X509_free(cert);
  EVP_PKEY_free(key);
  m_Listener = ListenOnLoopback(m_Port);
  // Started last, since Run uses the context and the listener at once.
  m_Thread = std::thread([this] { Run(); });
}

LocalHttpsServer::~LocalHttpsServer() {
  m_Stop = true;
  m_Thread.join();
  ::close(m_Listener);
  SSL_CTX_free(m_Context);
}

void LocalHttpsServer::Serve(const std::string& i_Path, Route i_Route) {
  std::lock_guard lock(m_RoutesLock);
  m_Routes[i_Path] = std::move(i_Route);
}

std::string LocalHttpsServer::Url(const std::string& i_Path) const {
  return "https://127.0.0.1:" + std::to_string(m_Port) + i_Path;
}

void LocalHttpsServer::Run() {
  while (!m_Stop) {
    pollfd waiting{m_Listener, POLLIN, 0};
    // The 50 ms timeout is what lets an idle server notice m_Stop.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int connection = ::accept(m_Listener, nullptr, nullptr);
    if (connection < 0) continue;
    timeval limit{5, 0};  // a silent client cannot hold the server
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    SSL* ssl = SSL_new(m_Context);
    SSL_set_fd(ssl, connection);
    if (SSL_accept(ssl) == 1) {
      Answer(ssl);
      SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ::close(connection);
  }
}

void LocalHttpsServer::Answer(SSL* i_Ssl) {
  std::string request;
  char buffer[1024];
  // Reads up to the blank line that ends the headers, or until 16 KB have arrived; a request body
  // is not waited for.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    const int read = SSL_read(i_Ssl, buffer, sizeof(buffer));
    if (read <= 0) return;
    request.append(buffer, static_cast<std::size_t>(read));
  }
  ++m_Requests;
  // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, giving "/a". A query string stays
  // part of the key.
  const auto start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  // Copied under the lock and sent after its release, so a stalled response does not block Serve.
  Route route;
  {
    std::lock_guard lock(m_RoutesLock);
    const auto found = m_Routes.find(path);
    if (found == m_Routes.end())
      route.status = 404;
    else
      route = found->second;
  }
  Send(i_Ssl, route);
}

void LocalHttpsServer::Send(SSL* i_Ssl, const Route& i_Route) {
  using Mode = Route::Mode;
  std::string head = "HTTP/1.1 " + std::to_string(i_Route.status) + " Test\r\nConnection: close\r\n";
  for (const std::string& line : i_Route.headers) head += line + "\r\n";
  // Truncated promises 1000 bytes more than it sends: a 20-byte body is announced as 1020, then
  // the connection closes.
  if (i_Route.mode == Mode::Chunked)
    head += "Transfer-Encoding: chunked\r\n";
  else
    head += "Content-Length: " +
            std::to_string(i_Route.body.size() + (i_Route.mode == Mode::Truncated ? 1000 : 0)) + "\r\n";
  LocalHttpsWrite(i_Ssl, head + "\r\n");
  if (i_Route.mode == Mode::Chunked) {
    constexpr std::size_t k_Chunk = 64 * 1024;
    // A body of 150000 bytes goes out as 65536, 65536 and 18928, each piece preceded by its size
    // in hexadecimal.
    for (std::size_t at = 0; at < i_Route.body.size() && !m_Stop; at += k_Chunk) {
      const std::string piece = i_Route.body.substr(at, k_Chunk);
      char size[32];
      std::snprintf(size, sizeof(size), "%zx\r\n", piece.size());
      LocalHttpsWrite(i_Ssl, size + piece + "\r\n");
    }
    LocalHttpsWrite(i_Ssl, "0\r\n\r\n");
    return;
  }
  LocalHttpsWrite(i_Ssl, i_Route.body);
  // Stall has already sent the full body and now just keeps the connection open, until the client
  // acts or the server stops.
  while (i_Route.mode == Mode::Stall && !m_Stop) {
    pollfd waiting{SSL_get_fd(i_Ssl), POLLIN, 0};
    if (::poll(&waiting, 1, 50) > 0) return;  // the client hung up
  }
}

}  // namespace Engine::Testing
