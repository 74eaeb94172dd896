// The transfer runs on libcurl's multi interface, driven by the toolkit's event loop: libcurl
// names the sockets it waits on and the time it next wants to be called, and a socket notifier
// per socket and direction and one timer call it back. Everything runs on the user-interface
// thread; nothing here blocks. libcurl is loaded at the first request (TransferLibrary.h) and
// called through its table of functions.
#include "framework/HTTPSocket.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "framework/private/QtConvert.h"
#include "framework/private/TransferLibrary.h"

namespace fw {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The scheme, host and port of a URL, the port filled in from the scheme when not written;
// nothing when the URL cannot be read.
std::optional<std::string> PlaceOf(const transfer::Functions& curl, const std::string& url) {
  CURLU* parts = curl.url();
  std::optional<std::string> place;
  if (curl.url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (curl.url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl.url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl.url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
      place = Lower(std::string(scheme) + "://" + host + ":" + port);
    curl.free(scheme);
    curl.free(host);
    curl.free(port);
  }
  curl.url_cleanup(parts);
  return place;
}

// Who asks, as the User-Agent header says it: the application's name, and its version once the
// application object is there.
std::string UserAgent() {
  std::string agent = FromQt(QCoreApplication::applicationName());
  if (const Application* application = Application::Current()) agent += "/" + application->ShortVersion();
  return agent;
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The body as text, by the charset the reply's content type names; UTF-8 when it names none or
// one unknown.
std::string Decode(const std::string& body, const std::string& contentType) {
  std::string charset;
  for (const QString& part : ToQt(contentType).split(';')) {
    const QString field = part.trimmed();
    if (field.startsWith("charset=", Qt::CaseInsensitive))
      charset = FromQt(field.mid(8).remove('"').remove('\'').trimmed());
  }
  QStringDecoder decoder(charset.empty() ? "UTF-8" : charset.c_str());
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
  return FromQt(text);
}

// The code of a transfer that libcurl ended as failed.
int CodeOf(CURLcode result, long systemError) {
  switch (result) {
    case CURLE_PARTIAL_FILE: return HTTPSocket::CutShortError;
    case CURLE_FILESIZE_EXCEEDED: return HTTPSocket::BodyLimitError;
    // A receive error with no error from the system is libcurl refusing the bytes it received
    // (the chunked framing); with one, the connection itself broke.
    case CURLE_RECV_ERROR: return systemError == 0 ? HTTPSocket::BrokenFramingError : result;
    default: return result;
  }
}

}  // namespace

// Owns the transfer. The socket drops the request when its window closes, so a late answer can
// never reach a window that is gone or about to go.
struct HTTPSocket::Client : QObject {
  explicit Client(HTTPSocket& socket) : socket(socket) {
    wakeUp.setSingleShot(true);
    QObject::connect(&wakeUp, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, this, [this] { Fail(TimeLimitError); });
  }
  ~Client() override {
    Drop();
    if (multi != nullptr) curl->multi_cleanup(multi);
    if (requestHeaders != nullptr) curl->slist_free_all(requestHeaders);
  }

  void Start(const std::string& url) {
    if (!limited) throw RuntimeException("an HTTP request was started before its limits were set");
    Drop();
    if (const int failure = SetUp()) return Fail(failure);
    origin = PlaceOf(*curl, url).value_or("");
    redirects = 0;
    Send(url);
  }

  // At the first request: libcurl, and the multi handle that carries this socket's transfers.
  // Returns the code of what failed, 0 when all is there; what failed is tried again at the next
  // request.
  int SetUp() {
    if (multi != nullptr) return 0;
    if (curl == nullptr) curl = transfer::Load();
    if (curl == nullptr) return TransferLibraryError;
    if (requestHeaders == nullptr) requestHeaders = curl->slist_append(nullptr, "Accept-Encoding: identity");
    if (requestHeaders == nullptr) return CURLE_OUT_OF_MEMORY;
    CURLM* made = curl->multi_init();
    if (made == nullptr) return CURLE_OUT_OF_MEMORY;
    if (curl->multi_setopt(made, CURLMOPT_SOCKETFUNCTION, &Client::OnSocket) != CURLM_OK ||
        curl->multi_setopt(made, CURLMOPT_SOCKETDATA, this) != CURLM_OK ||
        curl->multi_setopt(made, CURLMOPT_TIMERFUNCTION, &Client::OnTimer) != CURLM_OK ||
        curl->multi_setopt(made, CURLMOPT_TIMERDATA, this) != CURLM_OK) {
      curl->multi_cleanup(made);
      return MultiInterfaceError;
    }
    multi = made;
    return 0;
  }

  // One GET, the first or one after a redirect. Redirects are followed here, not by libcurl, so
  // that each is looked at before it is followed.
  void Send(const std::string& url) {
    body.clear();
    headers.clear();
    headerBytes = 0;
    overLimit = false;
    easy = curl->easy_init();
    if (easy == nullptr) return Fail(CURLE_OUT_OF_MEMORY);
    curl->easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Dropping a request whose host name is still being looked up leaves the look-up to end by
    // itself, rather than waiting for it on this thread.
    curl->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // No CURLOPT_PROXY: libcurl takes the proxy from the environment, as the system's other
    // network programs do. The redirect rule below compares URLs, never the proxy's place.
    curl->easy_setopt(easy, CURLOPT_USERAGENT, UserAgent().c_str());
    // A connection serves one request: nothing stays open after an answer.
    curl->easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // The body as it was sent. A compressed body is refused below rather than unpacked.
    curl->easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl->easy_setopt(easy, CURLOPT_HTTPHEADER, requestHeaders);
    // A stated length over the limit ends the transfer before the body comes.
    curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bodyLimit));
    curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Client::OnHeader);
    curl->easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Client::OnBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, this);
    idle.start(limits.timeLimit);
    if (curl->multi_add_handle(multi, easy) != CURLM_OK) Fail(MultiInterfaceError);
  }

  void Drop() {
    ++request;  // an outcome already on its way through the event loop is for nobody now
    idle.stop();
    body.clear();
    headers.clear();
    if (easy == nullptr) return;
    CURL* gone = easy;
    easy = nullptr;
    // Its result is not looked at: the request is over either way, and the clean-up that follows
    // takes the handle out of the multi handle itself where this could not.
    curl->multi_remove_handle(multi, gone);
    curl->easy_cleanup(gone);
  }

  // Ends the request under way as a failed transfer.
  void Fail(int code) {
    Drop();
    Deliver([this, code] {
      if (socket.Error) socket.Error(socket, code);
    });
  }

  // Hands an outcome to the program through the event loop, from a stack of its own: its
  // handler may show a modal box or close the window, and nothing of the transfer is left to
  // run after it. A request dropped or replaced before then gets nothing.
  void Deliver(std::function<void()> outcome) {
    QTimer::singleShot(0, this, [this, outcome = std::move(outcome), ticket = request] {
      if (ticket != request) return;
      ++request;
      Dispatch(outcome);  // the last step: the handler may end this client
    });
  }

  // libcurl asks for a socket to be watched for reading, writing, both, or no longer.
  static int OnSocket(CURL*, curl_socket_t descriptor, int what, void* data, void*) {
    auto& self = *static_cast<Client*>(data);
    Notifiers& watch = self.watches[descriptor];
    self.Watch(watch.read, descriptor, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    self.Watch(watch.write, descriptor, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    if (what == CURL_POLL_REMOVE) self.watches.erase(descriptor);
    return 0;
  }

  void Watch(QSocketNotifier*& notifier, curl_socket_t descriptor, QSocketNotifier::Type type, bool wanted) {
    if (wanted && notifier == nullptr) {
      notifier = new QSocketNotifier(descriptor, type, this);
      const int event = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
      QObject::connect(notifier, &QSocketNotifier::activated, this, [this, descriptor, event] {
        // Whatever arrives to be read is progress: each byte of the reply, the status line's
        // and the headers' as well as the body's.
        if (event == CURL_CSELECT_IN && easy != nullptr) idle.start(limits.timeLimit);
        Act(descriptor, event);
      });
    } else if (!wanted && notifier != nullptr) {
      // Its own signal may be running: it goes once the event loop is back.
      notifier->setEnabled(false);
      notifier->deleteLater();
      notifier = nullptr;
    }
  }

  // libcurl asks to be called after this many milliseconds, or no longer (-1).
  static int OnTimer(CURLM*, long milliseconds, void* data) {
    auto& self = *static_cast<Client*>(data);
    if (milliseconds < 0)
      self.wakeUp.stop();
    else
      self.wakeUp.start(static_cast<int>(std::min(milliseconds, 24L * 3600 * 1000)));
    return 0;
  }

  void Act(curl_socket_t descriptor, int events) {
    int running = 0;
    // An error here would otherwise stall the transfer until the time limit ended it.
    if (curl->multi_socket_action(multi, descriptor, events, &running) != CURLM_OK) {
      if (easy != nullptr) Fail(MultiInterfaceError);
      return;
    }
    int left = 0;
    while (CURLMsg* message = curl->multi_info_read(multi, &left))
      if (message->msg == CURLMSG_DONE && message->easy_handle == easy) return Finished(message->data.result);
  }

  // Each header line of each response, the status line first: a new status line (after an
  // interim 100 Continue) starts the headers afresh.
  static size_t OnHeader(char* text, size_t size, size_t count, void* data) {
    auto& self = *static_cast<Client*>(data);
    // Header bytes count as progress, so the time limit never ends a server that sends header
    // lines without end: the body's limit holds for all the headers of a request as well.
    self.headerBytes += size * count;
    if (self.headerBytes > static_cast<unsigned long long>(self.limits.bodyLimit)) {
      self.overLimit = true;
      return 0;  // libcurl ends the transfer
    }
    const std::string line(text, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
      self.headers.clear();
    } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !self.headers.empty()) {
      self.headers.back().second += " " + Trimmed(line);  // a value folded onto the next line
    } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
      self.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return size * count;
  }

  static size_t OnBody(char* text, size_t size, size_t count, void* data) {
    auto& self = *static_cast<Client*>(data);
    self.body.append(text, size * count);
    if (static_cast<long long>(self.body.size()) > self.limits.bodyLimit) {
      self.overLimit = true;
      return 0;  // libcurl ends the transfer
    }
    return size * count;
  }

  std::string Header(const std::string& name) const {
    for (const auto& [field, value] : headers)
      if (Lower(field) == Lower(name)) return value;
    return {};
  }

  void Finished(CURLcode result) {
    if (overLimit) return Fail(BodyLimitError);
    if (result != CURLE_OK) {
      long systemError = 0;
      curl->easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError);
      return Fail(CodeOf(result, systemError));
    }
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (IsRedirect(status)) return Redirect();
    const std::string encoding = Lower(Header("Content-Encoding"));
    if (!encoding.empty() && encoding != "identity") return Fail(EncodedBodyError);
    // Any complete HTTP answer is a page, whatever its status: the caller decides what a status
    // means.
    char* address = nullptr;
    curl->easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
    char* type = nullptr;
    curl->easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
    std::string url = address ? address : "";
    std::string text = Decode(body, type ? type : "");
    InternetHeaders received = std::move(headers);
    Drop();
    Deliver([this, url = std::move(url), status, received = std::move(received), text = std::move(text)] {
      if (socket.PageReceived) socket.PageReceived(socket, url, static_cast<int>(status), received, text);
    });
  }

  // Follows a redirect that stays with the scheme, host and port first asked for; any other, or
  // one whose target cannot be read, ends the request.
  void Redirect() {
    char* target = nullptr;
    curl->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
    const std::optional<std::string> place = target ? PlaceOf(*curl, target) : std::nullopt;
    if (!place) return Fail(RedirectWithoutTargetError);
    if (*place != origin) return Fail(RedirectRefusedError);
    if (++redirects > limits.redirectLimit) return Fail(RedirectLimitError);
    const std::string next = target;
    Drop();
    Send(next);
  }

  struct Notifiers {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };

  HTTPSocket& socket;
  HTTPLimits limits{};
  bool limited = false;
  transfer::Functions* curl = nullptr;  // libcurl, from the first request on
  // The one request header of the client's own besides the User-Agent: the body as it is, not
  // compressed.
  curl_slist* requestHeaders = nullptr;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;  // the transfer under way
  std::map<curl_socket_t, Notifiers> watches;
  QTimer wakeUp;  // when libcurl wants to be called again
  QTimer idle;    // the time limit, started afresh by every byte received
  unsigned request = 0;  // counts requests and drops, so a stale outcome is known
  std::string origin;
  int redirects = 0;
  std::string body;
  InternetHeaders headers;
  unsigned long long headerBytes = 0;  // of the responses to this GET, interim ones included
  bool overLimit = false;
};

HTTPSocket::HTTPSocket(Window& owner) : Control(owner), client_(std::make_unique<Client>(*this)) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const std::string& url) { client_->Start(url); }

void HTTPSocket::WindowClosed() { client_->Drop(); }

const HTTPLimits& HTTPSocket::Limits() const { return client_->limits; }

void HTTPSocket::SetLimits(const HTTPLimits& limits) {
  client_->limits = limits;
  client_->limited = true;
  if (client_->easy != nullptr) client_->idle.start(limits.timeLimit);
}

}  // namespace fw
