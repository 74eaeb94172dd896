#include "PlainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <cmath>

namespace {

class Spot : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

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

PlainWindow::PlainWindow() : content_(new PlainContent(*this)) { setCentralWidget(content_); }

void PlainWindow::AddCopyOf(const QWidget& model, bool spot) {
  QWidget* copy = nullptr;
  if (auto* label = qobject_cast<const QLabel*>(&model)) {
    auto* plain = new QLabel(label->text(), content_);
    plain->setTextFormat(label->textFormat());
    plain->setAlignment(label->alignment());
    plain->setAutoFillBackground(label->autoFillBackground());
    plain->setPalette(label->palette());
    copy = plain;
  } else if (auto* button = qobject_cast<const QPushButton*>(&model)) {
    copy = new QPushButton(button->text(), content_);
  } else if (auto* slider = qobject_cast<const QSlider*>(&model)) {
    auto* plain = new QSlider(slider->orientation(), content_);
    plain->setRange(slider->minimum(), slider->maximum());
    plain->setValue(slider->value());
    copy = plain;
  } else if (auto* combo = qobject_cast<const QComboBox*>(&model)) {
    auto* plain = new QComboBox(content_);
    plain->setEditable(combo->isEditable());
    for (int i = 0; i < combo->count(); ++i) plain->addItem(combo->itemText(i));
    copy = plain;
  } else if (spot) {
    copy = new Spot(content_);
  } else {
    copy = new QWidget(content_);
  }
  copy->setFont(model.font());
  copy->setGeometry(model.geometry());
  copy->setVisible(model.isVisibleTo(model.parentWidget()));
  designs_.push_back(Design{copy, copy->geometry(), 0});
}

void PlainWindow::CopyMenuTitles(const QMainWindow& model) {
  for (QAction* action : model.menuBar()->actions()) menuBar()->addMenu(action->text());
}

void PlainWindow::TakeDesign() {
  design_ = content_->size();
  for (Design& d : designs_) {
    d.bounds = d.widget->geometry();
    bool showsText = qobject_cast<QLabel*>(d.widget) || qobject_cast<QPushButton*>(d.widget) ||
                     qobject_cast<QComboBox*>(d.widget);
    d.textPixels = showsText ? d.widget->font().pixelSize() : 0;
  }
}

void PlainWindow::Rescale(int width, int height) {
  if (design_.isEmpty()) return;
  const int dw = design_.width(), dh = design_.height();
  const double textRatio = static_cast<double>(width + height) / (dw + dh);
  for (const Design& d : designs_) {
    d.widget->setGeometry(Scaled(d.bounds.left(), width, dw), Scaled(d.bounds.top(), height, dh),
                          Scaled(d.bounds.width(), width, dw), Scaled(d.bounds.height(), height, dh));
    if (d.textPixels <= 0) continue;
    int pixels = std::max(1, static_cast<int>(std::lround(d.textPixels * textRatio)));
    if (pixels != d.widget->font().pixelSize()) {
      QFont font = d.widget->font();
      font.setPixelSize(pixels);
      d.widget->setFont(font);
    }
  }
}
