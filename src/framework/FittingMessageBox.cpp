#include "framework/private/FittingMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "framework/Screen.h"

namespace fw {

namespace {

// Room for the window manager's title bar and borders around a box that it has not framed yet.
constexpr int FrameReserveX = 16, FrameReserveY = 48;
// The widest, in pixels, that texts too long for the screen are shown: longer lines read badly.
constexpr int WidestText = 1000;

// A read-only view of a plain text of any length, looking like the box's own text. It lays out
// only the lines in view, so that a long text opens and scrolls at once; every line wraps within
// its width, at a word's end where it can and anywhere in a word too long for a line. Made while
// it is hidden, it has laid out nothing yet.
QPlainTextEdit* TextView(const QLabel& label, QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->hide();
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse);
  view->setUndoRedoEnabled(false);
  view->setFrameShape(QFrame::NoFrame);
  view->viewport()->setBackgroundRole(QPalette::Window);
  view->setFont(label.font());
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setPlainText(label.text());
  return view;
}

// The height a text view of the given width needs to show the whole of its text without a scroll
// bar, or a height above limit when it needs more. The lines are laid out here by the view's own
// rule (each paragraph's lines with their leading, inside the text's margin, and one pixel more
// below, which the view keeps free before it counts all as shown), and only up to the limit. The
// view itself then lays out its text once, at its final size, and only the lines it shows: each
// change of its size would lay out anew the whole of every paragraph it shows.
int NeededHeight(const QPlainTextEdit& view, int width, int limit) {
  const QTextDocument& text = *view.document();
  const qreal margin = text.documentMargin();
  const qreal lineWidth = width - 2 * view.frameWidth() - 2 * margin;
  qreal height = 2 * margin + 1;
  for (QTextBlock block = text.begin(); block.isValid() && height <= limit; block = block.next()) {
    QTextLayout paragraph(block.text(), text.defaultFont());
    paragraph.setTextOption(text.defaultTextOption());
    paragraph.beginLayout();
    for (QTextLine line = paragraph.createLine(); line.isValid() && height <= limit; line = paragraph.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(lineWidth);
      height += line.height();
    }
    paragraph.endLayout();
  }
  return static_cast<int>(std::ceil(height)) + 2 * view.frameWidth();
}

}  // namespace

// A text that cannot fit goes to the views before the box is laid out for the first time: the
// box's own labels would lay out the whole of it many times over only to find that out. The box
// is sized and placed before the window system has it, which places the whole frame then.
void FittingMessageBox::setVisible(bool visible) {
  if (visible && !texts_ && CannotFit(Room())) {
    ensurePolished();  // the sizes of the box's parts are the style's
    ScrollTexts();
    FitScrolling(Room(), std::min(Room().width(), WidestText));
  }
  QMessageBox::setVisible(visible);
}

// The toolkit's box sizes itself anew as it shows and at each layout request, to its own limits;
// once its texts scroll, it keeps the size given to it here.
bool FittingMessageBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest) KeepFittedSize();
  return handled;
}

void FittingMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // sizes the box to its texts and places it
  if (texts_) {
    KeepFittedSize();
  } else if (const QRect room = Room(); width() > room.width() || height() > room.height() || TextCutOff()) {
    const int shownWidth = TextsGeometry().width();
    ScrollTexts();
    FitScrolling(room, shownWidth);
  }
}

// Where the box may lie: its screen's available area, less the window manager's frame.
QRect FittingMessageBox::Room() const { return screen()->availableGeometry() - Extents(); }

// The frame's extents as the window manager reports them. The box is sized, and first placed,
// before the manager has framed it: until then they are estimated, with all the room for the
// title bar and the borders taken at the right and the bottom, so that the box's content lies
// where the frame's corner is to be.
QMargins FittingMessageBox::Extents() const {
  const QMargins reported = placement_->Extents();
  return reported.isNull() ? QMargins(0, 0, FrameReserveX, FrameReserveY) : reported;
}

QLabel* FittingMessageBox::Message() const { return findChild<QLabel*>("qt_msgbox_label"); }

QLabel* FittingMessageBox::Explanation() const { return findChild<QLabel*>("qt_msgbox_informativelabel"); }

QRect FittingMessageBox::TextsGeometry() const {
  QRect texts = Message() ? Message()->geometry() : QRect();
  if (Explanation()) texts = texts.united(Explanation()->geometry());
  return texts;
}

// Whether a text needs more lines than the screen holds, by a count that lays nothing out: its
// line breaks, and its length in average characters over the widest line of a box. A text it
// misjudges still ends on the screen: one judged to fit is measured as the box sizes itself.
bool FittingMessageBox::CannotFit(const QRect& room) const {
  for (const QLabel* label : {Message(), Explanation()}) {
    if (!label) continue;
    const QString text = label->text();
    const QFontMetrics metrics = label->fontMetrics();
    const qint64 lines = text.count(QChar('\n')) + 1 +
                         text.size() * metrics.averageCharWidth() / std::max(1, std::min(room.width(), WidestText));
    if (lines * metrics.lineSpacing() > room.height()) return true;
  }
  return false;
}

// The box's own labels leave its grid (the box keeps them, unseen, with their texts); a column
// takes their place, which will hold views of their texts one above the other.
void FittingMessageBox::ScrollTexts() {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  QLabel* message = Message();
  if (!grid || !message) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(message), &row, &column, &rows, &columns);
  texts_ = new QWidget(this);
  auto* stack = new QVBoxLayout(texts_);
  stack->setContentsMargins(0, 0, 0, 0);
  for (QLabel* label : {message, Explanation()}) {
    if (!label) continue;
    grid->removeWidget(label);
    label->hide();
    shown_.push_back(label);
  }
  grid->addWidget(texts_, row, column, static_cast<int>(shown_.size()), 1);
  texts_->show();  // a child added to a box already on show stays hidden until shown
}

// Sizes the column and the box, then fills the column: as wide as wanted where the screen has
// room, each view as tall as its text up to a share of three quarters of the screen.
void FittingMessageBox::FitScrolling(const QRect& room, int wanted) {
  if (!texts_ || !views_.empty()) return;
  // What the box needs besides its texts, with the column at a size of its own.
  const QSize probe(200, 80);
  texts_->setFixedSize(probe);
  const QSize whole = layout()->totalMinimumSize();
  const int otherWidth = whole.width() - probe.width(), otherHeight = whole.height() - probe.height();
  const int width = std::clamp(wanted, probe.width(), std::max(probe.width(), room.width() - otherWidth));
  const int spacing = static_cast<int>(shown_.size() - 1) * texts_->layout()->spacing();
  const int budget = std::clamp(room.height() * 3 / 4 - otherHeight, probe.height(),
                                std::max(probe.height(), room.height() - otherHeight)) - spacing;
  std::vector<int> heights;
  for (const QLabel* label : shown_) {
    views_.push_back(TextView(*label, texts_));
    heights.push_back(NeededHeight(*views_.back(), width, budget));
  }
  if (heights.size() == 2 && heights[0] + heights[1] > budget) {
    // The shorter text keeps its height while it takes at most half; the other scrolls.
    const int half = budget / 2;
    if (heights[0] <= half) heights[1] = budget - heights[0];
    else if (heights[1] <= half) heights[0] = budget - heights[1];
    else heights = {half, budget - half};
  }
  int total = spacing;
  for (size_t i = 0; i < views_.size(); ++i) {
    heights[i] = std::min(heights[i], budget);
    total += heights[i];
  }
  texts_->setFixedSize(width, total);
  fitted_ = QSize(otherWidth + width, otherHeight + total);
  KeepFittedSize();
  // Each view is shown once at its final size, and lays its text out once for it.
  for (size_t i = 0; i < views_.size(); ++i) {
    views_[i]->setFixedSize(width, heights[i]);
    texts_->layout()->addWidget(views_[i]);
    views_[i]->show();
  }
  Place();
}

void FittingMessageBox::KeepFittedSize() {
  if (fitted_.isValid() && size() != fitted_) setFixedSize(fitted_);
}

// Centres the box over the window it belongs to, or on its screen, with the whole of its frame
// inside the screen's available area. The box is placed by its content, around which the
// window manager puts the frame: a position given for the frame is taken for the content by
// some managers, which sends the title bar of a box as tall as the screen above its top.
// Placed before it is framed, the box is placed again once the manager reports its frame.
void FittingMessageBox::Place() {
  placement_->Place([this](bool) {
    const QRect available = screen()->availableGeometry();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QMargins extents = Extents();
    QRect frame(QPoint(0, 0), size().grownBy(extents));
    frame.moveCenter(owner ? owner->frameGeometry().center() : available.center());
    frame.moveLeft(Fitted(frame.left(), frame.width(), available.left(), available.width()));
    frame.moveTop(Fitted(frame.top(), frame.height(), available.top(), available.height()));
    setGeometry(QRect(frame.topLeft() + QPoint(extents.left(), extents.top()), size()));
  });
}

// Whether a label is narrower than its text needs (a word too long for any line).
bool FittingMessageBox::TextCutOff() const {
  for (const QLabel* label : {Message(), Explanation()})
    if (label && label->width() < label->minimumSizeHint().width()) return true;
  return false;
}

}  // namespace fw
