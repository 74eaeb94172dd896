// The re-layout benchmark's yardstick: a main window written in plain Qt widgets, holding copies
// of another window's controls (same kinds, texts, fonts, colours, places and menu titles) and
// rescaling them on resize by the same rule as the program's scaling kit, with no framework
// in between.
#pragma once
#include <QMainWindow>
#include <QRect>
#include <vector>

class QWidget;

class PlainWindow : public QMainWindow {
 public:
  PlainWindow();

  // Copies the model's widget as a plain Qt widget of the same kind; spot: a filled square with
  // a one-pixel border, drawn by its own paint event.
  void AddCopyOf(const QWidget& model, bool spot);
  // Copies the titles of the model's menu bar.
  void CopyMenuTitles(const QMainWindow& model);
  // The content's present size and every control's present place and font become the design
  // that each later resize scales from.
  void TakeDesign();

 private:
  struct Design {
    QWidget* widget;
    QRect bounds;
    int textPixels;  // 0 for a control that shows no text
  };
  void Rescale(int width, int height);

  QWidget* content_;
  QSize design_;
  std::vector<Design> designs_;
  friend class PlainContent;
};
