#include "framework/MsgBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/private/QtConvert.h"
#include "framework/Screen.h"
#include "framework/Seams.h"

namespace fw {

namespace {

struct ButtonSet {
  std::vector<std::pair<std::string, int>> buttons;  // caption and result code
};

ButtonSet ButtonsFor(int set) {
  switch (set) {
    case 1: return {{{"OK", 1}, {"Cancel", 2}}};
    case 2: return {{{"Abort", 3}, {"Retry", 4}, {"Ignore", 5}}};
    case 3: return {{{"Yes", 6}, {"No", 7}, {"Cancel", 2}}};
    case 4: return {{{"Yes", 6}, {"No", 7}}};
    case 5: return {{{"Retry", 4}, {"Cancel", 2}}};
    default: return {{{"OK", 1}}};
  }
}

QMessageBox::Icon IconFor(int icon) {
  switch (icon) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::ButtonRole RoleFor(const std::string& caption) {
  if (caption == "Cancel") return QMessageBox::RejectRole;
  if (caption == "No") return QMessageBox::NoRole;
  if (caption == "OK" || caption == "Yes") return QMessageBox::AcceptRole;
  return QMessageBox::ActionRole;
}

// Room left for the window manager's title bar and borders around a box.
constexpr int FrameReserveX = 16, FrameReserveY = 48;
// The widest, in pixels, that texts too long for the screen are shown: longer lines read badly.
constexpr int WidestText = 1000;

// Every text in a box is shown as typed: a message may carry text that came from outside the
// program, which must never render markup, load an image or open a link.
void MakePlain(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
  label.setOpenExternalLinks(false);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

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

// A message box that stays on the screen: when its texts would make it larger than the screen,
// or hold a word too long for it, they are shown in views that scroll instead, so that the buttons
// and every part of the texts are always reachable.
class MessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // A text that cannot fit goes to the views before the box is laid out for the first time: the
  // box's own labels would lay out the whole of it many times over only to find that out. The box
  // is sized and placed before the window system has it, which places the whole frame then.
  void setVisible(bool visible) override {
    if (visible && !texts_ && CannotFit(Room())) {
      ensurePolished();  // the sizes of the box's parts are the style's
      ScrollTexts();
      FitScrolling(Room(), std::min(Room().width(), WidestText));
    }
    QMessageBox::setVisible(visible);
  }

  // The toolkit's box sizes itself anew as it shows and at each layout request, to its own limits;
  // once its texts scroll, it keeps the size given to it here.
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest) KeepFittedSize();
    return handled;
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box to its texts and places it
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    if (texts_) {
      KeepFittedSize();
    } else if (const QRect room = Room(); width() > room.width() || height() > room.height() || TextCutOff()) {
      const int shownWidth = TextsGeometry().width();
      ScrollTexts();
      FitScrolling(room, shownWidth);
    }
  }

 private:
  // Where the box may lie: its screen's available area, less the window manager's frame.
  QRect Room() const { return screen()->availableGeometry().adjusted(0, 0, -FrameReserveX, -FrameReserveY); }
  QLabel* Message() const { return findChild<QLabel*>("qt_msgbox_label"); }
  QLabel* Explanation() const { return findChild<QLabel*>("qt_msgbox_informativelabel"); }

  QRect TextsGeometry() const {
    QRect texts = Message() ? Message()->geometry() : QRect();
    if (Explanation()) texts = texts.united(Explanation()->geometry());
    return texts;
  }

  // Whether a text needs more lines than the screen holds, by a count that lays nothing out: its
  // line breaks, and its length in average characters over the widest line of a box. A text it
  // misjudges still ends on the screen: one judged to fit is measured as the box sizes itself.
  bool CannotFit(const QRect& room) const {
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
  void ScrollTexts() {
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
  void FitScrolling(const QRect& room, int wanted) {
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

  void KeepFittedSize() {
    if (fitted_.isValid() && size() != fitted_) setFixedSize(fitted_);
  }

  // Centres the box over the window it belongs to, or on its screen, with the whole of its frame
  // inside the screen's available area. The box is placed by its content, around which the
  // window manager puts the frame: a position given for the frame is taken for the content by
  // some managers, which sends the title bar of a box as tall as the screen above its top.
  // Before the box is framed its borders are not known; it is placed again, once, as soon as the
  // toolkit learns the borders it has.
  void Place() {
    const QRect available = screen()->availableGeometry();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect frame(QPoint(0, 0), size() + QSize(FrameReserveX, FrameReserveY));
    frame.moveCenter(owner ? owner->frameGeometry().center() : available.center());
    frame.moveLeft(Fitted(frame.left(), frame.width(), available.left(), available.width()));
    frame.moveTop(Fitted(frame.top(), frame.height(), available.top(), available.height()));
    const QMargins borders = Borders();
    setGeometry(QRect(frame.topLeft() + QPoint(borders.left(), borders.top()), size()));
    placeOnceFramed_ = borders.isNull();
  }

  QMargins Borders() const { return windowHandle() ? windowHandle()->frameMargins() : QMargins(); }

  // The manager frames the box after it is shown; the toolkit learns the borders as the box is
  // exposed, moved or resized.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (placeOnceFramed_ && watched == windowHandle() &&
        (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) && !Borders().isNull())
      Place();
    return QMessageBox::eventFilter(watched, event);
  }

  // Whether a label is narrower than its text needs (a word too long for any line).
  bool TextCutOff() const {
    for (const QLabel* label : {Message(), Explanation()})
      if (label && label->width() < label->minimumSizeHint().width()) return true;
    return false;
  }

  bool placeOnceFramed_ = false;       // placed before its borders were known
  QWidget* texts_ = nullptr;           // the column that holds the views, once the texts scroll
  std::vector<const QLabel*> shown_;   // the box's own labels whose texts the views show
  std::vector<QPlainTextEdit*> views_;
  QSize fitted_;  // the box's size around them
};

// What a character does to the direction of the text around it.
enum class Bidi { Other, OpensEmbedding, ClosesEmbedding, OpensIsolate, ClosesIsolate, EndsParagraph };

// The kind of the UTF-8 character at text[at], and its length in bytes. Characters of kind Other
// are stepped over a byte at a time: no byte inside a character of several bytes ever looks like
// the first byte of one of those below.
std::pair<Bidi, size_t> BidiAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned first = byte(at);
  // The paragraph separators: LF, CR (CR LF is one), U+001C to U+001E, NEL and U+2029.
  if (first == '\r') return {Bidi::EndsParagraph, byte(at + 1) == '\n' ? 2 : 1};
  if (first == '\n' || (first >= 0x1C && first <= 0x1E)) return {Bidi::EndsParagraph, 1};
  if (first == 0xC2 && byte(at + 1) == 0x85) return {Bidi::EndsParagraph, 2};
  if (first == 0xE2 && byte(at + 1) == 0x80) switch (byte(at + 2)) {
      case 0xA9: return {Bidi::EndsParagraph, 3};
      case 0xAA: case 0xAB: case 0xAD: case 0xAE: return {Bidi::OpensEmbedding, 3};  // LRE RLE LRO RLO
      case 0xAC: return {Bidi::ClosesEmbedding, 3};                                  // PDF
    }
  if (first == 0xE2 && byte(at + 1) == 0x81) switch (byte(at + 2)) {
      case 0xA6: case 0xA7: case 0xA8: return {Bidi::OpensIsolate, 3};  // LRI RLI FSI
      case 0xA9: return {Bidi::ClosesIsolate, 3};                       // PDI
    }
  return {Bidi::Other, 1};
}

// Builds the real modal box and shows it; the seam, when set, answers in the person's place
// while the box is up. Returns the index of the pressed button.
int Ask(const MessageRequest& request) {
  MessageBox box(QApplication::activeWindow());
  box.setWindowTitle(ToQtTitle(request.Title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(request.Message));
  if (auto* message = box.findChild<QLabel*>("qt_msgbox_label")) MakePlain(*message);
  if (!request.Explanation.empty()) {
    // The explanation's label is made here, with rich text and links on; it receives the text
    // only once it is plain.
    box.setInformativeText(QStringLiteral(" "));
    if (auto* explanation = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
      MakePlain(*explanation);
      explanation->setText(ToQt(request.Explanation));
    }
  }
  box.setIcon(IconFor(request.Icon));
  std::vector<QPushButton*> buttons;
  for (const auto& caption : request.Buttons)
    buttons.push_back(box.addButton(ToQt(caption), RoleFor(caption)));
  if (request.DefaultButton >= 0 && request.DefaultButton < static_cast<int>(buttons.size()))
    box.setDefaultButton(buttons[static_cast<size_t>(request.DefaultButton)]);
  if (seams().modalAnswer) {
    // The box is up, laid out and modal, as exec shows it; the answer presses its button.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int answer = seams().modalAnswer(request, box);
    if (answer >= 0 && answer < static_cast<int>(buttons.size()))
      buttons[static_cast<size_t>(answer)]->click();
    else
      box.reject();
  } else {
    box.exec();
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  // Closed without a button (Escape): the cancelling button, else the last one.
  for (size_t i = 0; i < request.Buttons.size(); ++i)
    if (request.Buttons[i] == "Cancel") return static_cast<int>(i);
  return static_cast<int>(request.Buttons.size()) - 1;
}

}  // namespace

int MsgBox(const std::string& text, int buttons, const std::string& title) {
  ButtonSet set = ButtonsFor(buttons & 7);
  MessageRequest request;
  request.Title = title;
  request.Message = text;
  request.Icon = buttons & (16 | 32 | 48 | 64);
  for (const auto& b : set.buttons) request.Buttons.push_back(b.first);
  int wanted = (buttons & 512) ? 2 : (buttons & 256) ? 1 : 0;
  request.DefaultButton = wanted < static_cast<int>(set.buttons.size()) ? wanted : 0;
  int pressed = Ask(request);
  if (pressed < 0 || pressed >= static_cast<int>(set.buttons.size())) pressed = 0;
  return set.buttons[static_cast<size_t>(pressed)].second;
}

MessageDialog::Pressed MessageDialog::ShowModal() {
  MessageRequest request;
  request.Title = Title;
  request.Message = Message;
  request.Explanation = Explanation;
  request.Icon = Icon;
  std::vector<Pressed> meaning;
  request.Buttons.push_back(ActionButton);
  meaning.push_back(Pressed::Action);
  if (!AlternateButton.empty()) {
    request.Buttons.push_back(AlternateButton);
    meaning.push_back(Pressed::Alternate);
  }
  if (!CancelButton.empty()) {
    request.Buttons.push_back(CancelButton);
    meaning.push_back(Pressed::Cancel);
  }
  int pressed = Ask(request);
  if (pressed < 0 || pressed >= static_cast<int>(meaning.size())) pressed = static_cast<int>(meaning.size()) - 1;
  return meaning[static_cast<size_t>(pressed)];
}

std::string Isolated(const std::string& text) {
  static const std::string LeftToRightMark = "\u200E", FirstStrongIsolate = "\u2068", PopIsolate = "\u2069",
                           PopEmbedding = "\u202C";
  std::string result, paragraph;
  std::vector<Bidi> open;  // what the paragraph opened and has not closed, innermost last
  const auto endParagraph = [&] {
    if (!paragraph.empty()) {
      result += LeftToRightMark + FirstStrongIsolate + paragraph;
      for (auto mark = open.rbegin(); mark != open.rend(); ++mark)
        result += *mark == Bidi::OpensIsolate ? PopIsolate : PopEmbedding;
      result += PopIsolate;
    }
    paragraph.clear();
    open.clear();
  };
  for (size_t at = 0; at < text.size();) {
    const auto [kind, length] = BidiAt(text, at);
    const std::string_view character(text.data() + at, length);
    at += length;
    switch (kind) {
      case Bidi::EndsParagraph:
        // A new paragraph starts afresh in every reader: nothing opened before it reaches it.
        endParagraph();
        result += character;
        continue;
      case Bidi::OpensEmbedding:
      case Bidi::OpensIsolate:
        open.push_back(kind);
        break;
      case Bidi::ClosesEmbedding:
        // It closes only an embedding opened inside the innermost open isolate.
        if (open.empty() || open.back() != Bidi::OpensEmbedding) continue;
        open.pop_back();
        break;
      case Bidi::ClosesIsolate: {
        // It closes the innermost open isolate with every embedding inside it, and without one
        // it would close the wrapper.
        const auto isolate = std::find(open.rbegin(), open.rend(), Bidi::OpensIsolate);
        if (isolate == open.rend()) continue;
        open.erase(std::prev(isolate.base()), open.end());
        break;
      }
      case Bidi::Other:
        break;
    }
    paragraph += character;
  }
  endParagraph();
  return result;
}

}  // namespace fw
