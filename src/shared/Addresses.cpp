#include "shared/Addresses.h"

#include "shared/Build.h"
#include "framework/Seams.h"

namespace addresses {

namespace {
// The maker's mail domain: the web host without its "www." prefix.
std::string MakerDomain() {
  const std::string host = MakerHost();
  return host.rfind("www.", 0) == 0 ? host.substr(4) : host;
}
}  // namespace

std::string MakerHost() { return build::MakerHost; }

std::string MakerWebAddress() { return MakerHost(); }

std::string MakerHomePage() { return "http://" + MakerHost(); }

std::string AuthorMail() { return "mailto:author@" + MakerDomain(); }

std::string DownloadPage() { return "http://" + MakerHost() + "/download/"; }

std::string UpdateFile() {
  // Uses the seam's host when one is set, and the maker's host otherwise.
  const std::string host = fw::seams().updateHost.value_or(MakerHost());
  return "http://" + host + "/Updates/velloran.xml";
}

std::string ReferencePage(int number) {
  static const char* const pages[] = {
      "http://www.bingo-history.example/beginnings-of-bingo.html",
      "http://www.bingo-patterns.example/patterns.html",
      "http://www.bingo-supplies.example/bingo-game-patterns.html",
  };
  // Numbers outside 1 to 3 give the empty text instead of reading past the table; ReferencePage(2)
  // reads pages[1].
  return number >= 1 && number <= 3 ? pages[number - 1] : std::string();
}

}  // namespace addresses
