// Placing a top-level window whose frame the window manager adds only once it is shown. Private
// to the framework: it watches the toolkit's window.
#pragma once
#include <QMargins>
#include <QObject>
#include <functional>

class QWidget;

namespace fw {

// The placement of a top-level window, run once more when the window manager has framed it. A
// placement that centres the frame, or keeps it inside the screen, needs the frame's extents
// around the window; before the window is on the screen the manager has put no frame round it,
// and the placement can only estimate them. As soon as the window is on the screen and the
// manager reports the extents of its frame (on X11, the window's _NET_FRAME_EXTENTS), the
// placement runs again with them. Windows and message boxes alike are placed through it.
class FramedPlacement : public QObject {
 public:
  // Made as a child of the window, which it watches.
  explicit FramedPlacement(QWidget& window);

  // Runs the placement now and, while the frame's extents are not known, once more as soon as
  // they are, with again true. A later placement takes the place of one still waiting.
  void Place(std::function<void(bool again)> placement);
  // Drops the placement waiting for the frame: the program has put the window elsewhere since.
  void Cancel() { waiting_ = nullptr; }
  // The extents of the window's frame as the window manager reports them: on each side, how far
  // the frame reaches beyond the window. None (all 0) until the manager has framed the window.
  QMargins Extents() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceAgainOnceFramed();

  QWidget& window_;
  std::function<void(bool again)> waiting_;
};

}  // namespace fw
