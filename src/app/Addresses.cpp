/*
 * Derives the maker's web address and home page from the host fixed at build time.
 */
#include "app/Addresses.h"

#include "Build.h"

namespace addresses {

std::string MakerHost() { return build::MakerHost; }

std::string MakerWebAddress() { return MakerHost(); }

std::string MakerHomePage() { return "https://" + MakerHost() + "/"; }

}  // namespace addresses
