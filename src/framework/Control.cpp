/*
 * Keeps each control's place, size, visibility, enabled state and font settings in its own fields
 * and mirrors them onto the toolkit widget once one is set, so a control without a widget still
 * holds its values. Apply feeds design settings to the virtual SetProperty in list order, holding
 * font changes back so the widget gets one font at the end. Subclasses handle their own settings
 * first and pass the rest here; a false result sends the name to AcceptInert.
 */
#include "framework/Control.h"

#include <QWidget>

#include "framework/private/Fonts.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

Control::Control(Window& owner) : owner_(owner) {}

Control::~Control() = default;  // the widget belongs to the window's content and dies with it

// Font settings made before the widget existed are put on it here.
void Control::SetWidget(QWidget* widget) {
  widget_ = widget;
  ApplyFont();
}

int Control::Left() const { return left_; }
int Control::Top() const { return top_; }
int Control::Width() const { return width_; }
int Control::Height() const { return height_; }

void Control::SetLeft(int left) {
  left_ = left;
  if (widget_) widget_->move(left_, top_);
}
void Control::SetTop(int top) {
  top_ = top;
  if (widget_) widget_->move(left_, top_);
}
void Control::SetWidth(int width) {
  width_ = width;
  // The stored size may be negative, but the widget gets at least 0: a Width of -5 reads back as
  // -5 and shows as 0.
  if (widget_) widget_->resize(std::max(0, width_), std::max(0, height_));
}
void Control::SetHeight(int height) {
  height_ = height;
  if (widget_) widget_->resize(std::max(0, width_), std::max(0, height_));
}

void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (widget_) widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

bool Control::Visible() const { return visible_; }
void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
}

bool Control::Enabled() const { return enabled_; }
void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void Control::Refresh(bool immediately) {
  if (!widget_) return;
  if (immediately)
    widget_->repaint();
  else
    widget_->update();
}

void Control::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::SetTextFont(const std::string& family) {
  textFont_ = family;
  ApplyFont();
}
void Control::SetTextSize(double size) {
  textSize_ = size;
  ApplyFont();
}
void Control::SetBold(bool bold) {
  bold_ = bold;
  ApplyFont();
}

void Control::SetItalic(bool italic) {
  italic_ = italic;
  ApplyFont();
}
void Control::SetUnderline(bool underline) {
  underline_ = underline;
  ApplyFont();
}

void Control::ApplyFont() {
  if (!widget_) return;
  // While Apply holds the font, a change only marks it pending, and Apply builds it once
  // afterwards.
  if (fontHeld_) {
    fontPending_ = true;
    return;
  }
  fontPending_ = false;
  QFont font = MakeFont(textFont_, textSize_, bold_);
  // MakeFont takes family, size and weight; italic and underline are added to its result.
  font.setItalic(italic_);
  font.setUnderline(underline_);
  widget_->setFont(font);
}

void Control::Apply(const Props& settings) {
  // A design sets the family, size and styles one by one: the widget gets the font they make
  // once, after all of them, and not a new font (and its layout) after each.
  struct HeldFont {
    bool& held;
    explicit HeldFont(bool& flag) : held(flag) { held = true; }
    HeldFont(const HeldFont&) = delete;
    HeldFont& operator=(const HeldFont&) = delete;
    // The flag is cleared even when a setting throws, so later font changes are not held forever.
    ~HeldFont() { held = false; }
  };
  {
    HeldFont hold(fontHeld_);
    for (const auto& [name, value] : settings) {
      if (!SetProperty(name, value)) AcceptInert(name, "control " + name_);
    }
  }
  // Runs only if a font setting changed while held: TextSize then Bold gives a single setFont
  // here.
  if (fontPending_) ApplyFont();
}

bool Control::SetProperty(const std::string& name, const Value& value) {
  if (name == "Left") SetLeft(AsInt(value, name));
  else if (name == "Top") SetTop(AsInt(value, name));
  else if (name == "Width") SetWidth(AsInt(value, name));
  else if (name == "Height") SetHeight(AsInt(value, name));
  else if (name == "Visible") SetVisible(AsBool(value, name));
  else if (name == "Enabled") SetEnabled(AsBool(value, name));
  else if (name == "TextFont") SetTextFont(AsString(value, name));
  else if (name == "TextSize") SetTextSize(AsDouble(value, name));
  else if (name == "Bold") SetBold(AsBool(value, name));
  else if (name == "Italic") SetItalic(AsBool(value, name));
  else if (name == "Underline") SetUnderline(AsBool(value, name));
  else if (name == "HelpTag") {
    // On a control with no widget the tip is dropped.
    if (widget_) widget_->setToolTip(ToQt(AsString(value, name)));
  }
  else if (name == "Name") name_ = AsString(value, name);
  else if (name == "Index") index_ = AsInt(value, name);
  else if (name == "TabStop") {
    // Only false has an effect, taking focus away; true leaves the widget's focus policy as it is.
    if (widget_ && !AsBool(value, name)) widget_->setFocusPolicy(Qt::NoFocus);
  } else
    return false;
  return true;
}

}  // namespace fw
