/*
 * Walks a menu depth-first, listing the names of checked entries and comparing each leaf action's
 * check mark with its entry's, and reads or writes whole files as raw bytes for the preferences
 * tests.
 */
#include "support/MenuMarks.h"

#include <gtest/gtest.h>

#include <QAction>
#include <fstream>
#include <sstream>

#include "framework/Menu.h"
#include "support/Harness.h"

namespace harness {

namespace {
void Collect(const fw::MenuItem& item, std::vector<std::string>& names) {
  for (int i = 0; i < item.Count(); ++i) {
    fw::MenuItem& child = item.Item(i);
    if (child.Checked()) names.push_back(child.Name());
    // Only leaves that are not separators have their action compared; submenus are still searched
    // below.
    if (child.Count() == 0 && !child.IsSeparator()) {
      EXPECT_EQ(child.Action()->isChecked(), child.Checked()) << child.Name() << " shows another mark";
    }
    Collect(child, names);
  }
}
}  // namespace

std::vector<std::string> CheckedEntries(const fw::MenuItem& bar) {
  std::vector<std::string> names;
  Collect(bar, names);
  return names;
}

std::string PreferencesFile() { return PreferencesFolder() + "/velloran30.txt"; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // A fatal assertion here only returns from this function; the calling test goes on and fails at
  // its end.
  ASSERT_TRUE(out.good()) << path;
}

}  // namespace harness
