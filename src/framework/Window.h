// A top-level window. Building it raises, in order, Layout, CreateControls, AddMenuHandlers and
// Open; later Resized and Close. Left, Top, Width and Height are the content area (below any
// menu bar); Bounds is the whole frame with the title bar. Controls stack in creation order.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/MenuHandlers.h"
#include "framework/Props.h"

class QWidget;
class QMainWindow;

namespace fw {

class FramedPlacement;
class MenuBar;
class WindowFrame;

struct Rect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs the build events and then Open; the single-instance accessor calls it once.
  void Construct();

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  Rect Bounds() const;
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // Shows the window. At its first showing, a window that the program has not placed opens
  // centred over the application's main window, inside the available area of that window's
  // screen.
  void Show();
  bool Visible() const;
  // Closes the window: its Close event runs, then the window is forgotten and destroyed.
  void Close();
  void SetFocus();
  void Maximize();

  // Runs the placement now and, while the window manager has not yet framed the window (before
  // its first showing on the screen), once more as soon as it has, with again true, when the
  // frame's size is known (FramedPlacement). A later move by the program cancels that second run.
  void Place(std::function<void(bool again)> placement);
  // Keeps the content no larger than width by height, below the window's minimum size where
  // that is larger: a screen too small for the minimum must still show the whole window.
  void LimitSize(int width, int height);
  // Redraws the whole window; with immediately, before this call returns.
  void Refresh(bool immediately = true);

  // Window settings from a name and value list (size, limits, title, frame kind, buttons...). A
  // setting without behaviour here must be one of the deliberately inert ones, else it throws.
  void Apply(const Props& settings);

  // Frame kinds: an ordinary document window, or a movable modal dialog, which keeps the rest of
  // the application from input while it is open. Any other kind throws.
  static constexpr int DocumentFrame = 0;
  static constexpr int MovableModalFrame = 1;
  void SetFrameKind(int kind);

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);
  // A menu command handled by this window while it is the active one, for an item of its own
  // menu bar or, without one, of the application's; any other name is a RuntimeException.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_.Add(menuBar_, itemName, std::move(handler));
  }
  // Runs this window's handler for the item; false when it has none.
  bool HandleMenu(const std::string& itemName, bool& result) { return menuHandlers_.Handle(itemName, result); }

  // Creates a control on this window and enters it into the control list under its name.
  template <class C>
  C& New(const std::string& name, int index = -1) {
    auto control = std::make_unique<C>(*this);
    C& ref = *control;
    Adopt(std::move(control), name, index);
    return ref;
  }
  Control* ControlByName(const std::string& name) const;
  Control* ControlByNameIndex(const std::string& name, int index) const;
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  Control& ControlAt(int position) const { return *controls_.at(static_cast<size_t>(position)); }

  // Toolkit side, for the framework and for tests.
  QWidget* Content() const;
  QMainWindow* Frame() const;

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Resized() {}

 private:
  friend class WindowFrame;
  void Adopt(std::unique_ptr<Control> control, const std::string& name, int index);
  int MenuHeight() const;
  int ContentOffsetTop() const;
  int ContentOffsetLeft() const;
  void ApplyMinimumSize();
  int MinimumWidth() const;
  int MinimumHeight() const;
  void ApplyFrameButtons();
  void PlaceByDefault();
  void OnClose();
  void OnResized();

  WindowFrame* frame_;
  QWidget* content_;
  FramedPlacement* placement_;  // a child of the frame
  std::vector<std::unique_ptr<Control>> controls_;
  MenuHandlers menuHandlers_;
  MenuBar* menuBar_ = nullptr;
  std::string title_;
  int minWidth_ = 0, minHeight_ = 0;
  int roomWidth_ = 0, roomHeight_ = 0;  // 0: no limit
  bool placed_ = false;
  int frameKind_ = DocumentFrame;
  bool maximizeButton_ = true, minimizeButton_ = true, closeButton_ = true, resizeable_ = true;
  bool built_ = false;
  bool closing_ = false;
};

namespace detail {
Window* FindImplicit(std::type_index type);
void AdoptImplicit(std::type_index type, Window* window);
void ForgetImplicit(Window* window);
}  // namespace detail

// The live window of a class, created (and built) when there is none. A closed window is
// forgotten, so the next call builds a fresh one.
template <class W>
W& Instance() {
  if (Window* live = detail::FindImplicit(typeid(W))) return static_cast<W&>(*live);
  W* window = new W();
  detail::AdoptImplicit(typeid(W), window);
  window->Construct();
  return *window;
}

// The live window of a class, or nullptr; never builds one.
template <class W>
W* LiveInstance() {
  return static_cast<W*>(detail::FindImplicit(typeid(W)));
}

// The window's control of that name, and index for an element of a control array, as its class;
// a NilObjectException naming it when there is none of that class.
template <class C>
C& ControlNamed(const Window& window, const std::string& name) {
  return Need(dynamic_cast<C*>(window.ControlByName(name)), name);
}
template <class C>
C& ControlNamed(const Window& window, const std::string& name, int index) {
  return Need(dynamic_cast<C*>(window.ControlByNameIndex(name, index)), name + "(" + std::to_string(index) + ")");
}

// Destroys every live window; the application calls it once its event loop has ended.
void ReleaseAllWindows();

// The program's windows, for the menu dispatch: the window whose frame is the active one.
Window* ActiveWindow();

}  // namespace fw
