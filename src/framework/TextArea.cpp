#include "framework/TextArea.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <deque>

#include "framework/Dispatch.h"
#include "framework/private/QtConvert.h"
#include "framework/SpellChecker.h"
#include "framework/private/SpellHighlighter.h"
#include "framework/StyledTextPrinter.h"
#include "framework/Window.h"

namespace fw {

namespace {

// Draws scroll bars with one palette for each set of colours. The style keeps the pictures of
// a scroll bar's parts in a cache under the identity of the palette they were drawn with, and
// a field given colours of its own gets a palette of a new identity each time, even with the
// colours of the field before it: every help window opened would leave its scroll bar's
// pictures in the cache for the rest of the run. Drawn with the first palette of the same
// colours, a new field's scroll bar finds them there.
class SharedPaletteScrollBars : public QProxyStyle {
 public:
  static constexpr const char* Name = "fw::SharedPaletteScrollBars";

  // The application's one instance, which lives as long as the application object.
  static QStyle* Instance() {
    if (auto* style = qApp->findChild<QStyle*>(Name, Qt::FindDirectChildrenOnly)) return style;
    auto* style = new SharedPaletteScrollBars();
    style->setObjectName(Name);
    style->setParent(qApp);
    return style;
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    QStyleOptionSlider shared = *bar;
    shared.palette = Shared(bar->palette);
    shared.palette.setCurrentColorGroup(bar->palette.currentColorGroup());
    QProxyStyle::drawComplexControl(control, &shared, painter, widget);
  }

 private:
  // Over the application's own style, as every other widget is drawn.
  SharedPaletteScrollBars() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  const QPalette& Shared(const QPalette& palette) const {
    for (const QPalette& seen : seen_)
      if (seen == palette) return seen;
    return seen_.emplace_back(palette);
  }

  mutable std::deque<QPalette> seen_;  // one for each set of colours drawn so far
};

}  // namespace

TextArea::TextArea(Window& owner) : Control(owner), edit_(new QTextEdit(owner.Content())) {
  edit_->setAcceptRichText(false);  // pasted text arrives plain; styles come from the program
  edit_->setTabChangesFocus(true);
  for (QScrollBar* bar : {edit_->verticalScrollBar(), edit_->horizontalScrollBar()})
    bar->setStyle(SharedPaletteScrollBars::Instance());
  SetWidget(edit_);
  SetScrollBars(vertical_, horizontal_);
}

std::string TextArea::Text() const {
  // Each block is one line; the document's own separator is U+2029.
  return ProgramLineBreaks(edit_->document()->toPlainText());
}

void TextArea::SetText(const std::string& text) {
  // Every line break (CR, LF or CR LF) starts a new block, so offsets match the text's characters.
  edit_->setPlainText(QtLineBreaks(ToQt(text)));
}

int TextArea::SelStart() const { return edit_->textCursor().selectionStart(); }

int TextArea::SelLength() const {
  QTextCursor cursor = edit_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

namespace {
int Clamp(int offset, const QTextEdit& edit) {
  const int last = edit.document()->characterCount() - 1;  // the end, after the last character
  return std::clamp(offset, 0, std::max(0, last));
}
}  // namespace

void TextArea::SetSelStart(int offset) {
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(Clamp(offset, *edit_));
  edit_->setTextCursor(cursor);
}

void TextArea::SetSelLength(int length) {
  QTextCursor cursor = edit_->textCursor();
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(Clamp(start + std::max(0, length), *edit_), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

void TextArea::SetSelTextColor(Color color) {
  QTextCharFormat format;
  format.setForeground(ToQt(color));
  edit_->textCursor().mergeCharFormat(format);
}

void TextArea::SetSelBold(bool bold) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  edit_->textCursor().mergeCharFormat(format);
}

void TextArea::SetTextColor(Color color) {
  textColor_ = color;
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, ToQt(color));
  edit_->setPalette(palette);
  ApplyInactiveSelection();
}

void TextArea::SetBackColor(Color color) {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, ToQt(color));
  edit_->setPalette(palette);
  ApplyInactiveSelection();
}

void TextArea::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  ApplyInactiveSelection();
}

void TextArea::ApplyInactiveSelection() {
  // The field draws its selection in the inactive colours whenever it lacks the focus, as it
  // does in an inactive window; a selection in the field's own colours cannot be seen.
  QPalette palette = edit_->palette();
  const QPalette shown = hideSelection_ ? palette : QApplication::palette(edit_);
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   shown.color(QPalette::Inactive, hideSelection_ ? QPalette::Base : QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   shown.color(QPalette::Inactive, hideSelection_ ? QPalette::Text : QPalette::HighlightedText));
  edit_->setPalette(palette);
}

void TextArea::SetSpellChecking(bool on) {
  if (on == SpellChecking()) return;
  if (on) {
    spellHighlighter_ = new SpellHighlighter(SpellChecker::English(), edit_->document());
  } else {
    delete spellHighlighter_;  // takes its underlines away with it
    spellHighlighter_ = nullptr;
  }
}

bool TextArea::ReadOnly() const { return edit_->isReadOnly(); }
void TextArea::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void TextArea::SetScrollBars(bool vertical, bool horizontal) {
  vertical_ = vertical;
  horizontal_ = horizontal;
  edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // Without a horizontal scroll bar the lines wrap at the field's width.
  edit_->setLineWrapMode(horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

std::unique_ptr<StyledTextPrinter> TextArea::styledTextPrinter(Graphics& page, double width) const {
  return std::make_unique<StyledTextPrinter>(page, *edit_->document(), width, textColor_);
}

void TextArea::RaiseOpen() {
  Dispatch([this] {
    if (Open) Open(*this);
  });
  // What the program does to the text while the field opens (styling its headings, say) is the
  // field's starting state, not an edit of the user's: Undo has nothing to take back yet.
  edit_->document()->clearUndoRedoStacks();
}

bool TextArea::SetProperty(const std::string& name, const Value& value) {
  if (name == "Text") SetText(AsString(value, name));
  else if (name == "TextColor") SetTextColor(AsColor(value, name));
  else if (name == "BackColor") SetBackColor(AsColor(value, name));
  else if (name == "ReadOnly") SetReadOnly(AsBool(value, name));
  else if (name == "ScrollbarVertical") SetScrollBars(AsBool(value, name), horizontal_);
  else if (name == "ScrollbarHorizontal") SetScrollBars(vertical_, AsBool(value, name));
  else if (name == "Border") edit_->setFrameShape(AsBool(value, name) ? QFrame::StyledPanel : QFrame::NoFrame);
  else if (name == "AcceptTabs") edit_->setTabChangesFocus(!AsBool(value, name));
  else if (name == "SpellChecking") SetSpellChecking(AsBool(value, name));
  else if (name == "HideSelection") SetHideSelection(AsBool(value, name));
  else if (name == "Alignment") {
    static const Qt::Alignment byCode[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int code = AsInt(value, name);
    edit_->setAlignment(byCode[code >= 0 && code <= 3 ? code : 0]);
  } else return Control::SetProperty(name, value);
  return true;
}

}  // namespace fw
