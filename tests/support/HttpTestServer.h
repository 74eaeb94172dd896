// A tiny real HTTP server on 127.0.0.1 for tests: it answers every GET with a chosen status and
// body, or with exact bytes (for broken or odd replies), at once or piece by piece with pauses
// between, closes the connection without an answer, holds requests until told to answer, or
// streams a body that never ends. Named as the proxy, it is a proxy that answers every request
// itself: its requests then name the whole URL ("http://host:port/path").
//
// While a server lives, the environment names no proxy (http_proxy, no_proxy and the others are
// cleared), so that the client reaches it directly whatever proxy the machine names; a test that
// wants one sets it. The environment's own are back once the server has gone.
#pragma once
#include <map>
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
  int Port() const;

  // Every request from now on gets this answer.
  void Respond(int status, const std::string& body, const std::string& contentType = "text/xml");
  // Every request from now on gets exactly these bytes, then the connection closes.
  void RespondRaw(const std::string& reply);
  // Every request from now on gets these pieces of bytes, one after another with the pause
  // between them, then the connection closes.
  void RespondInPieces(const std::vector<std::string>& pieces, int pauseMilliseconds);
  // Requests for this path get exactly these bytes, whatever else is set.
  void RespondRawAt(const std::string& path, const std::string& reply);
  // Every request from now on sees its connection closed without an answer.
  void CloseAtOnce();
  // Requests from now on wait; Release answers them as Respond set.
  void Hold();
  void Release();
  // Every request from now on gets a 200 header and then a body that never ends.
  void Endless();
  // Every request from now on gets a 200 status line and then header lines that never end.
  void EndlessHeaders();

  // The paths of the requests received so far, in order: each request line's target.
  const std::vector<std::string>& Paths() const;
  // The request lines and header lines of the requests received so far, as received.
  const std::vector<std::string>& Heads() const;
  // Requests held and not yet answered.
  int Held() const;
  // Whether the client has closed the connection of every request held, waiting for that up to
  // the time without running the event loop: what the client does before it returns to the
  // loop, and only that, can close them.
  bool HeldClosedWithin(int milliseconds) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace harness
