// One running copy per preferences folder: the lock beside the preferences file and the local
// socket through which a later start asks the running copy to come forward. Both copies run in
// this process where that is enough: the lock is one per open file, so two claims made here
// meet as two processes would, and a later start waits for its answer on the event loop, so
// the copy asked can answer from the same thread. A copy that is killed is a real child process.
#include <gtest/gtest.h>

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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/Application.h"
#include "framework/OneCopy.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace fs = std::filesystem;
using Start = fw::OneCopy::Start;

namespace {

constexpr int Patience = 10000;  // what the program gives a running copy to answer

class OneCopy : public harness::ProgramTest {
 public:
  // A copy that claims the folder (or asks the copy that holds it) and counts the requests it
  // is asked to meet.
  struct Copy {
    fw::OneCopy claim{"velloran30"};
    int asked = 0;
    bool answer = true;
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

// A process that holds the lock on the folder's lock file and leaves a socket file beside it
// the way a copy of the program does, until it is killed.
pid_t HolderProcess(const std::string& lockPath, const std::string& socketPath) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(lockPath.c_str(), O_RDONLY | O_CREAT, 0666);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) _exit(1);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(server, 1) != 0) _exit(2);
    if (write(ready[1], "r", 1) != 1) _exit(3);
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
  const std::string folder = harness::PreferencesFolder();
  EXPECT_EQ(first.claim.LockPath(), folder + "/velloran30.lock");
  EXPECT_EQ(first.claim.SocketPath(), folder + "/velloran30.socket");

  EXPECT_TRUE(HandsALaterStartTo(first));
  EXPECT_TRUE(HandsALaterStartTo(first));
}

TEST_F(OneCopy, GivingTheFolderUpLetsTheNextStartRunAndServe) {
  auto first = std::make_unique<Copy>();
  ASSERT_EQ(first->Begin(), Start::Runs);
  first.reset();
  EXPECT_FALSE(fs::exists(harness::PreferencesFolder() + "/velloran30.socket"));

  Copy second;
  ASSERT_EQ(second.Begin(), Start::Runs);
  EXPECT_TRUE(HandsALaterStartTo(second));
}

// A copy that is closing says no; the later start waits until it has let go and then runs.
TEST_F(OneCopy, ALaterStartWaitsForAClosingCopyAndThenRuns) {
  auto first = std::make_unique<Copy>();
  ASSERT_EQ(first->Begin(), Start::Runs);
  first->answer = false;
  first->onAsked = [&first] { QTimer::singleShot(0, [&first] { first.reset(); }); };
  Copy later;
  EXPECT_EQ(later.Begin(), Start::Runs);
  EXPECT_EQ(first, nullptr);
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

// The lock file and the socket of a copy that was killed stay behind; neither may block.
TEST_F(OneCopy, AKilledCopyLeavesNothingThatBlocksTheNextStart) {
  const std::string folder = harness::PreferencesFolder();
  const pid_t holder = HolderProcess(folder + "/velloran30.lock", folder + "/velloran30.socket");
  Kill(holder);
  ASSERT_TRUE(fs::exists(folder + "/velloran30.lock"));
  ASSERT_TRUE(fs::is_socket(folder + "/velloran30.socket"));

  Copy next;
  ASSERT_EQ(next.Begin(), Start::Runs);
  EXPECT_TRUE(HandsALaterStartTo(next));
}

// A copy that holds the folder but serves no socket (stopped, or its socket could not be
// made) leaves the later start nothing to ask; it gives up at its deadline.
TEST_F(OneCopy, ACopyThatDoesNotAnswerIsLeftAloneAtTheDeadline) {
  const std::string folder = harness::PreferencesFolder();
  const pid_t holder = HolderProcess(folder + "/velloran30.lock", folder + "/velloran30.socket");
  Copy later;
  EXPECT_EQ(later.Begin(300), Start::NoAnswer);
  Kill(holder);
  EXPECT_EQ(later.asked, 0);
}

// A session that ends while a start waits for its turn (a logout as the running copy starts or
// closes) ends that start too: it neither runs on after the session nor waits out its deadline.
TEST_F(OneCopy, ASessionEndingWhileAStartWaitsEndsThatStart) {
  const std::string folder = harness::PreferencesFolder();
  const pid_t holder = HolderProcess(folder + "/velloran30.lock", folder + "/velloran30.socket");
  fw::SessionEndWatch watch;
  QTimer::singleShot(50, [] { raise(SIGTERM); });
  Copy later;
  EXPECT_EQ(later.Begin(Patience), Start::Ended);
  Kill(holder);
}

// The lock file is the user's alone: another user who could open it could hold the lock.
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

TEST_F(OneCopy, AFolderTooDeepForASocketAddressStillHandsOver) {
  std::string deep = harness::PreferencesFolder();
  while (deep.size() < 120) deep += "/a-folder-with-a-long-name";
  setenv("XDG_CONFIG_HOME", deep.c_str(), 1);
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  EXPECT_EQ(first.claim.LockPath(), deep + "/velloran30.lock");
  // The user's own runtime folder, where no other user can serve a socket in its place.
  EXPECT_EQ(fs::path(first.claim.SocketPath()).parent_path(),
            fs::path(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString()));
  EXPECT_TRUE(HandsALaterStartTo(first));
}

// Where the lock file cannot be opened, the folder itself is locked.
TEST_F(OneCopy, ALockFileThatCannotBeOpenedLeavesTheFolderItselfLocked) {
  const std::string lock = harness::PreferencesFolder() + "/velloran30.lock";
  ASSERT_EQ(symlink("elsewhere", lock.c_str()), 0);
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  EXPECT_TRUE(HandsALaterStartTo(first));
  EXPECT_FALSE(fs::exists(harness::PreferencesFolder() + "/elsewhere"));
}

// Where no folder can be locked the program runs as before, without the guard.
TEST_F(OneCopy, APreferencesFolderThatIsAFileLeavesTheStartUnguarded) {
  const std::string plain = harness::PreferencesFolder() + "/plain-file";
  harness::WriteBytes(plain, "x");
  setenv("XDG_CONFIG_HOME", plain.c_str(), 1);
  Copy first;
  EXPECT_EQ(first.Begin(), Start::Unguarded);
  Copy second;
  EXPECT_EQ(second.Begin(), Start::Unguarded);
}

// Only the one request is met; anything else on the socket is closed without an answer.
struct PeerCase {
  const char* label;
  QByteArray sent;
  bool met;
};

void PrintTo(const PeerCase& c, std::ostream* out) { *out << c.label; }

class OneCopyPeer : public OneCopy, public testing::WithParamInterface<PeerCase> {};

TEST_P(OneCopyPeer, IsAnsweredOnlyForTheRequest) {
  Copy first;
  ASSERT_EQ(first.Begin(), Start::Runs);
  QLocalSocket peer;
  peer.connectToServer(QString::fromStdString(first.claim.SocketPath()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::ConnectedState; }, 5000));
  peer.write(GetParam().sent);
  QByteArray answer;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        answer += peer.readAll();
        return peer.state() == QLocalSocket::UnconnectedState;
      },
      5000))
      << "the running copy kept the connection open";
  EXPECT_EQ(answer, GetParam().met ? QByteArray("yes\n") : QByteArray());
  EXPECT_EQ(first.asked, GetParam().met ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneCopyPeer,
                         testing::Values(PeerCase{"TheRequest", "front\n", true},
                                         PeerCase{"AnotherLine", "quit\n", false},
                                         PeerCase{"TheRequestWithMore", "front please\n", false},
                                         PeerCase{"ALongLineWithoutItsEnd", QByteArray(4096, 'f'), false}),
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

  fw::BringToFront(window);
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
  EXPECT_EQ(QApplication::activeWindow(), frame);
}

TEST_F(OneCopy, BringToFrontLeavesAWindowThatIsNotShownYetToShowItself) {
  fw::Window window;
  fw::BringToFront(window);
  EXPECT_FALSE(window.Visible());
}
