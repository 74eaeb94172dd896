/*
 * Runs pdftotext with bounding-box layout, which writes XHTML to standard output, then streams
 * that XML: each page element starts a Page with its size, and each word element after it adds a
 * Word with its box and text.
 */
#include "support/PdfText.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QXmlStreamReader>
#include <stdexcept>

namespace pdftext {

namespace {
double Attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toDouble();
}
}  // namespace

std::vector<Page> Read(const std::string& pdfFile) {
  const QString file = QString::fromStdString(pdfFile);
  if (!QFileInfo::exists(file)) return {};
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-bbox-layout", file, "-"});
  // Waits up to 120000 ms, two minutes; a timeout, a crash or a nonzero exit all throw with
  // pdftotext's error output.
  if (!pdftotext.waitForFinished(120000) || pdftotext.exitStatus() != QProcess::NormalExit ||
      pdftotext.exitCode() != 0)
    throw std::runtime_error("pdftotext failed on " + pdfFile + ": " +
                             pdftotext.readAllStandardError().toStdString());

  std::vector<Page> pages;
  QXmlStreamReader xml(pdftotext.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) {
      pages.push_back({Attribute(xml, "width"), Attribute(xml, "height"), {}});
    } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
      Word word{{}, Attribute(xml, "xMin"), Attribute(xml, "yMin"), Attribute(xml, "xMax"), Attribute(xml, "yMax")};
      word.text = xml.readElementText().toStdString();
      pages.back().words.push_back(word);
    }
  }
  if (xml.hasError()) throw std::runtime_error("unreadable pdftotext output: " + xml.errorString().toStdString());
  return pages;
}

QPointF PrintableOrigin() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The top-left of the page rectangle, in points, of a default high-resolution PDF printer, which
  // is the margin offset from the paper's corner.
  return printer.pageRect(QPrinter::Point).topLeft();
}

}  // namespace pdftext
