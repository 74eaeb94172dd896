// The yardstick of the benchmarks that measure what the framework costs: a main window written in
// plain Qt widgets, built from a description of another window (its frame, its controls with
// their kinds, texts, fonts, colours and places, its menu bar's menus and items), with no
// framework in between. The re-layout benchmark describes the live main window
// (PlainDesign.h); the plain_window program builds the description that was generated from it
// when the benchmarks were built. Once TakeDesign is called, a resize rescales the controls by
// the same rule as the program's scaling kit.
#pragma once
#include <QMainWindow>
#include <QRect>
#include <string>
#include <vector>

namespace plain {

// Spot: a filled rectangle with a border, drawn by its own paint event; Blank: a bare QWidget.
enum class Kind { Blank, Label, Button, Slider, ComboBox, Spot };

struct Control {
  Kind kind = Kind::Blank;
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  int focusPolicy = 0;  // Qt::FocusPolicy
  bool mouseTransparent = false;
  std::string font;     // QFont::toString()
  std::string text;     // a label's text, a button's caption
  // Labels
  int alignment = 0;  // Qt::Alignment
  bool fillsBackground = false;
  unsigned textColor = 0, backColor = 0;  // QRgb: the palette's WindowText and Window
  // Sliders
  bool horizontal = true;
  int minimum = 0, maximum = 0, value = 0, singleStep = 1, pageStep = 10;
  // Combo boxes
  bool editable = false;
  std::vector<std::string> items;
  int current = -1;
  // Spots
  unsigned fill = 0, topLeft = 0, bottomRight = 0;  // QRgb
  int borderWidth = 0;
};

// One entry of the menu bar, in the order the menus show them: depth 0 is a title of the bar,
// an entry that opens a menu is followed by that menu's entries one level deeper.
struct MenuEntry {
  int depth = 0;
  std::string text;
  std::string shortcut;  // QKeySequence::PortableText
  bool opensMenu = false;
  bool separator = false;
  bool checkable = false;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

struct Window {
  std::string title;
  int width = 0, height = 0, minimumWidth = 0, minimumHeight = 0;  // the frame's, menu bar included
  std::vector<Control> controls;  // in creation (and stacking) order
  std::vector<MenuEntry> menus;
  int timers = 0;  // controls without a widget of their own, made as stopped QTimers
};

// The program's main window as it opens, generated when the benchmarks are built.
Window MainWindow();

}  // namespace plain

class PlainWindow : public QMainWindow {
 public:
  explicit PlainWindow(const plain::Window& design);

  // The content's present size and every control's present place and font become the design
  // that each later resize scales from.
  void TakeDesign();

 private:
  struct Design {
    QWidget* widget;
    QRect bounds;
    int textPixels;  // 0 for a control that shows no text
  };
  void Add(const plain::Control& control);
  void AddMenus(const std::vector<plain::MenuEntry>& entries);
  void Rescale(int width, int height);

  QWidget* content_;
  QSize design_;
  std::vector<Design> designs_;
  friend class PlainContent;
};
