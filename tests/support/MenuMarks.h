// Test helpers for menus and the preferences file.
#pragma once
#include <string>
#include <vector>

namespace fw {
class MenuItem;
}

namespace harness {

// The names of the checked entries below the item, in menu order. A toolkit action whose check
// mark disagrees with its entry fails the test.
std::vector<std::string> CheckedEntries(const fw::MenuItem& bar);

// The preferences file's path in this test's preferences folder, and its bytes ("" if missing).
std::string PreferencesFile();
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace harness
