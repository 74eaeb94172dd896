// Every address the program hands out or prints, in one place. The maker's addresses follow
// from the maker's host, which is fixed when the program is built; all web addresses are plain
// HTTP.
#pragma once
#include <string>

namespace addresses {

// The maker's web host, e.g. "www.dovrake.example".
std::string MakerHost();
// The maker's web address as printed for people: the host alone.
std::string MakerWebAddress();
// The maker's home page, for the browser: the host alone, without a path.
std::string MakerHomePage();
// A new mail message to the program's author.
std::string AuthorMail();
// Where the newest release is downloaded: the maker's download page.
std::string DownloadPage();
// The update file that the update check fetches, from the update server (the maker's host
// unless the update-host seam names another).
std::string UpdateFile();
// The three bingo reference pages, numbered 1 to 3; empty for any other number.
std::string ReferencePage(int number);

}  // namespace addresses
