// The update check against a real HTTP server on 127.0.0.1: current, newer, lower, a fourth
// field, an empty body, a reply that is no update file (an HTTP error status, a login page), a
// broken connection, a reply that comes late, and what a hostile or broken server may send:
// markup, broken framing, a cut or endless body, a silent or slow server, redirects, other
// charsets. The proxy the environment names, the transfer library missing or failing, and the
// libraries of a started program before and after its first check.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <type_traits>
#include <utility>

#include "shared/Addresses.h"
#include "app/App.h"
#include "app/Startup.h"
#include "framework/BidiIsolation.h"
#include "framework/HTTPSocket.h"
#include "framework/Label.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "framework/private/TransferLibrary.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/HttpTestServer.h"
#include "support/ProgramTest.h"
#include "windows/selfTest.h"
#include "windows/updateWindow.h"

using harness::Seen;

namespace {

const char* const NoticeCurrent = "You are using the current version. No update is available.";
// The offer's buttons as the dialog shows them: action, "Go to Website", cancel.
constexpr int Download = 0, GoToWebsite = 1, CancelOffer = 2;

std::string Running() { return App::Instance().ShortVersion(); }
std::string Newer() { return std::to_string(App::Instance().MajorVersion()) + "." + std::to_string(App::Instance().MinorVersion() + 1) + ".0"; }
std::string Lower() { return std::to_string(App::Instance().MajorVersion() - 1) + ".9.9"; }

std::string UpdateFile(const std::string& version, const std::string& description = "Faster calls.",
                       const std::string& free = "<Free>Yes</Free>") {
  return "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version + "</CurrentVersion>\n<Description>" +
         description + "</Description>\n" + free + "\n</Update>\n";
}

// A whole reply as the server sends it: a status line, headers, a blank line, then the body.
std::string Reply(const std::string& statusAndHeaders, const std::string& body = "") {
  return "HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\n\r\n" + body;
}

const char* const ErrorNotice = "There was a communication error with the website. Please try again later. (Code: ";

std::string Offer(const std::string& version, bool free) {
  return "Version " + fw::Isolated(version) + " is now available. (You are using version " + Running() + ".) " +
         (free ? "This is a free upgrade. Would you like to automatically download this update (using your web browser)?"
               : "This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?");
}

// What the Update window showed when a dialog came up.
struct Shown {
  std::string label;
  bool barVisible = false;
};

class UpdateCheck : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    harness::StartProgram();
    fw::seams().updateHost = server_.HostPort();
    // Records the Update window as the person sees it behind each dialog, then answers as the
    // quiet seams do.
    auto answer = fw::seams().modalAnswer;
    fw::seams().modalAnswer = [this, answer](const fw::MessageRequest& request, QMessageBox& box) {
      if (fw::LiveInstance<updateWindow>() != nullptr)
        shown_.push_back({updateWindow::Instance().Label1().Text(), updateWindow::Instance().ProgressBar1().Visible()});
      return answer(request, box);
    };
  }

  // Check Now, then "Check for Updates", as the person chooses them.
  void Check() {
    EXPECT_TRUE(App::Instance().CheckforUpdateCheckNow_Action());
    harness::Click(selfTest::Instance().PushButton1());
  }
  // Runs the event loop until the check has an outcome: a dialog or a closed Update window.
  void AwaitOutcome(size_t dialogsBefore = 0) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Seen().dialogs.size() > dialogsBefore || fw::LiveInstance<updateWindow>() == nullptr; }, 20000));
    harness::Settle();
  }
  // The check ended as a communication error: one beep, the notice, both windows closed.
  // Returns the code the notice gave.
  int AwaitCommunicationError() {
    AwaitOutcome();
    EXPECT_EQ(Seen().beeps, 1);
    EXPECT_EQ(Seen().dialogs.size(), 1u);
    if (Seen().dialogs.empty()) return 0;
    const std::string& text = Seen().dialogs[0].Message;
    EXPECT_EQ(text.rfind(ErrorNotice, 0), 0u) << text;
    // After the notice: the code's digits, then the closing parenthesis.
    const std::string code = text.substr(std::min(text.size(), std::string(ErrorNotice).size()));
    EXPECT_GE(code.size(), 2u) << text;
    EXPECT_EQ(code.find_first_not_of("0123456789"), code.size() - 1) << text;
    EXPECT_EQ(text.back(), ')') << text;
    EXPECT_TRUE(harness::Closes<updateWindow>());
    EXPECT_FALSE(harness::IsOpen<selfTest>());
    return std::atoi(code.c_str());
  }

  harness::HttpTestServer server_;
  std::vector<Shown> shown_;
};

}  // namespace

TEST_F(UpdateCheck, SelfTestShowsTheRunningVersionAndTheCheckAsksForTheUpdateFileWhileTheBarIsBusy) {
  server_.Respond(200, UpdateFile(Running()));
  server_.Hold();
  EXPECT_TRUE(App::Instance().CheckforUpdateCheckNow_Action());
  selfTest& self = selfTest::Instance();
  EXPECT_EQ(self.Title(), "Self Test");
  EXPECT_EQ(self.Label2().Text(), App::Instance().LongVersion());
  EXPECT_TRUE(self.PushButton1().Default());
  harness::Click(self.PushButton1());
  updateWindow& update = updateWindow::Instance();
  EXPECT_EQ(update.Title(), "Update");
  EXPECT_EQ(update.Label1().Text(), "Checking for update...");
  EXPECT_EQ(update.ProgressBar1().Maximum(), 0);
  EXPECT_TRUE(update.PushButton1().Default());
  EXPECT_TRUE(update.PushButton1().Cancel());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Held() == 1; }, 20000));
  EXPECT_EQ(server_.Paths(), std::vector<std::string>{"/Updates/velloran.xml"});

  // A second press while it is open only brings it forward: no second request. A second
  // request would drop the first and wait unanswered, so the first one's answer reaching the
  // window shows there was none.
  harness::Click(self.PushButton1());
  EXPECT_EQ(&updateWindow::Instance(), &update);
  server_.Release();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, NoticeCurrent);
  EXPECT_EQ(server_.Paths().size(), 1u);
}

struct CurrentCase {
  const char* name;
  int status;
  std::string (*version)();
  friend void PrintTo(const CurrentCase& c, std::ostream* os) { *os << c.name; }
};

class CurrentVersion : public UpdateCheck, public testing::WithParamInterface<CurrentCase> {};

TEST_P(CurrentVersion, SaysSoThenClosesBothWindows) {
  server_.Respond(GetParam().status, UpdateFile(GetParam().version()));
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, NoticeCurrent);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].label, "This version is current.");
  EXPECT_FALSE(shown_[0].barVisible);
  ASSERT_TRUE(harness::Closes<updateWindow>());
  EXPECT_FALSE(harness::IsOpen<selfTest>());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CurrentVersion,
    testing::Values(CurrentCase{"Same", 200, Running},
                    CurrentCase{"FourthFieldIgnored", 200, [] { return Running() + ".9"; }},
                    CurrentCase{"AnyStatusFrom200To299", 203, Running}),
    [](const testing::TestParamInfo<CurrentCase>& info) { return std::string(info.param.name); });

struct OfferCase {
  const char* name;
  std::string (*version)();
  std::string freeElement;
  bool free;
  friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class UpgradeOffer : public UpdateCheck, public testing::WithParamInterface<OfferCase> {};

TEST_P(UpgradeOffer, OffersTheFilesVersionWithTheDescriptionAsPlainExplanation) {
  const std::string description = "  Two lines:\n<b>bold?</b> & more ";
  server_.Respond(200, UpdateFile(GetParam().version(), description, GetParam().freeElement));
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  const fw::MessageRequest& offer = Seen().dialogs[0];
  EXPECT_EQ(offer.Title, "New version available!");
  EXPECT_EQ(offer.Message, Offer(GetParam().version(), GetParam().free));
  EXPECT_EQ(offer.Explanation, fw::Isolated(description));
  EXPECT_EQ(offer.Buttons, (std::vector<std::string>{"OK", "Go to Website", "Cancel"}));
  EXPECT_EQ(offer.Icon, 32);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].label, "Checking for update...");
  EXPECT_FALSE(shown_[0].barVisible);
  // Cancel closes the Update window only.
  EXPECT_FALSE(harness::IsOpen<updateWindow>());
  EXPECT_TRUE(harness::IsOpen<selfTest>());
  EXPECT_TRUE(Seen().urls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UpgradeOffer,
    testing::Values(OfferCase{"NewerFree", Newer, "<Free>Yes</Free>", true},
                    OfferCase{"LowerCountsAsNew", Lower, "<Free>Yes</Free>", true},
                    OfferCase{"PaidWhenNo", Newer, "<Free>No</Free>", false},
                    OfferCase{"PaidWhenEmpty", Newer, "<Free></Free>", false},
                    OfferCase{"PaidWhenBlankBeforeYes", Newer, "<Free> Yes</Free>", false},
                    OfferCase{"PaidWhenMissing", Newer, "", false}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateCheck, TheActionButtonOpensTheDownloadPageAndClosesTheUpdateWindow) {
  server_.Respond(200, UpdateFile(Newer()));
  Seen().answers.push_back(Download);
  Check();
  AwaitOutcome();
  EXPECT_EQ(Seen().urls, std::vector<std::string>{addresses::DownloadPage()});
  EXPECT_EQ(addresses::DownloadPage().rfind("http://" + addresses::MakerHost() + "/", 0), 0u);
  EXPECT_FALSE(harness::IsOpen<updateWindow>());
  EXPECT_TRUE(harness::IsOpen<selfTest>());
}

TEST_F(UpdateCheck, GoToWebsiteOpensTheHomePageAndLeavesTheWindowIdleUntilCancelThenANewCheckAsksAgain) {
  server_.Respond(200, UpdateFile(Newer()));
  Seen().answers.push_back(GoToWebsite);
  Check();
  AwaitOutcome();
  EXPECT_EQ(Seen().urls, std::vector<std::string>{"http://" + addresses::MakerHost()});
  ASSERT_TRUE(harness::IsOpen<updateWindow>());
  updateWindow& idle = updateWindow::Instance();
  EXPECT_EQ(idle.Label1().Text(), "Checking for update...");
  EXPECT_FALSE(idle.ProgressBar1().Visible());

  harness::Click(idle.PushButton1());
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<updateWindow>());
  Seen().answers.push_back(CancelOffer);
  harness::Click(selfTest::Instance().PushButton1());
  AwaitOutcome(1);
  // The idle window asked for nothing more: the new check's request is the second.
  EXPECT_EQ(server_.Paths().size(), 2u);
  EXPECT_EQ(Seen().dialogs.size(), 2u);
}

TEST_F(UpdateCheck, AnEmptyBodyClosesTheUpdateWindowInSilence) {
  server_.Respond(200, "");
  Check();
  AwaitOutcome();
  EXPECT_TRUE(Seen().dialogs.empty());
  EXPECT_FALSE(harness::IsOpen<updateWindow>());
  EXPECT_TRUE(harness::IsOpen<selfTest>());
}

TEST_F(UpdateCheck, TheFirstStartTagCountsEvenInsideAnotherElement) {
  server_.Respond(200, "<Description>see <CurrentVersion>9.9.9</CurrentVersion></Description><CurrentVersion>" +
                           Running() + "</CurrentVersion>");
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, Offer("9.9.9", false));
  EXPECT_EQ(Seen().dialogs[0].Explanation, fw::Isolated("see <CurrentVersion>9.9.9</CurrentVersion>"));
}

// Only the version must be there: a missing description or free flag reads as empty.
TEST_F(UpdateCheck, AFileWithTheVersionAloneIsStillAnOffer) {
  server_.Respond(200, "<CurrentVersion>9.9.9</CurrentVersion><Description>Faster.");
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, Offer("9.9.9", false));
  EXPECT_EQ(Seen().dialogs[0].Explanation, "");
}

// The cancelled request's answer is on the wire before a new check starts: were it to reach the
// program, it would do so before the new check's answer, and its "current" notice would close
// the Self Test window.
TEST_F(UpdateCheck, AReplyAfterCancelChangesNothing) {
  server_.Respond(200, UpdateFile(Running()));
  server_.Hold();
  Check();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Held() == 1; }, 20000));
  harness::Click(updateWindow::Instance().PushButton1());
  server_.Release();  // the server answers before the client has seen the close
  EXPECT_FALSE(harness::IsOpen<updateWindow>());

  server_.Respond(200, UpdateFile(Newer()));
  Seen().answers.push_back(CancelOffer);
  harness::Click(selfTest::Instance().PushButton1());
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, Offer(Newer(), true));
  EXPECT_TRUE(harness::IsOpen<selfTest>());
  EXPECT_EQ(server_.Paths().size(), 2u);
}

// Text from the server reaches the real offer as plain text on every label: markup shows as
// typed, nothing is a link, nothing is loaded.
TEST_F(UpdateCheck, TheOfferShowsTheServersTextsAsPlainTextOnTheRealBox) {
  const std::string description =
      "  <b>x</b> <a href=\"file:///etc/passwd\">y</a>\n   <img src=\"/dev/zero\">";
  const std::string version = "9.<i>9</i>.9";
  server_.Respond(200, UpdateFile(version, description));
  int boxes = 0;
  Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    EXPECT_EQ(box.informativeText().toStdString(), fw::Isolated(description));
    EXPECT_EQ(box.text().toStdString(), Offer(version, true));
    for (QLabel* label : box.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;  // the icon
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_FALSE(label->openExternalLinks());
      EXPECT_FALSE(label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
    }
  };
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(Seen().urls.empty());
}

// However long the description, the offer lies on the screen with its three buttons inside.
TEST_F(UpdateCheck, AVeryLongDescriptionStillGivesAnOfferThatFitsTheScreen) {
  std::string description;
  while (description.size() < 60000) description += "Calls are faster and the board is larger. ";
  description += "\nThe end.";
  server_.Respond(200, UpdateFile(Newer(), description));
  int boxes = 0;
  Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    EXPECT_EQ(box.informativeText().toStdString(), fw::Isolated(description));
    EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
    ASSERT_EQ(box.buttons().size(), 3);
    for (QAbstractButton* button : box.buttons()) {
      EXPECT_TRUE(button->isVisible());
      EXPECT_TRUE(box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())));
    }
  };
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  EXPECT_EQ(boxes, 1);
}

struct FailedTransfer {
  const char* name;
  // Sets the server up; gets the server's own port for addresses that point back at it.
  std::function<void(harness::HttpTestServer&)> serve;
  int code;  // the code the notice must give; 0: any code of a failed transfer
  friend void PrintTo(const FailedTransfer& c, std::ostream* os) { *os << c.name; }
};

class TransferFails : public UpdateCheck, public testing::WithParamInterface<FailedTransfer> {};

// A reply that does not arrive whole, or at all, is no update file, whatever its status line said.
TEST_P(TransferFails, AsACommunicationErrorWithItsCode) {
  GetParam().serve(server_);
  Check();
  const int code = AwaitCommunicationError();
  if (GetParam().code != 0)
    EXPECT_EQ(code, GetParam().code);
  else
    EXPECT_GT(code, 0);
}

const std::string FreeNewFile = "<CurrentVersion>9.9.9</CurrentVersion><Description>Faster.</Description><Free>Yes</Free>";

// A chunked 200 reply with the given chunked body, as the server sends it.
std::string Chunked(const std::string& body) { return Reply("200 OK\r\nTransfer-Encoding: chunked", body); }

// One chunk: its size in hexadecimal, its line end, the data, then what ends it.
std::string ChunkOf(const std::string& data, const std::string& end = "\r\n") {
  std::ostringstream size;
  size << std::hex << data.size();
  return size.str() + "\r\n" + data + end;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, TransferFails,
    testing::Values(
        FailedTransfer{"BrokenConnection", [](harness::HttpTestServer& s) { s.CloseAtOnce(); }, 0},
        FailedTransfer{"BodyShorterThanItsContentLength",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("200 OK\r\nContent-Length: 500", "<CurrentVersion>9.9.9</CurrentVersion><Free>Yes"));
                       },
                       fw::HTTPSocket::CutShortError},
        // A cut update file can still hold both version tags: it must not become an offer.
        FailedTransfer{"BodyCutInsideAChunk",
                       [](harness::HttpTestServer& s) { s.RespondRaw(Chunked("100\r\n" + FreeNewFile)); },
                       fw::HTTPSocket::CutShortError},
        FailedTransfer{"ChunkSizeNotHexadecimal",
                       [](harness::HttpTestServer& s) { s.RespondRaw(Chunked("zz\r\n" + FreeNewFile + "\r\n0\r\n\r\n")); },
                       fw::HTTPSocket::BrokenFramingError},
        FailedTransfer{"ChunkSizeTooLarge",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Chunked("ffffffffffffffff\r\n" + FreeNewFile + "\r\n0\r\n\r\n"));
                       },
                       fw::HTTPSocket::BrokenFramingError},
        FailedTransfer{"ChunkSizeNegative",
                       [](harness::HttpTestServer& s) { s.RespondRaw(Chunked("-1\r\n" + FreeNewFile + "\r\n0\r\n\r\n")); },
                       fw::HTTPSocket::BrokenFramingError},
        FailedTransfer{"ChunkDataWithoutItsLineEnd",
                       [](harness::HttpTestServer& s) { s.RespondRaw(Chunked(ChunkOf(FreeNewFile, "XX") + "0\r\n\r\n")); },
                       fw::HTTPSocket::BrokenFramingError},
        FailedTransfer{"CorruptGzip",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 35",
                                            std::string("\x1f\x8b\x08\x00not a gzip stream at all, really", 35)));
                       },
                       fw::HTTPSocket::EncodedBodyError},
        FailedTransfer{"GzipCutShort",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 40", "\x1f\x8b\x08"));
                       },
                       fw::HTTPSocket::CutShortError},
        FailedTransfer{"RedirectWithoutLocation",
                       [](harness::HttpTestServer& s) { s.RespondRaw(Reply("302 Found\r\nContent-Length: 0")); },
                       fw::HTTPSocket::RedirectWithoutTargetError},
        FailedTransfer{"RedirectWithAnEmptyLocation",
                       [](harness::HttpTestServer& s) { s.RespondRaw(Reply("301 Moved\r\nLocation: \r\nContent-Length: 0")); },
                       fw::HTTPSocket::RedirectWithoutTargetError},
        FailedTransfer{"RedirectToAnUnreadableLocation",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("307 Moved\r\nLocation: http://[::1/x\r\nContent-Length: 0"));
                       },
                       fw::HTTPSocket::RedirectWithoutTargetError},
        FailedTransfer{"RedirectLoop",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("302 Found\r\nLocation: /Updates/velloran.xml\r\nContent-Length: 0"));
                       },
                       fw::HTTPSocket::RedirectLimitError},
        FailedTransfer{"RedirectToAnotherHostName",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("302 Found\r\nLocation: http://localhost:" + std::to_string(s.Port()) +
                                            "/Updates/velloran.xml\r\nContent-Length: 0"));
                       },
                       fw::HTTPSocket::RedirectRefusedError},
        FailedTransfer{"RedirectToAnotherPort",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("301 Moved\r\nLocation: http://127.0.0.1:" + std::to_string(s.Port() == 9 ? 7 : 9) +
                                            "/Updates/velloran.xml\r\nContent-Length: 0"));
                       },
                       fw::HTTPSocket::RedirectRefusedError},
        FailedTransfer{"RedirectToAnotherScheme",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("302 Found\r\nLocation: ftp://127.0.0.1:" + std::to_string(s.Port()) +
                                            "/Updates/velloran.xml\r\nContent-Length: 0"));
                       },
                       fw::HTTPSocket::RedirectRefusedError},
        FailedTransfer{"OversizedBody",
                       [](harness::HttpTestServer& s) { s.Respond(200, FreeNewFile + std::string(64 * 1024, ' ')); },
                       fw::HTTPSocket::BodyLimitError},
        FailedTransfer{"OversizedBodyWithoutLength",
                       [](harness::HttpTestServer& s) {
                         s.RespondRaw(Reply("200 OK", FreeNewFile + std::string(64 * 1024, ' ')));
                       },
                       fw::HTTPSocket::BodyLimitError},
        FailedTransfer{"EndlessBody", [](harness::HttpTestServer& s) { s.Endless(); },
                       fw::HTTPSocket::BodyLimitError},
        // Header bytes are progress, so the time limit does not end them: their size does.
        FailedTransfer{"EndlessHeaders", [](harness::HttpTestServer& s) { s.EndlessHeaders(); },
                       fw::HTTPSocket::BodyLimitError}),
    [](const testing::TestParamInfo<FailedTransfer>& info) { return std::string(info.param.name); });

// A reply that ends well but is not the update file: each cause has its code, and the check asks
// once, never again by itself.
struct NoUpdateFile {
  const char* name;
  std::string reply;
  int code;
  friend void PrintTo(const NoUpdateFile& c, std::ostream* os) { *os << c.name; }
};

class NotTheUpdateFile : public UpdateCheck, public testing::WithParamInterface<NoUpdateFile> {};

TEST_P(NotTheUpdateFile, EndsAsACommunicationErrorWithItsCodeAfterOneRequest) {
  server_.RespondRaw(GetParam().reply);
  Check();
  EXPECT_EQ(AwaitCommunicationError(), GetParam().code);
  EXPECT_EQ(server_.Paths().size(), 1u);
  EXPECT_TRUE(Seen().urls.empty());
}

const std::string LoginPage =
    "<!DOCTYPE html><html><head><title>Welcome to the Harbour Hotel</title></head><body><form method=\"post\" "
    "action=\"/login\">Room number <input name=\"room\"> <button>Connect</button></form></body></html>";

INSTANTIATE_TEST_SUITE_P(
    Replies, NotTheUpdateFile,
    testing::Values(
        NoUpdateFile{"HotelLoginPage", Reply("200 OK\r\nContent-Type: text/html", LoginPage),
                     updateWindow::NotAnUpdateFileError},
        NoUpdateFile{"NotFoundPage", Reply("404 Not Found\r\nContent-Type: text/html", "<h1>404 Not Found</h1>"), 404},
        // Even a server error page that carries an update file is no answer to trust.
        NoUpdateFile{"ServerErrorWithAnUpdateFile", Reply("500 Internal Server Error", FreeNewFile), 500},
        NoUpdateFile{"NotFoundWithoutABody", Reply("404 Not Found\r\nContent-Length: 0"), 404},
        NoUpdateFile{"UnavailablePage", Reply("503 Service Unavailable", "<p>Down for maintenance</p>"), 503},
        NoUpdateFile{"NotModifiedIsNoReply", Reply("304 Not Modified"), 304},
        NoUpdateFile{"VersionWithoutItsEndTag",
                     Reply("200 OK", "<CurrentVersion>9.9.9<Description>Faster.</Description><Free>Yes</Free>"),
                     updateWindow::NotAnUpdateFileError},
        NoUpdateFile{"EndTagBeforeTheStartTag",
                     Reply("200 OK", "</CurrentVersion><CurrentVersion>9.9.9<Free>Yes</Free>"),
                     updateWindow::NotAnUpdateFileError},
        NoUpdateFile{"VersionWithoutItsStartTag", Reply("200 OK", "9.9.9</CurrentVersion><Free>Yes</Free>"),
                     updateWindow::NotAnUpdateFileError}),
    [](const testing::TestParamInfo<NoUpdateFile>& info) { return std::string(info.param.name); });

// Replies framed in each way HTTP allows reach the check whole.
struct Framed {
  const char* name;
  std::function<std::string()> reply;
  friend void PrintTo(const Framed& c, std::ostream* os) { *os << c.name; }
};

class WellFramedReply : public UpdateCheck, public testing::WithParamInterface<Framed> {};

TEST_P(WellFramedReply, IsReadAsTheUpdateFile) {
  server_.RespondRaw(GetParam().reply());
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, NoticeCurrent);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, WellFramedReply,
    testing::Values(
        Framed{"Http10EndedByTheClose", [] { return "HTTP/1.0 200 OK\r\n\r\n" + UpdateFile(Running()); }},
        Framed{"ContentLength",
               [] {
                 return Reply("200 OK\r\nContent-Length: " + std::to_string(UpdateFile(Running()).size()),
                              UpdateFile(Running()));
               }},
        Framed{"Chunked",
               [] {
                 const std::string file = UpdateFile(Running());
                 return Chunked(ChunkOf(file.substr(0, 20)) + ChunkOf(file.substr(20)) + "0\r\n\r\n");
               }},
        Framed{"ContinueThenOk",
               [] { return "HTTP/1.1 100 Continue\r\n\r\n" + Reply("200 OK", UpdateFile(Running())); }}),
    [](const testing::TestParamInfo<Framed>& info) { return std::string(info.param.name); });

// A server that sends its headers a byte at a time is slow, not silent: each byte received
// starts the time limit afresh, however long the whole reply takes.
TEST_F(UpdateCheck, AServerDrippingItsHeadersIsSlowNotSilent) {
  const std::string headers = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n";
  std::vector<std::string> pieces;
  for (char byte : headers) pieces.emplace_back(1, byte);
  pieces.push_back(UpdateFile(Running()));
  // The limit is shortened as the silent server's test does: a pause is a thirtieth of it, while
  // the headers alone take more than twice as long.
  constexpr int Pause = 20, Limit = 600;
  ASSERT_GT(headers.size() * Pause, 2u * Limit);
  server_.RespondInPieces(pieces, Pause);
  Check();
  fw::HTTPSocket& socket = updateWindow::Instance().hp();
  fw::HTTPLimits limits = socket.Limits();
  limits.timeLimit = Limit;
  socket.SetLimits(limits);
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, NoticeCurrent);
}

TEST_F(UpdateCheck, ABodyOfExactlyTheLimitIsStillRead) {
  std::string file = UpdateFile(Newer());
  file += std::string(static_cast<size_t>(64 * 1024) - file.size(), ' ');
  server_.Respond(200, file);
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, Offer(Newer(), true));
}

// A server that takes the request and never answers: the check gives up after the time limit
// (shortened here) as a communication error of its own.
TEST_F(UpdateCheck, ASilentServerEndsAsACommunicationErrorAfterTheTimeLimit) {
  server_.Hold();
  Check();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Held() == 1; }, 20000));
  fw::HTTPSocket& socket = updateWindow::Instance().hp();
  // The limits the update check states for its request.
  EXPECT_EQ(socket.Limits().timeLimit, 30000);
  EXPECT_EQ(socket.Limits().bodyLimit, 64 * 1024);
  EXPECT_EQ(socket.Limits().redirectLimit, 10);
  fw::HTTPLimits limits = socket.Limits();
  limits.timeLimit = 100;
  socket.SetLimits(limits);
  EXPECT_EQ(AwaitCommunicationError(), fw::HTTPSocket::TimeLimitError);
}

TEST_F(UpdateCheck, ARedirectWithinTheSameHostIsFollowed) {
  server_.RespondRawAt("/Updates/velloran.xml", Reply("302 Found\r\nLocation: /Updates/moved.xml\r\nContent-Length: 0"));
  server_.Respond(200, UpdateFile(Newer()));
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  EXPECT_EQ(server_.Paths(), (std::vector<std::string>{"/Updates/velloran.xml", "/Updates/moved.xml"}));
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, Offer(Newer(), true));
}

struct Encoded {
  const char* name;
  std::string contentType;
  std::string description;  // as the server sends it
  std::string shown;        // as the offer shows it
  friend void PrintTo(const Encoded& c, std::ostream* os) { *os << c.name; }
};

class BodyCharset : public UpdateCheck, public testing::WithParamInterface<Encoded> {};

// The body is read in the charset that the reply names, UTF-8 when it names none.
TEST_P(BodyCharset, DecidesHowTheDescriptionReads) {
  server_.Respond(200, UpdateFile(Newer(), GetParam().description), GetParam().contentType);
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Explanation, fw::Isolated(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BodyCharset,
    testing::Values(Encoded{"Utf8WhenNoneIsNamed", "text/xml", "Caf\xC3\xA9 \xE2\x82\xAC", "Café €"},
                    Encoded{"Utf8Named", "text/xml; charset=utf-8", "Caf\xC3\xA9", "Café"},
                    Encoded{"Latin1Named", "text/xml; charset=ISO-8859-1", "Caf\xE9", "Café"}),
    [](const testing::TestParamInfo<Encoded>& info) { return std::string(info.param.name); });

// With its start tag missing, a value runs from the tag's length on, counted in characters: the
// "é" before it takes one position, not two, and no half of it is shown.
TEST_F(UpdateCheck, PositionsInTheBodyCountCharacters) {
  // "<Description>" has 13 characters: the value starts at the 13th, the "x".
  server_.Respond(200, "abcdefghijk\xC3\xA9x</Description><CurrentVersion>9.9.9</CurrentVersion>");
  Seen().answers.push_back(CancelOffer);
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Explanation, fw::Isolated("x"));
  EXPECT_EQ(Seen().dialogs[0].Message, Offer("9.9.9", false));
}

namespace {

// Gives a framework setting another value for the rest of the scope, then the old one back.
template <class T>
class Substituted {
 public:
  Substituted(T& place, std::type_identity_t<T> value) : place_(place), old_(std::exchange(place, std::move(value))) {}
  ~Substituted() { place_ = std::move(old_); }
  Substituted(const Substituted&) = delete;
  Substituted& operator=(const Substituted&) = delete;

 private:
  T& place_;
  T old_;
};

struct ProxyCase {
  const char* name;
  // Sets the environment up, given the proxy's "host:port".
  void (*environment)(const std::string& proxy);
  bool viaProxy;
  friend void PrintTo(const ProxyCase& c, std::ostream* os) { *os << c.name; }
};

class Proxy : public UpdateCheck, public testing::WithParamInterface<ProxyCase> {
 protected:
  std::string UpdateFileUrl(const std::string& path = "/Updates/velloran.xml") const {
    return "http://" + server_.HostPort() + path;
  }
  harness::HttpTestServer proxy_;  // a proxy that answers every request itself
};

}  // namespace

// The request goes the way the environment says, as other programs' requests do.
TEST_P(Proxy, TheEnvironmentDecidesWhetherTheRequestGoesThroughIt) {
  server_.Respond(200, UpdateFile(Running()));
  proxy_.Respond(200, UpdateFile(Running()));
  GetParam().environment(proxy_.HostPort());
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, NoticeCurrent);
  if (GetParam().viaProxy) {
    EXPECT_EQ(proxy_.Paths(), std::vector<std::string>{UpdateFileUrl()});
    EXPECT_TRUE(server_.Paths().empty());
  } else {
    EXPECT_TRUE(proxy_.Paths().empty());
    EXPECT_EQ(server_.Paths(), std::vector<std::string>{"/Updates/velloran.xml"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Environment, Proxy,
    testing::Values(
        ProxyCase{"HttpProxy", [](const std::string& proxy) { setenv("http_proxy", ("http://" + proxy).c_str(), 1); },
                  true},
        ProxyCase{"AllProxy", [](const std::string& proxy) { setenv("all_proxy", ("http://" + proxy).c_str(), 1); },
                  true},
        ProxyCase{"NoProxyNamesTheHost",
                  [](const std::string& proxy) {
                    setenv("http_proxy", ("http://" + proxy).c_str(), 1);
                    setenv("no_proxy", "example.org,127.0.0.1", 1);
                  },
                  false},
        ProxyCase{"HttpsProxyIsForHttpsAlone",
                  [](const std::string& proxy) { setenv("https_proxy", ("http://" + proxy).c_str(), 1); }, false}),
    [](const testing::TestParamInfo<ProxyCase>& info) { return std::string(info.param.name); });

// Through a proxy, a redirect is judged by where it leads, not by where the connection goes:
// within the update file's host it is followed (through the proxy again), to another host it is
// refused.
TEST_F(Proxy, ARedirectThroughItIsJudgedByItsTarget) {
  setenv("http_proxy", ("http://" + proxy_.HostPort()).c_str(), 1);
  proxy_.RespondRawAt(UpdateFileUrl(), Reply("302 Found\r\nLocation: /Updates/moved.xml\r\nContent-Length: 0"));
  proxy_.Respond(200, UpdateFile(Running()));
  Check();
  AwaitOutcome();
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message, NoticeCurrent);
  EXPECT_EQ(proxy_.Paths(), (std::vector<std::string>{UpdateFileUrl(), UpdateFileUrl("/Updates/moved.xml")}));

  Seen() = harness::Recorded{};
  proxy_.RespondRawAt(UpdateFileUrl(), Reply("302 Found\r\nLocation: http://localhost:" + std::to_string(server_.Port()) +
                                                 "/Updates/velloran.xml\r\nContent-Length: 0"));
  Check();
  EXPECT_EQ(AwaitCommunicationError(), fw::HTTPSocket::RedirectRefusedError);
  EXPECT_EQ(proxy_.Paths().size(), 3u);
  EXPECT_TRUE(server_.Paths().empty());
}

// The request names the program and its version, as the start-up names the application.
TEST_F(UpdateCheck, TheRequestSaysWhoAsks) {
  struct Named {
    const QString before = QCoreApplication::applicationName();
    ~Named() { QCoreApplication::setApplicationName(before); }
  } restored;
  QCoreApplication::setApplicationName("Velloran");
  server_.Respond(200, UpdateFile(Running()));
  Check();
  AwaitOutcome();
  ASSERT_EQ(server_.Heads().size(), 1u);
  EXPECT_NE(server_.Heads()[0].find("\r\nUser-Agent: Velloran/" + Running() + "\r\n"), std::string::npos)
      << server_.Heads()[0];
}

struct UnusableLibrary {
  const char* name;
  const char* file;
  friend void PrintTo(const UnusableLibrary& c, std::ostream* os) { *os << c.name; }
};

class TransferLibrary : public UpdateCheck, public testing::WithParamInterface<UnusableLibrary> {};

// A program whose transfer library is gone or broken starts all the same; the check that needs it
// ends as a communication error with the code that says so, and asks nothing.
TEST_P(TransferLibrary, ThatCannotBeUsedEndsTheCheckWithItsCode) {
  fw::seams().transferLibrary = GetParam().file;
  Check();
  EXPECT_EQ(AwaitCommunicationError(), fw::HTTPSocket::TransferLibraryError);
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_EQ(Seen().dialogs[0].Message,
            "There was a communication error with the website. Please try again later. (Code: 1009)");
  EXPECT_TRUE(server_.Paths().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, TransferLibrary,
    testing::Values(UnusableLibrary{"Missing", "/nonexistent/libcurl.so.4"},
                    // A library that is there but is not libcurl: none of its functions.
                    UnusableLibrary{"WithoutItsFunctions", "libz.so.1"}),
    [](const testing::TestParamInfo<UnusableLibrary>& info) { return std::string(info.param.name); });

// An error of the library's multi interface, which drives the transfer, ends the check at once
// with its own code, long before the time limit would. No real condition brings one about at
// will, so the library's function answers with one here.
struct RefusedCall {
  const char* name;
  void (*refuse)(fw::transfer::Functions& curl);
  friend void PrintTo(const RefusedCall& c, std::ostream* os) { *os << c.name; }
};

class MultiInterface : public UpdateCheck, public testing::WithParamInterface<RefusedCall> {};

// A lambda cannot take the variable arguments of libcurl's setopt.
static CURLMcode RefuseAnyOption(CURLM*, CURLMoption, ...) { return CURLM_UNKNOWN_OPTION; }

TEST_P(MultiInterface, ThatRefusesEndsTheCheckAtOnceWithItsCode) {
  fw::transfer::Functions* curl = fw::transfer::Load();
  ASSERT_NE(curl, nullptr);
  fw::transfer::Functions refusing = *curl;
  GetParam().refuse(refusing);
  Substituted<fw::transfer::Functions> library(*curl, refusing);
  server_.Respond(200, UpdateFile(Running()));
  Check();
  // Were the error let pass, the request would stall until the time limit, shortened here so
  // that it would end with the time limit's code rather than keep the test waiting.
  if (updateWindow* update = fw::LiveInstance<updateWindow>()) {
    fw::HTTPLimits limits = update->hp().Limits();
    limits.timeLimit = 2000;
    update->hp().SetLimits(limits);
  }
  EXPECT_EQ(AwaitCommunicationError(), fw::HTTPSocket::MultiInterfaceError);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, MultiInterface,
    testing::Values(
        RefusedCall{"SettingUp",
                    [](fw::transfer::Functions& curl) {
                      curl.multi_setopt = RefuseAnyOption;
                    }},
        RefusedCall{"TakingTheRequestOn",
                    [](fw::transfer::Functions& curl) {
                      curl.multi_add_handle = [](CURLM*, CURL*) { return CURLM_OUT_OF_MEMORY; };
                    }},
        RefusedCall{"DrivingTheTransfer",
                    [](fw::transfer::Functions& curl) {
                      curl.multi_socket_action = [](CURLM*, curl_socket_t, int, int*) { return CURLM_INTERNAL_ERROR; };
                    }}),
    [](const testing::TestParamInfo<RefusedCall>& info) { return std::string(info.param.name); });

namespace {

// The libraries of this process whose file names start with one of the prefixes.
std::vector<std::string> Mapped(const std::vector<std::string>& prefixes) {
  std::vector<std::string> found;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::string file = line.substr(line.find_last_of('/') + 1);
    for (const std::string& prefix : prefixes)
      if (line.find('/') != std::string::npos && file.rfind(prefix, 0) == 0 &&
          std::find(found.begin(), found.end(), file) == found.end())
        found.push_back(file);
  }
  return found;
}

// What libcurl brings: itself, TLS, LDAP, SSH, RTMP, HTTP/2, international domain names...
const std::vector<std::string> TransferLibraries = {
    "libcurl",  "libssl",  "libcrypto", "libgnutls", "libnettle", "libhogweed", "libldap",
    "liblber",  "libsasl", "libssh",    "librtmp",   "libnghttp", "libpsl",     "libidn2"};

class StartedProgram : public harness::ProgramTest {
 protected:
  void SetUp() override {
    // A fresh process: nothing this test program did before has loaded anything yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProgramTest::SetUp();
  }
};

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name;
  return text;
}

}  // namespace

// The program's whole run, as main starts it, in a process of its own: at Ready none of the
// transfer libraries is mapped; the first check brings libcurl.
TEST_F(StartedProgram, LoadsTheTransferLibraryWithTheFirstCheckAndNotBefore) {
  EXPECT_EXIT(
      {
        harness::HttpTestServer server;
        fw::seams().updateHost = server.HostPort();
        auto* poll = new QTimer();
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
          Window1* main = fw::LiveInstance<Window1>();
          if (!main || !main->Visible()) return;
          poll->stop();
          const std::vector<std::string> atReady = Mapped(TransferLibraries);
          App::Instance().CheckforUpdateCheckNow_Action();
          harness::Click(selfTest::Instance().PushButton1());
          const std::vector<std::string> afterCheck = Mapped({"libcurl"});
          std::cerr << "at Ready:" << Joined(atReady) << "; after the check:" << Joined(afterCheck) << "\n";
          std::_Exit(atReady.empty() && !afterCheck.empty() ? 0 : 1);
        });
        poll->start(10);
        std::_Exit(startup::Main());
      },
      testing::ExitedWithCode(0), "at Ready:; after the check: libcurl");
}
