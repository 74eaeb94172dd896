// A tiny real HTTP server on 127.0.0.1 for tests: it answers every GET with a chosen status and
// body, closes the connection without an answer, or holds requests until told to answer.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace harness {

class HttpTestServer {
 public:
  // Listens on a free port of 127.0.0.1 and answers 200 with an empty body until told otherwise.
  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // "127.0.0.1:port", as the update-host seam takes it.
  std::string HostPort() const;

  // Every request from now on gets this answer.
  void Respond(int status, const std::string& body);
  // Every request from now on sees its connection closed without an answer.
  void CloseAtOnce();
  // Requests from now on wait; Release answers them as Respond set.
  void Hold();
  void Release();

  // The paths of the requests received so far, in order.
  const std::vector<std::string>& Paths() const;
  // Requests held and not yet answered.
  int Held() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace harness
