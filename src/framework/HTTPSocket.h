// An HTTP client placed on a window: Get starts one request and returns at once; the answer
// comes later, through the event loop, as PageReceived (any HTTP status, with its body) or as
// Error (no HTTP answer at all, with the client's error code). A request still under way when
// its window closes is dropped: no event arrives for it afterwards.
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
  explicit HTTPSocket(Window& owner);
  ~HTTPSocket() override;

  // Starts a GET of the URL; a request still under way is dropped first.
  void Get(const std::string& url);
  // Drops the request under way, if any; no event arrives for it.
  void Disconnect();
  bool Busy() const;

  std::function<void(HTTPSocket&, const std::string& url, int status, const InternetHeaders& headers,
                     const std::string& body)>
      PageReceived;
  std::function<void(HTTPSocket&, int code)> Error;

 private:
  struct Client;
  std::unique_ptr<Client> client_;
};

}  // namespace fw
