#include "framework/Printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/Errors.h"
#include "framework/private/Fonts.h"
#include "framework/private/QtConvert.h"
#include "framework/Seams.h"

namespace fw {

// The painter starts on the first drawing, so that a job that draws nothing prints no page.
struct Graphics::Job {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  bool stale = true;  // the painter's font and pen no longer match the surface's settings

  QPainter& Begun() {
    if (painter.isActive()) return painter;
    if (!painter.begin(&printer))
      throw IOException("the print job could not start: " + FromQt(printer.outputFileName()));
    // One page unit is one point, whatever the printer's resolution.
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
    return painter;
  }
};

Graphics::Graphics(std::unique_ptr<Job> job) : job_(std::move(job)) {}

Graphics::~Graphics() {
  if (job_->painter.isActive()) job_->painter.end();
}

void Graphics::TextFont(const std::string& family) {
  family_ = family;
  job_->stale = true;
}
void Graphics::TextSize(double points) {
  size_ = points;
  job_->stale = true;
}
void Graphics::Bold(bool bold) {
  bold_ = bold;
  job_->stale = true;
}
void Graphics::ForeColor(Color color) {
  color_ = color;
  job_->stale = true;
}

QPainter& Graphics::Prepared() {
  QPainter& painter = job_->Begun();
  if (job_->stale) {
    ApplyFont();
    ApplyPen();
    job_->stale = false;
  }
  return painter;
}

QPainter& Graphics::Painter() {
  QPainter& painter = Prepared();
  // The caller may change the painter's settings: set them again before our next drawing.
  job_->stale = true;
  return painter;
}

void Graphics::ApplyFont() {
  QFont font(InstalledFamily(family_));
  // The painter is scaled to points, so the font must measure `size_` in the painter's units,
  // which are device pixels before the scale: convert back through the device's resolution.
  double size = size_ > 0 ? size_ : 12;
  font.setPointSizeF(size * 72.0 / job_->printer.logicalDpiY());
  font.setBold(bold_);
  job_->painter.setFont(font);
}

void Graphics::ApplyPen() {
  QPen pen(ToQt(color_));
  pen.setWidthF(1);
  pen.setJoinStyle(Qt::MiterJoin);
  job_->painter.setPen(pen);
  job_->painter.setBrush(Qt::NoBrush);
}

namespace {
// Lines of at most `width`, broken at blanks; a word wider than the width stands alone, whole.
QStringList WrapLines(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  for (const QString& paragraph : QtLineBreaks(text).split('\n')) {
    if (width <= 0) {
      lines << paragraph;
      continue;
    }
    QString line;
    qsizetype at = 0;
    while (at < paragraph.size()) {
      qsizetype blanksEnd = at;
      while (blanksEnd < paragraph.size() && paragraph[blanksEnd] == ' ') ++blanksEnd;
      qsizetype wordEnd = blanksEnd;
      while (wordEnd < paragraph.size() && paragraph[wordEnd] != ' ') ++wordEnd;
      QString candidate = line + paragraph.mid(at, wordEnd - at);
      if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
        lines << line;
        line = paragraph.mid(blanksEnd, wordEnd - blanksEnd);
      } else {
        line = candidate;
      }
      at = wordEnd;
    }
    lines << line;
  }
  return lines;
}
}  // namespace

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth, bool condense) {
  QPainter& painter = Prepared();
  QString all = ToQt(text);
  // A single word on one line needs no measuring: it is never wrapped or cut.
  if (!all.contains(' ') && !all.contains('\n') && !all.contains('\r') && !condense) {
    painter.drawText(QPointF(x, y), all);
    return;
  }
  QFontMetricsF metrics(painter.font(), painter.device());
  QStringList lines = condense && wrapWidth > 0
                          ? QStringList{metrics.elidedText(all.split('\n').value(0), Qt::ElideRight, wrapWidth)}
                          : WrapLines(all, metrics, wrapWidth);
  double baseline = y;
  for (const QString& line : lines) {
    painter.drawText(QPointF(x, baseline), line);
    baseline += metrics.lineSpacing();
  }
}

void Graphics::DrawRect(double x, double y, double width, double height) {
  // The one-point outline lies inside the rectangle, so neighbours with a gap keep it.
  Prepared().drawRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1));
}

void Graphics::NextPage() {
  Prepared();
  if (!job_->printer.newPage()) throw IOException("the printer could not start a new page");
}

double Graphics::PageWidth() const { return job_->printer.pageRect(QPrinter::Point).width(); }
double Graphics::PageHeight() const { return job_->printer.pageRect(QPrinter::Point).height(); }

std::unique_ptr<Graphics> OpenPrinterDialog() {
  auto job = std::make_unique<Graphics::Job>();
  if (seams().printDialog) {
    PrintAnswer answer = seams().printDialog();
    if (!answer.PdfFile) return nullptr;
    job->printer.setOutputFormat(QPrinter::PdfFormat);
    job->printer.setOutputFileName(ToQt(*answer.PdfFile));
  } else {
    // Where no printer is installed the dialog still offers printing to a PDF file.
    QPrintDialog dialog(&job->printer, nullptr);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
  }
  return std::unique_ptr<Graphics>(new Graphics(std::move(job)));
}

}  // namespace fw
