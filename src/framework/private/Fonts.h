// Font families the program names, mapped to what is installed here.
#pragma once
#include <QFont>
#include <string>

namespace fw {

// "System" is the platform's interface font; "Helvetica Neue", "Helvetica", "Arial" and
// "Courier" fall back to the nearest installed family when missing.
QString InstalledFamily(const std::string& family);

// A font of the named family; size in layout units (pixels), 0 for the standard size.
QFont MakeFont(const std::string& family, double size, bool bold);

// The standard text size of the interface font, in layout units.
double StandardTextSize();

}  // namespace fw
