// The HTTP client against a real server on 127.0.0.1, each reply many times over: broken framing
// and a body cut short end as an error with their code every time, never as a page, whether the
// bytes come at once or in pieces; replies framed in each way HTTP allows arrive whole every
// time. One request, one event; nothing arrives for a request its window dropped.
#include <gtest/gtest.h>

#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Errors.h"
#include "framework/HTTPSocket.h"
#include "framework/Window.h"
#include "support/HttpTestServer.h"
#include "support/ProgramTest.h"

namespace {

constexpr int Runs = 200;
const fw::HTTPLimits Limits{10000, 64 * 1024, 10};
const std::string Body = "<CurrentVersion>9.9.9</CurrentVersion><Description>Faster.</Description>";

std::string Chunk(const std::string& data, const std::string& end = "\r\n") {
  std::ostringstream size;
  size << std::hex << data.size();
  return size.str() + "\r\n" + data + end;
}

const std::string ChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";

std::string Page(int status, const std::string& body) { return "page " + std::to_string(status) + " " + body; }
std::string Failure(int code) { return "error " + std::to_string(code); }

// A reply as pieces the server sends one after another, and the one outcome it must have.
struct Case {
  const char* name;
  std::vector<std::string> pieces;
  std::string outcome;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// A socket on a window of its own, recording each event it raises.
class Client : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    socket_ = std::make_unique<fw::HTTPSocket>(window_);
    socket_->SetLimits(Limits);
    socket_->PageReceived = [this](fw::HTTPSocket&, const std::string&, int status, const fw::InternetHeaders&,
                                   const std::string& body) { Heard(Page(status, body)); };
    socket_->Error = [this](fw::HTTPSocket&, int code) { Heard(Failure(code)); };
  }
  void TearDown() override {
    socket_.reset();
    ProgramTest::TearDown();
  }

  void Heard(const std::string& event) {
    events_.push_back(event);
    waiting_.quit();
  }

  // Asks for the path and runs the event loop until the next event. The loop sleeps until the
  // toolkit has something to do, so the many runs take the time the transfers take.
  std::string Fetch(const std::string& path = "/start") {
    const size_t before = events_.size();
    socket_->Get("http://" + server_.HostPort() + path);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &waiting_, &QEventLoop::quit);
    giveUp.start(20000);
    if (events_.size() == before) waiting_.exec();
    return events_.size() > before ? events_.back() : "nothing";
  }

  harness::HttpTestServer server_;
  fw::Window window_;
  std::unique_ptr<fw::HTTPSocket> socket_;
  std::vector<std::string> events_;
  QEventLoop waiting_;
};

class EveryTime : public Client, public testing::WithParamInterface<Case> {};

// Runs alternate between the whole reply in one write and the pieces one by one, so that the
// client meets the end of the connection both with the last bytes and after them.
TEST_P(EveryTime, TheReplyHasTheSameOutcome) {
  server_.RespondRawAt("/moved", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(Body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + Body);
  std::string whole;
  for (const std::string& piece : GetParam().pieces) whole += piece;
  std::map<std::string, int> outcomes;
  for (int run = 0; run < Runs; ++run) {
    if (run % 2 == 0)
      server_.RespondRaw(whole);
    else
      server_.RespondInPieces(GetParam().pieces, 1);
    ++outcomes[Fetch()];
  }
  EXPECT_EQ(outcomes, (std::map<std::string, int>{{GetParam().outcome, Runs}}));
  EXPECT_EQ(events_.size(), static_cast<size_t>(Runs));  // one event per request
}

INSTANTIATE_TEST_SUITE_P(
    Framing, EveryTime,
    testing::Values(
        Case{"ChunkSizeNotHexadecimal", {ChunkedHead, "zz\r\n" + Body + "\r\n", "0\r\n\r\n"},
             Failure(fw::HTTPSocket::BrokenFramingError)},
        Case{"ChunkSizeBeyondAnyLength", {ChunkedHead, "ffffffffffffffff\r\n" + Body + "\r\n", "0\r\n\r\n"},
             Failure(fw::HTTPSocket::BrokenFramingError)},
        Case{"ChunkSizeNegative", {ChunkedHead, "-1\r\n" + Body + "\r\n", "0\r\n\r\n"},
             Failure(fw::HTTPSocket::BrokenFramingError)},
        Case{"ChunkDataWithoutItsLineEnd", {ChunkedHead, Chunk(Body, ""), "0\r\n\r\n"},
             Failure(fw::HTTPSocket::BrokenFramingError)},
        Case{"CutInsideAChunkThenClosed", {ChunkedHead, "100\r\n", Body},
             Failure(fw::HTTPSocket::CutShortError)},
        Case{"CutAfterAChunkThenClosed", {ChunkedHead, Chunk(Body)}, Failure(fw::HTTPSocket::CutShortError)},
        Case{"ShorterThanItsContentLength", {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n", Body},
             Failure(fw::HTTPSocket::CutShortError)},
        Case{"Http10EndedByTheClose", {"HTTP/1.0 200 OK\r\n\r\n", Body.substr(0, 10), Body.substr(10)},
             Page(200, Body)},
        Case{"ContentLength",
             {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(Body.size()) + "\r\n\r\n", Body}, Page(200, Body)},
        Case{"Chunked", {ChunkedHead, Chunk(Body.substr(0, 7)), Chunk(Body.substr(7)), "0\r\n\r\n"}, Page(200, Body)},
        Case{"ContinueThenOk",
             {"HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", Body},
             Page(200, Body)},
        Case{"RedirectWithinTheHost", {"HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\n\r\n"},
             Page(200, Body)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(Client, StartsNoRequestBeforeItsLimitsAreSet) {
  fw::HTTPSocket unlimited(window_);
  EXPECT_THROW(unlimited.Get("http://" + server_.HostPort() + "/start"), fw::RuntimeException);
  EXPECT_TRUE(server_.Paths().empty());
}

// The headers of the final reply only, in order; an interim reply's are not among them.
TEST_F(Client, HandsOverTheFinalRepliesHeadersInOrder) {
  fw::InternetHeaders received;
  socket_->PageReceived = [&](fw::HTTPSocket&, const std::string&, int, const fw::InternetHeaders& headers,
                              const std::string&) {
    received = headers;
    Heard("page");
  };
  server_.RespondRaw("HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\nHTTP/1.1 200 OK\r\nX-First:  a b \r\n"
                     "Content-Type: text/plain\r\nX-Folded: one\r\n two\r\nConnection: close\r\n\r\nbody");
  EXPECT_EQ(Fetch(), "page");
  const fw::InternetHeaders expected = {
      {"X-First", "a b"}, {"Content-Type", "text/plain"}, {"X-Folded", "one two"}, {"Connection", "close"}};
  EXPECT_EQ(received, expected);
}

// A request is dropped as its window closes, before the window is gone: an answer already on its
// way through the event loop could otherwise still reach the closed window. It gets no event; a
// later request's answer arrives alone.
TEST_F(Client, ARequestDroppedWithItsWindowGetsNoEvent) {
  auto* closing = new fw::Window;  // a closed window destroys itself, and the socket placed on it
  fw::HTTPSocket& dropped = closing->New<fw::HTTPSocket>("hp");
  dropped.SetLimits(Limits);
  int late = 0;
  dropped.PageReceived = [&](fw::HTTPSocket&, const std::string&, int, const fw::InternetHeaders&,
                             const std::string&) { ++late; };
  dropped.Error = [&](fw::HTTPSocket&, int) { ++late; };
  server_.Respond(200, "dropped");
  server_.Hold();
  dropped.Get("http://" + server_.HostPort() + "/held");
  ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Held() == 1; }, 20000));
  closing->Close();
  EXPECT_TRUE(server_.HeldClosedWithin(5000));  // before the window's destruction, which waits for the loop
  server_.Release();
  server_.RespondRaw("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnext");
  EXPECT_EQ(Fetch("/next"), Page(200, "next"));
  EXPECT_EQ(late, 0);
  EXPECT_EQ(server_.Paths(), (std::vector<std::string>{"/held", "/next"}));
}

// A window whose close is refused stays open with its request: the answer still reaches it. The
// program's own frames accept every close; a filter of another object can refuse one.
TEST_F(Client, ARefusedCloseKeepsTheRequest) {
  // Refuses every close of the window it watches: the close event is ignored, and goes no
  // further, neither to the window's frame nor to filters installed before this one.
  struct RefuseClose : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Close) return false;
      event->ignore();
      return true;
    }
  } refuse;
  fw::Window staying;
  staying.Show();
  // Installed before the socket is placed: its filter, were it to drop the request on the close
  // event, would see the event first.
  staying.Frame()->installEventFilter(&refuse);
  fw::HTTPSocket& socket = staying.New<fw::HTTPSocket>("hp");
  socket.SetLimits(Limits);
  socket.PageReceived = [this](fw::HTTPSocket&, const std::string&, int status, const fw::InternetHeaders&,
                               const std::string& body) { Heard(Page(status, body)); };
  socket.Error = [this](fw::HTTPSocket&, int code) { Heard(Failure(code)); };
  server_.Respond(200, "kept");
  server_.Hold();
  socket.Get("http://" + server_.HostPort() + "/held");
  ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Held() == 1; }, 20000));
  staying.Close();
  ASSERT_TRUE(staying.Visible());  // refused: still on the screen
  server_.Release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !events_.empty(); }, 20000));
  EXPECT_EQ(events_, std::vector<std::string>{Page(200, "kept")});
}

}  // namespace
