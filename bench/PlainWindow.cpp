/*
 * Builds the yardstick window in plain Qt widgets from a plain::Window description, then keeps its
 * controls scaled to the content's size. The constructor adds the menu bar from the flat list of
 * menu entries, then each control as a child of the content widget in the described order, then
 * stopped timers, and finally sizes the frame. Each control's widget is recorded in designs_.
 * TakeDesign later records the content size and each control's geometry and pixel font size. From
 * then on, every resize of the content, reported by PlainContent, calls Rescale. Before
 * TakeDesign, design_ is an invalid, empty QSize, so resizes leave the controls where they are.
 */
#include "PlainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

class Spot : public QWidget {
 public:
  Spot(const plain::Control& design, QWidget* parent)
      : QWidget(parent),
        fill_(design.fill),
        topLeft_(design.topLeft),
        bottomRight_(design.bottomRight),
        border_(design.borderWidth) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    // With no positive border width, only the fill is drawn.
    if (border_ <= 0) return;
    const int w = width(), h = height();
    // Top and left bands are drawn first, so the bottom and right bands overwrite the top-right
    // and bottom-left corners in the bottomRight colour.
    painter.fillRect(0, 0, w, border_, topLeft_);
    painter.fillRect(0, 0, border_, h, topLeft_);
    painter.fillRect(0, h - border_, w, border_, bottomRight_);
    painter.fillRect(w - border_, 0, border_, h, bottomRight_);
  }

 private:
  QColor fill_, topLeft_, bottomRight_;
  int border_;
};

// Rounds to the nearest pixel: a design value of 100 with now 1200 and designTotal 800 gives 150.
// The caller guarantees designTotal is at least 1.
int Scaled(int design, int now, int designTotal) {
  return static_cast<int>(std::lround(static_cast<double>(design) * now / designTotal));
}

}  // namespace

// The content rescales the controls whenever it changes size, as the program's window does.
class PlainContent : public QWidget {
 public:
  explicit PlainContent(PlainWindow& window) : QWidget(&window), window_(window) {}

 protected:
  void resizeEvent(QResizeEvent* event) override { window_.Rescale(event->size().width(), event->size().height()); }

 private:
  PlainWindow& window_;
};

// The final resize reaches PlainContent's resizeEvent, but Rescale returns at once because no
// design has been taken yet.
PlainWindow::PlainWindow(const plain::Window& design) : content_(new PlainContent(*this)) {
  setWindowTitle(QString::fromStdString(design.title));
  AddMenus(design.menus);
  setCentralWidget(content_);
  // Controls are created in description order, so later ones stack above earlier ones.
  for (const plain::Control& control : design.controls) Add(control);
  // Each timer is owned by the window and is never started or connected.
  for (int i = 0; i < design.timers; ++i) new QTimer(this);
  setMinimumSize(design.minimumWidth, design.minimumHeight);
  resize(design.width, design.height);
}

void PlainWindow::Add(const plain::Control& design) {
  QWidget* widget = nullptr;
  const QString text = QString::fromStdString(design.text);
  switch (design.kind) {
    case plain::Kind::Label: {
      auto* label = new QLabel(text, content_);
      // The text is shown as written, never interpreted as rich text.
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::Alignment(design.alignment));
      label->setAutoFillBackground(design.fillsBackground);
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, QColor::fromRgba(design.textColor));
      palette.setColor(QPalette::Window, QColor::fromRgba(design.backColor));
      label->setPalette(palette);
      widget = label;
      break;
    }
    case plain::Kind::Button:
      widget = new QPushButton(text, content_);
      break;
    case plain::Kind::Slider: {
      auto* slider = new QSlider(design.horizontal ? Qt::Horizontal : Qt::Vertical, content_);
      slider->setRange(design.minimum, design.maximum);
      slider->setValue(design.value);
      slider->setSingleStep(design.singleStep);
      slider->setPageStep(design.pageStep);
      widget = slider;
      break;
    }
    case plain::Kind::ComboBox: {
      auto* combo = new QComboBox(content_);
      combo->setEditable(design.editable);
      for (const std::string& item : design.items) combo->addItem(QString::fromStdString(item));
      combo->setCurrentIndex(design.current);
      widget = combo;
      break;
    }
    case plain::Kind::Spot:
      widget = new Spot(design, content_);
      break;
    case plain::Kind::Blank:
      widget = new QWidget(content_);
      break;
  }
  QFont font;
  // A missing or unparsable font leaves the widget's default font.
  if (!design.font.empty() && font.fromString(QString::fromStdString(design.font))) widget->setFont(font);
  widget->setFocusPolicy(Qt::FocusPolicy(design.focusPolicy));
  widget->setAttribute(Qt::WA_TransparentForMouseEvents, design.mouseTransparent);
  widget->setEnabled(design.enabled);
  widget->setGeometry(design.left, design.top, design.width, design.height);
  widget->setVisible(design.visible);
  // The bounds and font size recorded here are replaced when TakeDesign runs.
  designs_.push_back(Design{widget, widget->geometry(), 0});
}

void PlainWindow::AddMenus(const std::vector<plain::MenuEntry>& entries) {
  // Resizing open to the entry's depth drops deeper menus, so back() is the menu one level up. For
  // File(0), Recent(1, opens), a(2), Quit(1), Quit is added to File.
  std::vector<QMenu*> open;  // the menu of each depth that entries now go into
  for (const plain::MenuEntry& entry : entries) {
    open.resize(static_cast<size_t>(entry.depth));
    const QString text = QString::fromStdString(entry.text);
    QAction* action = nullptr;
    if (entry.depth == 0) {
      QMenu* menu = menuBar()->addMenu(text);
      open.push_back(menu);
      action = menu->menuAction();
    } else if (entry.separator) {
      action = open.back()->addSeparator();
    } else if (entry.opensMenu) {
      QMenu* menu = open.back()->addMenu(text);
      open.push_back(menu);
      action = menu->menuAction();
    } else {
      action = open.back()->addAction(text);
      action->setShortcut(QKeySequence(QString::fromStdString(entry.shortcut), QKeySequence::PortableText));
      action->setCheckable(entry.checkable);
      action->setChecked(entry.checked);
    }
    // This applies to menu titles and separators as well as to items.
    action->setEnabled(entry.enabled);
    action->setVisible(entry.visible);
  }
}

void PlainWindow::TakeDesign() {
  design_ = content_->size();
  for (Design& d : designs_) {
    d.bounds = d.widget->geometry();
    bool showsText = qobject_cast<QLabel*>(d.widget) || qobject_cast<QPushButton*>(d.widget) ||
                     qobject_cast<QComboBox*>(d.widget);
    // A font set in points reports a pixelSize of -1, which Rescale treats like a control without
    // text.
    d.textPixels = showsText ? d.widget->font().pixelSize() : 0;
  }
}

void PlainWindow::Rescale(int width, int height) {
  if (design_.isEmpty()) return;
  const int dw = design_.width(), dh = design_.height();
  // Text scales by the sum of the two sides. For a design of 800×500 resized to 1200×750, the
  // ratio is 1950/1300 = 1.5, so a 12-pixel font becomes 18.
  const double textRatio = static_cast<double>(width + height) / (dw + dh);
  for (const Design& d : designs_) {
    d.widget->setGeometry(Scaled(d.bounds.left(), width, dw), Scaled(d.bounds.top(), height, dh),
                          Scaled(d.bounds.width(), width, dw), Scaled(d.bounds.height(), height, dh));
    if (d.textPixels <= 0) continue;
    // The font never shrinks below 1 pixel.
    int pixels = std::max(1, static_cast<int>(std::lround(d.textPixels * textRatio)));
    // The font is set only when its pixel size actually changes.
    if (pixels != d.widget->font().pixelSize()) {
      QFont font = d.widget->font();
      font.setPixelSize(pixels);
      d.widget->setFont(font);
    }
  }
}
