// One running copy of the program per preferences folder. The copy that starts first holds a
// lock for as long as it runs: on a file beside the preferences file, which every session that
// reaches the file shares, or where no lock can be taken there (a folder that is read-only to
// the user, or another user's), on a file in the user's runtime folder named from the
// preferences folder's real path; a copy that locks beside the file holds that one as well. The
// system drops a lock when the process ends, however it ends, so a copy that was killed leaves
// nothing that blocks the next start.
// The running copy serves a local socket in the user's runtime folder, which only the user can
// reach, and writes its address into the lock file; a later start finds the lock held, reads
// the address there and asks the running copy to come to the front.
#pragma once
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace fw {

class OneCopy {
 public:
  enum class Start {
    Runs,        // this is the only copy: the folder is held until this object goes
    Unguarded,   // no lock could be taken anywhere: run without one
    HandedOver,  // a copy runs on the folder and has answered that it came to the front
    NoAnswer,    // a copy holds the folder but gave no answer and did not end in time
    Closing,     // a copy holds the folder and is closing, but waits for the person to answer
                 // a message, which it has brought to the front
    Ended,       // the session ended while this start waited: it ends too
  };

  // What the running copy did about a later start's request.
  enum class Answer {
    Front,        // it came to the front: the later start ends
    Closing,      // it is closing and about to let go: the later start waits for its turn
    ClosingAsks,  // it is closing but waits for the person to answer a message, now in front
  };

  // `name` names the lock file, name + ".lock" in the preferences folder, and the lock file
  // and the socket in the runtime folder, name + "-" + a digest of the folder's real path.
  explicit OneCopy(std::string name);
  ~OneCopy();  // gives the folder up
  OneCopy(const OneCopy&) = delete;
  OneCopy& operator=(const OneCopy&) = delete;

  // Takes the folder, or asks the copy that holds it to come to the front. A copy that is
  // closing is waited for until it has let go or `waitMs` has passed, unless it waits for the
  // person. While this object holds the folder, each request from a later start runs `toFront`
  // on the event loop, and its answer goes back to the later start.
  Start Begin(std::function<Answer()> toFront, int waitMs);

  // The preferences folder, the lock file and the socket's address (empty where there is none).
  const std::string& Folder() const { return folder_; }
  const std::string& LockPath() const { return lockPath_; }
  const std::string& SocketPath() const { return socketPath_; }

 private:
  void Serve();

  std::string name_;
  std::string folder_;
  std::string lockPath_;
  std::string socketPath_;
  int lock_ = -1;
  // The runtime folder's lock, held beside lock_ where that is the one beside the file.
  int runtimeLock_ = -1;
  std::unique_ptr<QLocalServer> server_;
  std::function<Answer()> toFront_;
};

}  // namespace fw
