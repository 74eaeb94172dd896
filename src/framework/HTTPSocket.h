// An HTTP client placed on a window: Get starts one request and returns at once; the answer
// comes later, through the event loop, as PageReceived (a complete reply with any HTTP status,
// its body decoded to text) or as Error (any failed transfer, with a code). A request still
// under way when its window closes is dropped: no event arrives for it afterwards.
//
// The client guards itself against what a server may send: it gives up on a request that makes
// no progress for TimeLimit milliseconds, on a body longer than BodyLimit bytes, and on a
// redirect to any other place than the scheme, host and port first asked for, and on more than
// ten redirects.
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

class HTTPSocket : public Control {
 public:
  // Error codes of the client's own limits. Every other failure has the toolkit's code of its
  // transfer error (a connection refused or cut, a body cut short, broken chunking, too many
  // redirects...).
  static constexpr int TimeLimitError = 1001;
  static constexpr int BodyLimitError = 1002;
  static constexpr int RedirectRefusedError = 1003;
  static constexpr int RedirectLimitError = 1004;  // more than ten redirects in a row

  explicit HTTPSocket(Window& owner);
  ~HTTPSocket() override;

  // Starts a GET of the URL; a request still under way is dropped first.
  void Get(const std::string& url);

  // Milliseconds a request may go without progress (30 s unless set); a change applies to the
  // request under way as well, counted from the change.
  int TimeLimit() const;
  void SetTimeLimit(int milliseconds);
  // The longest body accepted, in bytes: 64 KB.
  long long BodyLimit() const;

  std::function<void(HTTPSocket&, const std::string& url, int status, const InternetHeaders& headers,
                     const std::string& body)>
      PageReceived;
  std::function<void(HTTPSocket&, int code)> Error;

 private:
  struct Client;
  std::unique_ptr<Client> client_;
};

}  // namespace fw
