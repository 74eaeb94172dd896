// One running copy per preferences folder: the lock (beside the preferences file, or in the
// user's runtime folder where none can be taken there) and the local socket in the runtime
// folder through which a later start asks the running copy to come forward. Both copies run in
// this process where that is enough: the lock is one per open file, so two claims made here
// meet as two processes would, and a later start waits for its answer on the event loop, so
// the copy asked can answer from the same thread. A copy that is killed, or holds the lock
// without answering, is a real child process.
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "framework/Application.h"
#include "framework/BringToFront.h"
#include "framework/MsgBox.h"
#include "framework/OneCopy.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace fs = std::filesystem;
using Start = fw::OneCopy::Start;
using Answer = fw::OneCopy::Answer;

namespace {

constexpr int Patience = 10000;  // what the program gives a running copy to answer

class OneCopy : public harness::ProgramTest {
 public:
  // A copy that claims the folder (or asks the copy that holds it) and counts the requests it
  // is asked to meet.
  struct Copy {
    fw::OneCopy claim{"velloran30"};
    int asked = 0;
    Answer answer = Answer::Front;
    std::function<void()> onAsked;
    Start Begin(int waitMs = Patience) {
      return claim.Begin(
          [this] {
            ++asked;
            if (onAsked) onAsked();
            return answer;
          },
          waitMs);
    }
  };
};

// Whether a later start with the folder is handed over to the running copy, which is asked once.
testing::AssertionResult HandsALaterStartTo(OneCopy::Copy& running) {
  const int before = running.asked;
  OneCopy::Copy later;
  if (const Start start = later.Begin(); start != Start::HandedOver)
    return testing::AssertionFailure() << "the later start was not handed over (" << static_cast<int>(start) << ")";
  if (running.asked != before + 1)
    return testing::AssertionFailure() << "the running copy was asked " << running.asked - before << " times";
  return testing::AssertionSuccess();
}

std::string RuntimeFolder() { return std::getenv("XDG_RUNTIME_DIR"); }

std::string Parent(const std::string& path) { return fs::path(path).parent_path().string(); }

fs::perms Permissions(const std::string& path) {
  return fs::symlink_status(path).permissions() & (fs::perms::all | fs::perms::set_uid | fs::perms::set_gid |
                                                   fs::perms::sticky_bit);
}

// Hands a file to another user; false where this process may not (it is not root).
bool GiveToAnotherUser(const std::string& path) {
  const passwd* nobody = getpwnam("nobody");
  return nobody != nullptr && nobody->pw_uid != geteuid() && lchown(path.c_str(), nobody->pw_uid, -1) == 0;
}

// Where a copy of the program holds its lock and serves its socket with the folder.
struct Places {
  std::string lock, socket;
};
Places PlacesOfACopy() {
  OneCopy::Copy probe;
  EXPECT_EQ(probe.Begin(), Start::Runs);
  return {probe.claim.LockPath(), probe.claim.SocketPath()};
}

// A process that holds the lock on the lock file until it is killed and, when it serves,
// listens on the socket and writes its address into the lock file the way a copy of the
// program does, but never answers.
pid_t HolderProcess(const Places& places, bool serves) {
  const std::string line = places.socket + "\n";  // made before the fork: the child allocates nothing
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(places.lock.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) _exit(1);
    if (serves) {
      unlink(places.socket.c_str());
      const int server = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      places.socket.copy(address.sun_path, sizeof address.sun_path - 1);
      if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(server, 1) != 0) _exit(2);
      if (ftruncate(fd, 0) != 0 || pwrite(fd, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size()))
        _exit(3);
    }
    if (write(ready[1], "r", 1) != 1) _exit(4);
    for (;;) pause();
  }
  close(ready[1]);
  char byte = 0;
  EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the holder did not take the lock";
  close(ready[0]);
  return child;
}

void Kill(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace

TEST_F(OneCopy, TheFirstStartRunsAndALaterOneIsHandedOverToIt) {
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  EXPECT_EQ(first.claim.LockPath(), harness::PreferencesFolder() + "/velloran30.lock");
  EXPECT_EQ(Parent(first.claim.SocketPath()), RuntimeFolder());
  EXPECT_TRUE(fs::is_socket(first.claim.SocketPath()));
  // The lock file tells a later start where to ask.
  EXPECT_EQ(harness::ReadBytes(first.claim.LockPath()), first.claim.SocketPath() + "\n");

  EXPECT_TRUE(HandsALaterStartTo(first));
  EXPECT_TRUE(HandsALaterStartTo(first));
}

TEST_F(OneCopy, GivingTheFolderUpLetsTheNextStartRunAndServe) {
  auto first = std::make_unique<Copy>();
  ASSERT_EQ(first->Begin(), Start::Runs);
  const std::string socket = first->claim.SocketPath();
  first.reset();
  EXPECT_FALSE(fs::exists(socket));

  Copy second;
  ASSERT_EQ(second.Begin(), Start::Runs);
  EXPECT_TRUE(HandsALaterStartTo(second));
}

// A copy that is closing says so; the later start waits until it has let go and then runs.
TEST_F(OneCopy, ALaterStartWaitsForAClosingCopyAndThenRuns) {
  auto first = std::make_unique<Copy>();
  ASSERT_EQ(first->Begin(), Start::Runs);
  first->answer = Answer::Closing;
  // It lets go a while after the first request, long after its answer has been read.
  QTimer closes;
  closes.setSingleShot(true);
  QObject::connect(&closes, &QTimer::timeout, [&first] { first.reset(); });
  first->onAsked = [&closes] {
    if (!closes.isActive()) closes.start(300);
  };
  Copy later;
  EXPECT_EQ(later.Begin(), Start::Runs);
  EXPECT_EQ(first, nullptr) << "the later start ran beside the copy that was still closing";
}

// A copy that is closing but waits for the person to answer a message first ends the later
// start at once: waiting would only keep the person guessing.
TEST_F(OneCopy, AClosingCopyThatWaitsForThePersonEndsTheLaterStartAtOnce) {
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  first.answer = Answer::ClosingAsks;
  Copy later;
  EXPECT_EQ(later.Begin(), Start::Closing);
  EXPECT_EQ(first.asked, 1);
}

TEST_F(OneCopy, EachPreferencesFolderHasACopyOfItsOwn) {
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  QTemporaryDir other;
  setenv("XDG_CONFIG_HOME", other.path().toLocal8Bit().constData(), 1);
  Copy beside;
  EXPECT_EQ(beside.Begin(), Start::Runs);
  EXPECT_TRUE(HandsALaterStartTo(beside));
  EXPECT_EQ(first.asked, 0);
}

// The lock file, its address and the socket of a copy that was killed stay behind; none may
// block.
TEST_F(OneCopy, AKilledCopyLeavesNothingThatBlocksTheNextStart) {
  const Places places = PlacesOfACopy();
  Kill(HolderProcess(places, true));
  ASSERT_TRUE(fs::is_socket(places.socket));

  Copy next;
  ASSERT_EQ(next.Begin(), Start::Runs);
  EXPECT_TRUE(HandsALaterStartTo(next));
}

// A copy that holds the folder but does not answer (stopped, or busy) is left alone at the
// later start's deadline.
TEST_F(OneCopy, ACopyThatDoesNotAnswerIsLeftAloneAtTheDeadline) {
  const pid_t holder = HolderProcess(PlacesOfACopy(), true);
  Copy later;
  EXPECT_EQ(later.Begin(300), Start::NoAnswer);
  Kill(holder);
  EXPECT_EQ(later.asked, 0);
}

// A session that ends while a start waits for its turn (a logout as the running copy starts or
// closes) ends that start too: it neither runs on after the session nor waits out its deadline.
TEST_F(OneCopy, ASessionEndingWhileAStartWaitsEndsThatStart) {
  const pid_t holder = HolderProcess(PlacesOfACopy(), false);
  fw::SessionEndWatch watch;
  QTimer::singleShot(50, [] { raise(SIGTERM); });
  Copy later;
  EXPECT_EQ(later.Begin(Patience), Start::Ended);
  Kill(holder);
}

// The lock file is the user's alone: another user who could open it could hold the lock, or
// write an address of their own into it.
TEST_F(OneCopy, TheLockFileIsTheUsersAlone) {
  const std::string lock = harness::PreferencesFolder() + "/velloran30.lock";
  ASSERT_TRUE(fs::create_directories(harness::PreferencesFolder()) || fs::exists(harness::PreferencesFolder()));
  {
    std::ofstream older(lock);  // left readable by all, as an earlier start made it
  }
  fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  EXPECT_EQ(fs::status(lock).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// The running copy is found however the later start spells the folder, and whatever runtime
// folder its session has.
struct SpellingCase {
  const char* label;
  bool tooDeepForASocketAddress;  // the folder's real path
  bool anotherRuntimeFolder;      // of the later start
  bool noLockBeside;              // the lock is in the runtime folder
};

void PrintTo(const SpellingCase& c, std::ostream* out) { *out << c.label; }

class OneCopySpelling : public OneCopy, public testing::WithParamInterface<SpellingCase> {};

TEST_P(OneCopySpelling, HandsOverHoweverTheFolderIsSpelt) {
  const std::string base = harness::PreferencesFolder();
  std::string real = base + "/real";
  if (GetParam().tooDeepForASocketAddress)
    while (real.size() < 120) real += "/a-folder-with-a-long-name";
  fs::create_directories(real);
  const std::string link = base + "/link";
  fs::create_directory_symlink(real, link);
  if (GetParam().noLockBeside) {
    ASSERT_EQ(symlink("elsewhere", (real + "/velloran30.lock").c_str()), 0);
  }
  setenv("XDG_CONFIG_HOME", real.c_str(), 1);
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);

  setenv("XDG_CONFIG_HOME", link.c_str(), 1);
  QTemporaryDir otherRuntime;
  if (GetParam().anotherRuntimeFolder) setenv("XDG_RUNTIME_DIR", otherRuntime.path().toLocal8Bit().constData(), 1);
  EXPECT_TRUE(HandsALaterStartTo(first));
}

INSTANTIATE_TEST_SUITE_P(Cases, OneCopySpelling,
                         testing::Values(SpellingCase{"ThroughALink", false, false, false},
                                         SpellingCase{"ThroughALinkToAFolderTooDeepForASocketAddress", true, false, false},
                                         SpellingCase{"ThroughALinkWithTheLockInTheRuntimeFolder", false, false, true},
                                         SpellingCase{"FromAnotherRuntimeFolder", false, true, false}),
                         [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.label); });

// Where no lock can be taken beside the preferences file, the runtime folder holds it: two
// copies still never run on one file.
struct NoLockBesideCase {
  const char* label;
  // Makes the preferences folder so; false where this process may not.
  std::function<bool(const std::string& folder)> arrange;
};

void PrintTo(const NoLockBesideCase& c, std::ostream* out) { *out << c.label; }

class OneCopyNoLockBeside : public OneCopy, public testing::WithParamInterface<NoLockBesideCase> {};

TEST_P(OneCopyNoLockBeside, LeavesTheLockToTheRuntimeFolder) {
  const std::string folder = harness::PreferencesFolder();
  fs::create_directories(folder);
  if (!GetParam().arrange(folder)) GTEST_SKIP() << "only root can give a file to another user";
  const fs::file_status before = fs::symlink_status(folder + "/velloran30.lock");
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  EXPECT_EQ(Parent(first.claim.LockPath()), RuntimeFolder());
  EXPECT_TRUE(HandsALaterStartTo(first));
  // Whatever stood beside the file was left as it was, and nothing was made through a link.
  EXPECT_EQ(fs::symlink_status(folder + "/velloran30.lock").type(), before.type());
  EXPECT_FALSE(fs::exists(folder + "/elsewhere"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneCopyNoLockBeside,
    testing::Values(
        NoLockBesideCase{"TheLockFileIsALink",
                         [](const std::string& folder) {
                           return symlink("elsewhere", (folder + "/velloran30.lock").c_str()) == 0;
                         }},
        NoLockBesideCase{"TheLockFileIsAFolder",
                         [](const std::string& folder) { return fs::create_directory(folder + "/velloran30.lock"); }},
        // A folder another user owns, or one read-only to this user, refuses the file the same
        // way; only this one can be made where the tests run as root.
        NoLockBesideCase{"TheLockFileIsAnotherUsers",
                         [](const std::string& folder) {
                           harness::WriteBytes(folder + "/velloran30.lock", "");
                           return GiveToAnotherUser(folder + "/velloran30.lock");
                         }},
        NoLockBesideCase{"ThePreferencesFolderIsAFile",
                         [](const std::string& folder) {
                           harness::WriteBytes(folder + "/plain-file", "x");
                           setenv("XDG_CONFIG_HOME", (folder + "/plain-file").c_str(), 1);
                           return true;
                         }}),
    [](const testing::TestParamInfo<NoLockBesideCase>& info) { return std::string(info.param.label); });

// A copy that could lock only in the runtime folder runs on once the obstacle beside the file is
// gone: a later start, which can lock beside the file now, is still handed over to it.
TEST_F(OneCopy, ACopyLockedInTheRuntimeFolderKeepsALaterStartOutOnceTheFileIsFree) {
  const std::string folder = harness::PreferencesFolder();
  fs::create_directories(folder);
  ASSERT_EQ(symlink("elsewhere", (folder + "/velloran30.lock").c_str()), 0);
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  ASSERT_EQ(Parent(first.claim.LockPath()), RuntimeFolder());
  fs::remove(folder + "/velloran30.lock");
  EXPECT_TRUE(HandsALaterStartTo(first));
}

// Without a runtime folder the lock beside the file still keeps a second copy out, which finds
// no one to ask and says so rather than run.
TEST_F(OneCopy, WithoutARuntimeFolderTheLockBesideTheFileStillKeepsALaterStartOut) {
  harness::NoRuntimeFolder();
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  EXPECT_EQ(first.claim.SocketPath(), "");
  Copy later;
  EXPECT_EQ(later.Begin(300), Start::NoAnswer);
}

// Where no lock can be had at all the start runs, unguarded: the program says so.
TEST_F(OneCopy, WithoutARuntimeFolderOrALockBesideTheFileTheStartIsUnguarded) {
  const std::string folder = harness::PreferencesFolder();
  fs::create_directories(folder);
  ASSERT_EQ(symlink("elsewhere", (folder + "/velloran30.lock").c_str()), 0);
  harness::NoRuntimeFolder();
  Copy first;
  EXPECT_EQ(first.Begin(), Start::Unguarded);
  Copy second;
  EXPECT_EQ(second.Begin(), Start::Unguarded);
}

// The socket is in a folder of the user's alone, and closed to others itself, whatever the
// umask: another user who reached it could bring the window up, or answer in the copy's place.
struct RuntimeCase {
  const char* label;
  // Makes the session's runtime folder at that path so, or leaves it unset; false where this
  // process may not.
  std::function<bool(const std::string& given)> arrange;
  bool used;  // else the one in the temporary folder is
};

void PrintTo(const RuntimeCase& c, std::ostream* out) { *out << c.label; }

class OneCopyRuntime : public OneCopy, public testing::WithParamInterface<RuntimeCase> {};

std::function<bool(const std::string&)> SessionFolderWith(fs::perms permissions) {
  return [permissions](const std::string& given) {
    fs::create_directory(given);
    fs::permissions(given, permissions);
    return true;
  };
}

TEST_P(OneCopyRuntime, KeepsTheSocketInAFolderOfTheUsersAlone) {
  const std::string scratch = harness::PreferencesFolder() + "/scratch";
  const std::string given = scratch + "/session", temporary = scratch + "/tmp";
  fs::create_directories(temporary);
  fs::permissions(temporary, fs::perms::all | fs::perms::sticky_bit);
  setenv("TMPDIR", temporary.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", given.c_str(), 1);
  if (!GetParam().arrange(given)) GTEST_SKIP() << "only root can give a folder to another user";
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const std::string expected = GetParam().used ? given : temporary + "/runtime-" + user->pw_name;

  const mode_t umaskBefore = umask(0);
  Copy first;
  const Start start = first.Begin();
  umask(umaskBefore);
  ASSERT_EQ(start, Start::Runs);
  EXPECT_EQ(Parent(first.claim.SocketPath()), expected);
  EXPECT_EQ(Permissions(expected), fs::perms::owner_all);
  EXPECT_EQ(Permissions(first.claim.SocketPath()), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(HandsALaterStartTo(first));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneCopyRuntime,
    testing::Values(RuntimeCase{"TheSessions", SessionFolderWith(fs::perms::owner_all), true},
                    RuntimeCase{"TheSessionsOpenToOthers", SessionFolderWith(fs::perms::all), true},
                    RuntimeCase{"None",
                                [](const std::string&) {
                                  unsetenv("XDG_RUNTIME_DIR");
                                  return true;
                                },
                                false},
                    RuntimeCase{"AnotherUsers",
                                [](const std::string& given) {
                                  fs::create_directory(given);
                                  return GiveToAnotherUser(given);
                                },
                                false},
                    RuntimeCase{"ALinkToAFolderOfTheUsers",
                                [](const std::string& given) {
                                  fs::create_directory(given + "-real");
                                  fs::permissions(given + "-real", fs::perms::owner_all);
                                  fs::create_directory_symlink(given + "-real", given);
                                  return true;
                                },
                                false}),
    [](const testing::TestParamInfo<RuntimeCase>& info) { return std::string(info.param.label); });

// A peer that connects and says nothing is cut off after a short while: enough of them would
// otherwise use up the running copy's descriptors.
TEST_F(OneCopy, TheRunningCopyClosesAConnectionThatSaysNothing) {
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  QLocalSocket idle;
  idle.connectToServer(QString::fromStdString(first.claim.SocketPath()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return idle.state() == QLocalSocket::ConnectedState; }, 5000));
  EXPECT_TRUE(HandsALaterStartTo(first)) << "an idle peer kept a later start waiting";
  EXPECT_TRUE(QTest::qWaitFor([&] { return idle.state() == QLocalSocket::UnconnectedState; }, 10000))
      << "the running copy kept a connection that said nothing open";
  EXPECT_EQ(first.asked, 1);
}

// Only the one request is met, with the running copy's answer; anything else on the socket is
// closed without one.
struct PeerCase {
  const char* label;
  QByteArray sent;
  Answer answer;      // the running copy's
  QByteArray reply;   // what the peer reads back; empty where it was not asked
};

void PrintTo(const PeerCase& c, std::ostream* out) { *out << c.label; }

class OneCopyPeer : public OneCopy, public testing::WithParamInterface<PeerCase> {};

TEST_P(OneCopyPeer, IsAnsweredOnlyForTheRequest) {
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  first.answer = GetParam().answer;
  QLocalSocket peer;
  peer.connectToServer(QString::fromStdString(first.claim.SocketPath()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::ConnectedState; }, 5000));
  peer.write(GetParam().sent);
  QByteArray reply;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        reply += peer.readAll();
        return peer.state() == QLocalSocket::UnconnectedState;
      },
      5000))
      << "the running copy kept the connection open";
  EXPECT_EQ(reply, GetParam().reply);
  EXPECT_EQ(first.asked, GetParam().reply.isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneCopyPeer,
    testing::Values(PeerCase{"TheRequest", "front\n", Answer::Front, "yes\n"},
                    PeerCase{"TheRequestWhileClosing", "front\n", Answer::Closing, "closing\n"},
                    PeerCase{"TheRequestWhileAMessageHoldsTheClose", "front\n", Answer::ClosingAsks, "asking\n"},
                    PeerCase{"AnotherLine", "quit\n", Answer::Front, ""},
                    PeerCase{"TheRequestWithMore", "front please\n", Answer::Front, ""},
                    PeerCase{"ALongLineWithoutItsEnd", QByteArray(4096, 'f'), Answer::Front, ""}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.label); });

// The running copy's window comes forward as a click on it would bring it: restored when
// minimised, and active.
TEST_F(OneCopy, BringToFrontRestoresAndActivatesTheWindow) {
  fw::Window window;
  window.Show();
  QMainWindow* frame = window.Frame();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  frame->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([frame] { return frame->isMinimized(); }));

  EXPECT_FALSE(fw::BringToFront(&window));
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
  EXPECT_EQ(QApplication::activeWindow(), frame);
}

TEST_F(OneCopy, BringToFrontLeavesAWindowThatIsNotShownYetToShowItself) {
  fw::Window window;
  EXPECT_FALSE(fw::BringToFront(&window));
  EXPECT_FALSE(window.Visible());
}

// A message that waits for the person comes forward over the main window, and before the main
// window is shown (a start-up message about the settings file) on its own.
TEST_F(OneCopy, BringToFrontBringsForwardTheMessageThatWaits) {
  for (const bool mainShown : {false, true}) {
    SCOPED_TRACE(mainShown ? "over the main window, minimised" : "before the main window is shown");
    fw::Window window;
    if (mainShown) window.Show();
    QWidget other;
    bool asks = false, messageActive = false;
    harness::Seen().onBox = [&](QMessageBox& message) {
      if (mainShown) window.Frame()->showMinimized();
      other.show();
      other.activateWindow();
      if (!QTest::qWaitFor([&] { return !message.isActiveWindow(); })) return;
      asks = fw::BringToFront(&window);
      messageActive = QTest::qWaitForWindowActive(&message);
    };
    fw::MsgBox("Velloran could not use its settings file.", fw::msgbox::CautionIcon, "Velloran");
    EXPECT_TRUE(asks);
    EXPECT_TRUE(messageActive);
    EXPECT_EQ(window.Visible(), mainShown);
    if (mainShown) {
      EXPECT_FALSE(window.Frame()->isMinimized());
    }
    harness::Seen().onBox = nullptr;
  }
}
