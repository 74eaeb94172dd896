/*
 * Program windows: each Window owns a top-level frame whose close, resize and key events call back
 * into it, a content widget that holds the controls, and the controls it adopts. A registry keyed
 * by type holds at most one live implicit window for each type. Closed windows wait in it until
 * the event that closed them has ended. Construct runs in order: layout, controls, menu handlers,
 * each control's Open, then the window's own Open. Geometry works on the client area below any
 * menu bar drawn inside the window.
 */
#include "framework/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "framework/PushButton.h"
#include "framework/private/FramedPlacement.h"
#include "framework/private/QtConvert.h"
#include "framework/Screen.h"

namespace fw {

// Forwards the frame's toolkit events to the Window that owns it. The Window deletes the frame in
// its destructor, so the reference never dangles while the frame lives.
class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(Window& window) : window_(window) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The close is always accepted: OnClose decides what closing means, hiding the frame and
    // deleting the window later.
    event->accept();
    window_.OnClose();
  }
  void resizeEvent(QResizeEvent* event) override {
    QMainWindow::resizeEvent(event);
    window_.OnResized();
  }
  // Return and Enter press the window's default button, Escape its cancel button, as in a dialog.
  void keyPressEvent(QKeyEvent* event) override {
    bool (PushButton::*role)() const = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) role = &PushButton::Default;
    if (event->key() == Qt::Key_Escape) role = &PushButton::Cancel;
    // The first visible, enabled button in adoption order that has the chosen role is pushed, and
    // the key goes no further.
    if (role)
      for (int i = 0; i < window_.ControlCount(); ++i)
        if (auto* button = dynamic_cast<PushButton*>(&window_.ControlAt(i)))
          if ((button->*role)() && button->Visible() && button->Enabled()) {
            button->Push();
            return;
          }
    // Other keys, and these keys when no such button exists, go to the frame's default handling.
    QMainWindow::keyPressEvent(event);
  }

 private:
  Window& window_;
};

namespace {
struct Registry {
  std::map<std::type_index, Window*> live;
  std::vector<Window*> closed;  // closed, waiting to be destroyed once their event has ended
};
Registry& Implicit() {
  static Registry registry;
  return registry;
}
}  // namespace

namespace detail {
Window* FindImplicit(std::type_index type) {
  auto it = Implicit().live.find(type);
  return it == Implicit().live.end() ? nullptr : it->second;
}
void AdoptImplicit(std::type_index type, Window* window) { Implicit().live[type] = window; }
void ForgetImplicit(Window* window) {
  auto& live = Implicit().live;
  for (auto it = live.begin(); it != live.end(); ++it)
    if (it->second == window) {
      live.erase(it);
      return;
    }
}
}  // namespace detail

void ReleaseAllWindows() {
  // Both lists are moved out and emptied before any delete, because each destructor calls
  // ForgetImplicit on the live map. A pending deferred delete then finds its window missing from
  // closed and does nothing.
  auto live = std::move(Implicit().live);
  auto closed = std::move(Implicit().closed);
  Implicit().live.clear();
  Implicit().closed.clear();
  for (auto& [type, window] : live) delete window;
  for (Window* window : closed) delete window;
}

Window* ActiveWindow() {
  QWidget* active = QApplication::activeWindow();
  // Only registered windows are found; any other window is never reported as active.
  for (auto& [type, window] : Implicit().live)
    if (window->Frame() == active) return window;
  return nullptr;
}

Window::Window()
    : frame_(new WindowFrame(*this)), content_(new QWidget(frame_)), placement_(new FramedPlacement(*frame_)) {
  frame_->setCentralWidget(content_);
  // The frame is never deleted by closing: the Window owns it and deletes it in its destructor.
  frame_->setAttribute(Qt::WA_DeleteOnClose, false);
}

Window::~Window() {
  detail::ForgetImplicit(this);
  // Tearing the frame down moves the focus and stops timers; the toolkit's signals from that
  // must not reach controls that are already gone, nor the handlers of a half-destroyed window.
  frame_->blockSignals(true);
  for (QObject* child : frame_->findChildren<QObject*>()) child->blockSignals(true);
  // Controls go first, while their widgets, which are descendants of the frame, still exist.
  controls_.clear();
  delete frame_;
}

void Window::Construct() {
  Layout();
  CreateControls();
  AddMenuHandlers();
  // The application's menu bar serves a window that has none of its own: its keyboard shortcuts
  // work while this window is the active one.
  if (Application* app = Application::Current(); app && !menuBar_ && app->GetMenuBar())
    ServeShortcuts(*frame_, *app->GetMenuBar());
  // built_ is set only after every Open has run, so resizes made during construction raise no
  // Resized event.
  for (const auto& control : controls_) control->RaiseOpen();
  built_ = true;
  Event_Open();
}

void Window::Adopt(std::unique_ptr<Control> control, const std::string& name, int index) {
  control->name_ = name;
  control->index_ = index;
  if (QWidget* widget = control->Widget()) {
    widget->raise();  // a later control lies above the earlier ones
    widget->show();
  }
  controls_.push_back(std::move(control));
}

Control* Window::ControlByName(const std::string& name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

Control* Window::ControlByNameIndex(const std::string& name, int index) const {
  for (const auto& control : controls_)
    if (control->Name() == name && control->Index() == index) return control.get();
  return nullptr;
}

QWidget* Window::Content() const { return content_; }
QMainWindow* Window::Frame() const { return frame_; }

int Window::MenuHeight() const {
  QWidget* bar = frame_->menuWidget();
  if (!bar || !bar->isVisibleTo(frame_)) return 0;
  // A native menu bar lies outside the window, so it takes no height from it.
  if (auto* menuBar = qobject_cast<QMenuBar*>(bar); menuBar && menuBar->isNativeMenuBar()) return 0;
  return bar->sizeHint().height();
}

// This is the frame's title and border height plus the menu bar: with a frame at y 100, a client
// area at 128 and a menu of 24, the offset is 52.
int Window::ContentOffsetTop() const { return frame_->geometry().y() - frame_->frameGeometry().y() + MenuHeight(); }
int Window::ContentOffsetLeft() const { return frame_->geometry().x() - frame_->frameGeometry().x(); }

int Window::Left() const { return frame_->frameGeometry().x() + ContentOffsetLeft(); }
int Window::Top() const { return frame_->frameGeometry().y() + ContentOffsetTop(); }
int Window::Width() const { return frame_->width(); }
// The menu bar is left out here; SetHeight adds it back.
int Window::Height() const { return frame_->height() - MenuHeight(); }

// Placed through the client geometry, not the frame: before the window is first shown its frame
// is not known yet, and a move would put the frame's corner where the content was meant to go.
void Window::SetLeft(int left) {
  placed_ = true;
  placement_->Cancel();
  // The frame moves by the difference: with Left at 150 and 200 wanted, it shifts by 50. placed_
  // keeps Show from placing the window by default.
  frame_->setGeometry(frame_->geometry().translated(left - Left(), 0));
}
void Window::SetTop(int top) {
  placed_ = true;
  placement_->Cancel();
  frame_->setGeometry(frame_->geometry().translated(0, top - Top()));
}
// The size is never set below MinimumWidth, which LimitSize's room can lower.
void Window::SetWidth(int width) { frame_->resize(std::max(width, MinimumWidth()), frame_->height()); }
void Window::SetHeight(int height) {
  frame_->resize(frame_->width(), std::max(height, MinimumHeight()) + MenuHeight());
}

void Window::Place(std::function<void(bool again)> placement) { placement_->Place(std::move(placement)); }

void Window::LimitSize(int width, int height) {
  // At least 1, so a room given as 0 or less still counts as set; the minimum getters test for >
  // 0.
  roomWidth_ = std::max(width, 1);
  roomHeight_ = std::max(height, 1);
  ApplyMinimumSize();
  if (Width() > roomWidth_) SetWidth(roomWidth_);
  if (Height() > roomHeight_) SetHeight(roomHeight_);
}

// With a room set, the minimum gives way to it: minWidth_ 400 in a room of 300 gives 300.
int Window::MinimumWidth() const { return roomWidth_ > 0 ? std::min(minWidth_, roomWidth_) : minWidth_; }
int Window::MinimumHeight() const { return roomHeight_ > 0 ? std::min(minHeight_, roomHeight_) : minHeight_; }

Rect Window::Bounds() const {
  QRect r = frame_->frameGeometry();
  return Rect{r.x(), r.y(), r.width(), r.height()};
}

void Window::SetTitle(const std::string& title) {
  title_ = title;
  frame_->setWindowTitle(ToQtTitle(title));
}

void Window::Show() {
  // The first showing of a window nothing has placed yet places it by default.
  if (!placed_) {
    placed_ = true;
    PlaceByDefault();
  }
  frame_->show();
  frame_->raise();
  frame_->activateWindow();
}

bool Window::Visible() const { return frame_->isVisible(); }

void Window::Close() { frame_->close(); }

void Window::SetFocus() {
  frame_->raise();
  frame_->activateWindow();
}

void Window::Maximize() {
  placement_->Cancel();
  frame_->setWindowState(frame_->windowState() | Qt::WindowMaximized);
}

void Window::Refresh(bool immediately) {
  if (immediately)
    frame_->repaint();
  else
    frame_->update();
}

// The frame's minimum includes the menu bar, because MinimumHeight counts only the client area.
void Window::ApplyMinimumSize() { frame_->setMinimumSize(MinimumWidth(), MinimumHeight() + MenuHeight()); }

// Left to the toolkit, a window opens in the screen's corner, over the main window's menu bar.
void Window::PlaceByDefault() {
  Application* app = Application::Current();
  Window* main = app ? app->LiveMainWindow() : nullptr;
  // Nothing is done without a visible main window other than this one, and the toolkit's own
  // placement stands.
  if (!main || main == this || !main->Visible()) return;
  CentreOver(*this, *main, ScreenOf(*main));
}

void Window::ApplyFrameButtons() {
  Qt::WindowFlags flags = frameKind_ == MovableModalFrame ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  // A maximize button is only offered on a resizeable window.
  if (maximizeButton_ && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  bool wasVisible = frame_->isVisible();
  // Changing a widget's flags hides it, so a window that was shown is shown again.
  frame_->setWindowFlags(flags);
  if (wasVisible) frame_->show();
}

void Window::SetFrameKind(int kind) {
  if (kind != DocumentFrame && kind != MovableModalFrame)
    throw RuntimeException("window frame kind " + std::to_string(kind) + " is not supported");
  frameKind_ = kind;
  // A movable modal dialog keeps the rest of the application from input while it is open.
  frame_->setWindowModality(kind == MovableModalFrame ? Qt::ApplicationModal : Qt::NonModal);
  ApplyFrameButtons();
}

void Window::Apply(const Props& settings) {
  for (const auto& [name, value] : settings) {
    if (name == "Width") SetWidth(AsInt(value, name));
    else if (name == "Height") SetHeight(AsInt(value, name));
    else if (name == "MinWidth") { minWidth_ = AsInt(value, name); ApplyMinimumSize(); }
    else if (name == "MinHeight") { minHeight_ = AsInt(value, name); ApplyMinimumSize(); }
    else if (name == "Title") SetTitle(AsString(value, name));
    else if (name == "Frame") SetFrameKind(AsInt(value, name));
    else if (name == "Resizeable") {
      resizeable_ = AsBool(value, name);
      // The size is fixed at what the frame has now, so Width and Height that come earlier in the
      // settings decide it.
      if (!resizeable_) frame_->setFixedSize(frame_->size());
      ApplyFrameButtons();
    } else if (name == "MaximizeButton") { maximizeButton_ = AsBool(value, name); ApplyFrameButtons(); }
    else if (name == "MinimizeButton") { minimizeButton_ = AsBool(value, name); ApplyFrameButtons(); }
    else if (name == "CloseButton") { closeButton_ = AsBool(value, name); ApplyFrameButtons(); }
    else if (name == "Visible") { if (!AsBool(value, name)) frame_->hide(); }
    else AcceptInert(name, "a window");
  }
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  if (bar) InstallMenuBar(*frame_, *bar);
  // This is reapplied because MenuHeight may have changed with the bar.
  ApplyMinimumSize();
}

void Window::OnClose() {
  // A second close request, such as Close called during the close, does nothing.
  if (closing_) return;
  closing_ = true;
  // The window leaves the registry at once, so FindImplicit never returns a closing window.
  detail::ForgetImplicit(this);
  for (const auto& control : controls_) control->WindowClosed();
  Dispatch([this] { Event_Close(); });
  frame_->hide();
  // Destroyed once the toolkit has finished with the event that closed it.
  Implicit().closed.push_back(this);
  // A zero-delay timer on the application object defers the delete, so the window outlives the
  // close event in progress; ReleaseAllWindows may delete it first.
  QTimer::singleShot(0, qApp, [this] {
    auto& closed = Implicit().closed;
    auto it = std::find(closed.begin(), closed.end(), this);
    if (it == closed.end()) return;  // already released at exit
    closed.erase(it);
    delete this;
  });
}

void Window::OnResized() {
  // No Resized event is raised before Construct has finished, or for a window that is closing.
  if (!built_ || closing_) return;
  Dispatch([this] { Event_Resized(); });
}

}  // namespace fw
