// The base of every object placed on a window: a name (shared by the elements of a control
// array, told apart by Index), a place on the window, and design settings applied from a list.
#pragma once
#include <string>

#include "framework/Props.h"

class QWidget;

namespace fw {

class Window;

class Control {
 public:
  explicit Control(Window& owner);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 for a control that is no array element
  Window& Owner() const { return owner_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  // All four at once: the widget is placed and sized in one step.
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Redraws the control; with immediately, before this call returns.
  void Refresh(bool immediately = true);
  void SetFocus();
  bool HasFocus() const;

  // Text font, size and weight, for controls that show text. Size is in layout units; 0 means
  // the font's standard size.
  const std::string& TextFont() const { return textFont_; }
  void SetTextFont(const std::string& family);
  double TextSize() const { return textSize_; }
  void SetTextSize(double size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);

  // Raises the control's Open event, if it has one; the window does this for every control,
  // in creation order, once it has made them all and before its own Open.
  virtual void RaiseOpen() {}

  // Applies design settings in order. A setting that this kind of control has no behaviour for
  // must be one of the deliberately inert ones (Props.h), else it throws.
  void Apply(const Props& settings);

  // The toolkit widget, or nullptr for an object with no place on the window (a timer).
  QWidget* Widget() const { return widget_; }

 protected:
  // Handles one design setting; returns false when this kind of control has no such setting.
  virtual bool SetProperty(const std::string& name, const Value& value);
  virtual void ApplyFont();
  void SetWidget(QWidget* widget);
  // The window has closed, the close accepted, and its Close event is about to run: what the
  // control has under way for it ends here. A refused close never comes this far.
  virtual void WindowClosed() {}

 private:
  friend class Window;
  Window& owner_;
  std::string name_;
  int index_ = -1;
  QWidget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string textFont_ = "System";
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  bool fontHeld_ = false;     // while design settings are applied
  bool fontPending_ = false;  // a font setting changed while the font was held
};

}  // namespace fw
