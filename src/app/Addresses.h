// Every address the program hands out or prints, in one place. They all follow from the
// maker's host, which is fixed when the program is built.
#pragma once
#include <string>

namespace addresses {

// The maker's web host, e.g. "www.dovrake.example".
std::string MakerHost();
// The maker's web address as printed for people: the host alone.
std::string MakerWebAddress();
// The maker's home page, for the browser.
std::string MakerHomePage();

}  // namespace addresses
