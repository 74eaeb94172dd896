// The preferences file: five settings kept between runs, one to a line: sound on or off, the
// calling-speed slider, the next card number, the sheets per print batch and the colour scheme.
// A file that cannot be read or written costs the user the settings, never the program: the
// loader falls back to the defaults, the saver keeps what it can, and each says so once.
#include <string>
#include <vector>

#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/MsgBox.h"
#include "framework/Text.h"
#include "game/Module1.h"
#include "game/Window1.h"

namespace {

const char* const FileName = "velloran30.txt";
const std::vector<std::string> Defaults = {"True", "21084", "1", "1", "Blue"};
// Far beyond any real preferences file; anything larger is not one.
constexpr std::size_t LargestFile = 64 * 1024;

// One item of a check-mark group and the value it stands for.
template <class V>
struct Mark {
  V value;
  fw::MenuItem& (Window1::*item)();
};

const Mark<int> BatchMarks[] = {
    {1, &Window1::PrintBatchSizeBingoSheets},   {5, &Window1::PrintBatchSizeBingoSheets1},
    {10, &Window1::PrintBatchSizeBingoSheets2}, {20, &Window1::PrintBatchSizeBingoSheets3},
    {50, &Window1::PrintBatchSizeBingoSheets4}, {100, &Window1::PrintBatchSizeBingoSheets5},
};

const Mark<std::string> ColourMarks[] = {
    {"Blue", &Window1::FontColorBlue},     {"Green", &Window1::FontColorGreen},
    {"Red", &Window1::FontColorRed},       {"Orange", &Window1::FontColorOrange},
    {"Purple", &Window1::FontColorPurple}, {"Black", &Window1::FontColorBlack},
};

// Marks the group's item of that value and unmarks the others, in the group's order. A value
// that no item stands for changes no mark.
template <class V, size_t N>
void MarkOnly(Window1& window, const Mark<V> (&group)[N], const V& value) {
  bool known = false;
  for (const Mark<V>& mark : group) known = known || mark.value == value;
  if (!known) return;
  for (const Mark<V>& mark : group) (window.*mark.item)().SetChecked(mark.value == value);
}

std::vector<std::string> ReadLines(const fw::FolderItem& file) {
  fw::TextInputStream in(file, LargestFile);
  std::vector<std::string> lines;
  // Past the end of a short file each line reads as empty.
  for (size_t i = 0; i < Defaults.size(); ++i) lines.push_back(in.ReadLine());
  return lines;
}

void WriteLines(const fw::FolderItem& file, const std::vector<std::string>& lines) {
  fw::TextOutputStream out(file);
  for (const std::string& line : lines) out.WriteLine(line);
  out.Close();
}

// Runs one load or save on the file. An IOException is told to the user, naming the file and
// the reason, and gives false.
template <class Work>
bool OnPreferencesFile(Work&& work, const std::string& consequence) {
  std::string path = FileName;
  try {
    fw::FolderItem file = fw::PreferencesFolder().Child(FileName);
    path = file.NativePath();
    work(file);
    return true;
  } catch (const fw::IOException& error) {
    fw::MsgBox("Velloran could not use its settings file \"" + path + "\"; " + consequence + "\n\nReason: " +
                   error.what() + ".",
               48, "Velloran");
    return false;
  }
}

}  // namespace

void Window1::getPlist() {
  std::vector<std::string> lines;
  bool loaded = OnPreferencesFile(
      [&lines](const fw::FolderItem& file) {
        if (!file.Exists()) WriteLines(file, Defaults);
        lines = ReadLines(file);
      },
      "it starts with the default settings.");
  if (!loaded) lines = Defaults;

  Module1::SoundFlag = lines[0] == "True";
  SoundOn().SetChecked(Module1::SoundFlag);
  SoundOff().SetChecked(!Module1::SoundFlag);
  // The slider's change handler sets the calling period and the speed label.
  Slider1().SetValue(fw::ToInt32(fw::Val(lines[1])));
  Module1::CardNumber = fw::ToInt32(fw::Val(lines[2]));
  Module1::BatchSize = fw::ToInt32(fw::Val(lines[3]));
  MarkOnly(*this, BatchMarks, Module1::BatchSize);
  Module1::FontColor = lines[4];
  MarkOnly(*this, ColourMarks, Module1::FontColor);
  UpdateFont();
}

void Window1::savePlist() {
  const std::vector<std::string> lines = {Module1::SoundFlag ? "True" : "False", fw::Str(Slider1().Value()),
                                          fw::Str(Module1::CardNumber), fw::Str(Module1::BatchSize),
                                          Module1::FontColor};
  OnPreferencesFile([&lines](const fw::FolderItem& file) { WriteLines(file, lines); },
                    "the settings of this session are not kept.");
}
