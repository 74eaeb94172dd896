// Printing: the print dialog and the page surface of a print job.
#pragma once
#include <memory>
#include <string>

#include "framework/Color.h"

class QPainter;

namespace fw {

// The pages of one print job. Units are points (1/72 inch) from the top-left corner of the
// printable area, x to the right and y downward; a text is placed by the left end of its
// baseline. The job is complete when the surface is destroyed.
class Graphics {
 public:
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void TextFont(const std::string& family);
  // Size of the texts drawn after it, in points.
  void TextSize(double points);
  void Bold(bool bold);
  void ForeColor(Color color);

  // Draws the text with the left end of its first baseline at (x, y). A wrap width above 0
  // breaks the text into lines at blanks, never inside a word; with condense the text is
  // instead shortened to one line of that width.
  void DrawString(const std::string& text, double x, double y, double wrapWidth = 0, bool condense = false);
  // The outline of the rectangle, with the top-left corner at (x, y).
  void DrawRect(double x, double y, double width, double height);
  // Ends the current page; later drawing goes onto a new page of the same job.
  void NextPage();

  // The printable area, in points.
  double PageWidth() const;
  double PageHeight() const;

  // For framework classes that lay out their own content on the page.
  QPainter& Painter();

 private:
  struct Job;
  explicit Graphics(std::unique_ptr<Job> job);
  QPainter& Prepared();
  void ApplyFont();
  void ApplyPen();
  friend std::unique_ptr<Graphics> OpenPrinterDialog();

  std::unique_ptr<Job> job_;
  std::string family_ = "System";
  double size_ = 12;
  bool bold_ = false;
  Color color_{};
};

// Shows the print dialog (no page setup, no owner window) and returns the page surface of a
// new print job, or nothing when the user cancels. An IOException when the job cannot start.
std::unique_ptr<Graphics> OpenPrinterDialog();

}  // namespace fw
