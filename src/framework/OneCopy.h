// One running copy of the program per preferences folder. The copy that starts first holds a
// lock on a file in that folder for as long as it runs. The system drops the lock when the
// process ends, however it ends, so a copy that was killed leaves nothing that blocks the next
// start. A later start finds the lock held and asks the running copy, through a local socket
// beside the lock, to come to the front.
#pragma once
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace fw {

class Window;

class OneCopy {
 public:
  enum class Start {
    Runs,        // this is the only copy: the folder is held until this object goes
    Unguarded,   // the folder cannot be locked (it is no folder): run without a lock
    HandedOver,  // a copy runs on the folder and has answered that it came to the front
    NoAnswer,    // a copy holds the folder but gave no answer and did not end in time
    Ended,       // the session ended while this start waited: it ends too
  };

  // `name` names the lock file, name + ".lock", and the socket, name + ".socket", in the
  // preferences folder.
  explicit OneCopy(std::string name);
  ~OneCopy();  // gives the folder up
  OneCopy(const OneCopy&) = delete;
  OneCopy& operator=(const OneCopy&) = delete;

  // Takes the folder, or asks the copy that holds it to come to the front. A copy that is
  // closing answers no: then the lock is tried again until it is free or `waitMs` has passed.
  // While this object holds the folder, each request from a later start runs `toFront` on the
  // event loop; it gives whether the request is met, false while the program is closing.
  Start Begin(std::function<bool()> toFront, int waitMs);

  // Where the lock and the socket are; the socket goes to the temporary folder under a name
  // made from the folder's where the folder's own path would be too long for a socket address.
  const std::string& LockPath() const { return lockPath_; }
  const std::string& SocketPath() const { return socketPath_; }

 private:
  void Serve();

  std::string name_;
  std::string lockPath_;
  std::string socketPath_;
  int lock_ = -1;
  std::unique_ptr<QLocalServer> server_;
  std::function<bool()> toFront_;
};

// Brings the window to the front with the keyboard focus, restored first when minimised; a
// modal dialog open over it comes forward with it. A window not shown yet is left to show itself.
void BringToFront(Window& window);

}  // namespace fw
