// Reads a printed PDF back: the words of every page with their boxes, through poppler's
// pdftotext. Coordinates are points from the top-left corner of the paper.
#pragma once
#include <QPointF>
#include <string>
#include <vector>

namespace pdftext {

struct Word {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct Page {
  double width = 0, height = 0;
  std::vector<Word> words;
};

// The pages of the file; none when the file does not exist. Throws std::runtime_error when
// pdftotext fails on an existing file.
std::vector<Page> Read(const std::string& pdfFile);

// Where the printable area, the origin of a print job's page units, begins on the paper of a
// PDF printout, in points.
QPointF PrintableOrigin();

}  // namespace pdftext
