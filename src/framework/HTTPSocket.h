// An HTTP client placed on a window: Get starts one GET and returns at once; the answer comes
// later, through the event loop on the user-interface thread, as exactly one PageReceived (a
// complete reply with any final HTTP status, its body decoded to text) or one Error (a failed
// transfer, with a code). A request still under way when its window closes is dropped: no event
// arrives for it afterwards. A close that is refused drops nothing. The window tells the socket
// of its close when the socket is one of its controls, placed there with Window::New; a socket
// that is not is dropped only when it is destroyed.
//
// It goes through the proxy the environment names, as other network programs of the system do
// (http_proxy, https_proxy, all_proxy; no_proxy lists the hosts reached directly), and names
// itself in a User-Agent header: the application's name and version ("Velloran/3.0.0").
//
// The client guards itself against what a server may send, within limits that its user states
// (SetLimits): it gives up on a request that receives no byte for the time limit (the bytes of
// the status line and headers count as well as the body's), on a body longer than the body
// limit, on a redirect to any other place than the scheme, host and port first asked for, and on
// more redirects in a row than the redirect limit. A reply whose framing is broken (a chunk size
// that is no hexadecimal number, chunk data without its line end) or whose body is cut short is
// an error, never a page. The body is handed over as it came: nothing is decompressed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Control.h"

namespace fw {

// Response headers as name and value, in the order received.
using InternetHeaders = std::vector<std::pair<std::string, std::string>>;

// What one request may take. The client has no limits of its own: a request cannot start
// before its user has set them.
struct HTTPLimits {
  int timeLimit;        // milliseconds a request may go without receiving a byte
  long long bodyLimit;  // the longest body accepted, in bytes, and the most header bytes
  int redirectLimit;    // redirects followed in a row
};

class HTTPSocket : public Control {
 public:
  // The codes an Error brings. The client's own, for what it refuses:
  static constexpr int TimeLimitError = 1001;        // no byte received for the time limit
  // A body, stated or received, or the headers over the body's limit.
  static constexpr int BodyLimitError = 1002;
  static constexpr int RedirectRefusedError = 1003;  // a redirect to another scheme, host or port
  static constexpr int RedirectLimitError = 1004;    // more redirects in a row than the limit
  static constexpr int RedirectWithoutTargetError = 1005;  // a redirect status with no usable Location
  static constexpr int EncodedBodyError = 1006;      // a body sent compressed or otherwise encoded
  // A reply whose bytes do not frame a body: a chunk size that is no hexadecimal number or
  // too large, chunk data not followed by its line end.
  static constexpr int BrokenFramingError = 1007;
  // The connection ended before the whole body: shorter than its Content-Length, or cut inside
  // a chunk or before the last chunk.
  static constexpr int CutShortError = 1008;
  // The transfer library (libcurl), loaded at the first request, could not be loaded, lacks a
  // function the client calls, or could not be set up.
  static constexpr int TransferLibraryError = 1009;
  // The transfer library refused to take the request on or to carry it further: a call of its
  // multi interface, which drives the transfer, failed.
  static constexpr int MultiInterfaceError = 1010;
  // Every other failure carries libcurl's number for it (below 100), among them: 5 the proxy's
  // host name is not known, 6 the host name is not known, 7 no connection could be made (to the
  // host or its proxy), 8 the reply is not HTTP, 52 the server closed the connection without a
  // reply, 56 the connection broke while receiving.

  explicit HTTPSocket(Window& owner);
  ~HTTPSocket() override;

  // Starts a GET of the URL; a request still under way is dropped first. Throws when no limits
  // were set.
  void Get(const std::string& url);

  // The limits of the requests to come, all zero until set; a new time limit applies to the
  // request under way as well, counted from the change.
  const HTTPLimits& Limits() const;
  void SetLimits(const HTTPLimits& limits);

  std::function<void(HTTPSocket&, const std::string& url, int status, const InternetHeaders& headers,
                     const std::string& body)>
      PageReceived;
  std::function<void(HTTPSocket&, int code)> Error;

 protected:
  void WindowClosed() override;

 private:
  struct Client;
  std::unique_ptr<Client> client_;
};

}  // namespace fw
