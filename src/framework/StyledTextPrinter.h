// Prints a text area's styled text onto a page surface in blocks: the text is laid out once at
// a fixed width, and each DrawBlock prints the next whole lines that fit a block of that width
// and the given height. Units are the page surface's points.
#pragma once
#include <memory>
#include <vector>

#include "framework/Color.h"

class QTextDocument;

namespace fw {

class Graphics;

class StyledTextPrinter {
 public:
  // Takes a copy of the text as it is now; unstyled text prints in the given colour.
  StyledTextPrinter(Graphics& page, const QTextDocument& text, double width, Color textColor);
  ~StyledTextPrinter();
  StyledTextPrinter(const StyledTextPrinter&) = delete;
  StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

  // Prints the next part of the text with its top-left corner at (x, y). A line is never cut:
  // a line taller than the block is printed alone.
  void DrawBlock(double x, double y, double height);
  // True once all of the text has been printed.
  // (Eof, not EOF: the C library takes that name as a macro.)
  bool Eof() const;

 private:
  struct Line {
    int block, index;  // the paragraph's number and the line's number in it
    double top, bottom;
  };
  Graphics& page_;
  std::unique_ptr<QTextDocument> text_;
  std::vector<Line> lines_;
  size_t next_ = 0;  // the first line not printed yet
  Color color_;
};

}  // namespace fw
