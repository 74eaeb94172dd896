#include "framework/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "framework/Printing.h"
#include "framework/private/QtConvert.h"

namespace fw {

StyledTextPrinter::StyledTextPrinter(Graphics& page, const QTextDocument& text, double width, Color textColor)
    : page_(page), text_(text.clone()), color_(textColor) {
  // The block's corner is the text's corner: no margin of the document's own.
  text_->setDocumentMargin(0);
  text_->setTextWidth(width);
  text_->documentLayout()->documentSize();  // lays the text out now
  for (QTextBlock block = text_->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    const double origin = layout->position().y();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines_.push_back({block.blockNumber(), i, origin + line.y(), origin + line.y() + line.height()});
    }
  }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const { return next_ >= lines_.size(); }

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
  if (Eof()) return;
  const double top = lines_[next_].top;
  size_t end = next_ + 1;  // at least one line, however tall
  while (end < lines_.size() && lines_[end].bottom - top <= height) ++end;
  const size_t first = next_;
  next_ = end;

  // Line by line rather than through a clip: text outside a clip would still be in the printout,
  // invisible, for anyone who copies the text out of it.
  QPainter& painter = page_.Painter();
  painter.save();
  painter.setPen(ToQt(color_));  // for text without a colour of its own
  const QPointF corner(x, y - top);
  for (size_t i = first; i < end; ++i) {
    const QTextLayout* layout = text_->findBlockByNumber(lines_[i].block).layout();
    layout->lineAt(lines_[i].index).draw(&painter, corner + layout->position());
  }
  painter.restore();
}

}  // namespace fw
