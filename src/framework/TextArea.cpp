#include "framework/TextArea.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "framework/Dispatch.h"
#include "framework/private/QtConvert.h"
#include "framework/SpellChecker.h"
#include "framework/private/SpellHighlighter.h"
#include "framework/StyledTextPrinter.h"
#include "framework/Window.h"

namespace fw {

TextArea::TextArea(Window& owner) : Control(owner), edit_(new QTextEdit(owner.Content())) {
  edit_->setAcceptRichText(false);  // pasted text arrives plain; styles come from the program
  edit_->setTabChangesFocus(true);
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
