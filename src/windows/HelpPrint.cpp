#include "windows/HelpPrint.h"

#include <string>

#include "framework/Date.h"
#include "framework/Printing.h"
#include "framework/StyledTextPrinter.h"
#include "framework/TextArea.h"
#include "framework/Text.h"
#include "windows/Help.h"

namespace helpprint {

namespace {
// The page as this job takes it, whatever the printer's paper.
constexpr int PageWidth = 540;
constexpr int PageHeight = 720;
constexpr int Margin = 36;
constexpr int FooterY = PageHeight;

void BodyFont(fw::Graphics& g) {
  g.TextFont("Courier");
  g.Bold(true);
}

void Footer(fw::Graphics& g, int page, const std::string& stamp) {
  g.TextFont("Arial");
  g.Bold(false);
  g.DrawString("page " + fw::Str(page), 40, FooterY, 0, false);
  g.DrawString(stamp, 100, FooterY, 0, false);
}
}  // namespace

bool PrintHelp() {
  // Taken before the dialog, so every page of one printout carries the same stamp.
  const fw::Date now;
  const std::string stamp = now.ShortTime() + ", " + now.ShortDate();

  if (std::unique_ptr<fw::Graphics> g = fw::OpenPrinterDialog()) {
    BodyFont(*g);
    g->TextSize(10);
    g->ForeColor(fw::colors::Black);
    auto text = Help::Instance().TextArea1().styledTextPrinter(*g, PageWidth - 48);
    int page = 1;
    while (!text->Eof()) {
      text->DrawBlock(Margin, Margin, PageHeight - 48);
      if (text->Eof()) break;
      Footer(*g, page, stamp);
      BodyFont(*g);
      g->NextPage();
      ++page;
    }
    Footer(*g, page, stamp);
  }
  Help::Instance().Close();
  return true;
}

}  // namespace helpprint
