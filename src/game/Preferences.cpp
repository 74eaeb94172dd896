// The preferences file: five settings kept between runs, one to a line: sound on or off, the
// calling-speed slider, the next card number, the sheets per print batch and the colour scheme.
// A file that cannot be read or written costs the user the settings, never the program: the
// loader falls back to the defaults, the saver keeps what it can, and each says so once. A file
// the loader refuses is never written over: it is set aside under another name, or else left
// alone by the saver.
#include <string>
#include <vector>

#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/MsgBox.h"
#include "framework/Text.h"
#include "game/CallingSpeed.h"
#include "game/Choices.h"
#include "game/Module1.h"
#include "game/Window1.h"

namespace {

const char* const FileName = "velloran30.txt";
// Where a file that holds settings the program could not use is kept, beside the file.
const char* const RefusedName = "velloran30.txt.refused";
const std::vector<std::string> Defaults = {"True", fw::Str(callingspeed::StoredDefault), "1", "1", "Blue"};
// Far beyond any real preferences file; anything longer is not one. The limits keep every
// file that the saver writes readable: it writes the first four lines as a word or a number of
// at most eleven characters, whatever they held, and the colour name as it was read. So a file
// that loads, with its colour line within the line limit, is saved as five lines of at most
// 64 KB + 49 bytes in all, well within the file limit.
constexpr std::size_t LongestLine = 64 * 1024;
constexpr std::size_t LargestFile = 128 * 1024;

std::vector<std::string> ReadLines(const fw::FolderItem& file) {
  fw::TextInputStream in(file, LargestFile, LongestLine);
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
// the reason, with what the work wrote into its afterword (what became of the file), and gives
// false.
template <class Work>
bool OnPreferencesFile(Work&& work, const std::string& consequence) {
  std::string path = FileName;
  std::string afterword;
  try {
    fw::FolderItem file = fw::PreferencesFolder().Child(FileName);
    path = file.NativePath();
    work(file, afterword);
    return true;
  } catch (const fw::IOException& error) {
    fw::MsgBox("Velloran could not use its settings file \"" + path + "\"; " + consequence + "\n\nReason: " +
                   error.what() + "." + (afterword.empty() ? "" : "\n\n" + afterword),
               fw::msgbox::CautionIcon, "Velloran");
    return false;
  }
}

}  // namespace

void Window1::getPlist() {
  std::vector<std::string> lines;
  leaveAlone_.clear();
  bool loaded = OnPreferencesFile(
      [this, &lines](const fw::FolderItem& file, std::string& afterword) {
        if (!file.Exists()) WriteLines(file, Defaults);
        try {
          lines = ReadLines(file);
        } catch (const fw::IOException&) {
          // A file that was refused holds the person's settings, and the next card number
          // with them: it is moved out of the way of the save, whole, before anything could
          // replace it. A pipe, a device or a folder holds none, and is left to the save.
          if (!file.IsRegularFile()) throw;
          try {
            afterword = "The file is kept, unchanged, as \"" + file.MoveAside(RefusedName).NativePath() + "\".";
          } catch (const fw::IOException& stuck) {
            leaveAlone_ = file.NativePath();
            afterword = std::string("It could not be set aside (") + stuck.what() +
                        "), so it stays as it is, and the settings of this session will not be saved.";
          }
          throw;
        }
      },
      "it starts with the default settings.");
  if (!loaded) lines = Defaults;

  Module1::SoundFlag = lines[0] == "True";
  fw::MenuBar& bar = fw::Need(GetMenuBar(), "the main window's menu bar");
  choices::MarkOnly(bar, choices::Sounds, Module1::SoundFlag);
  // The slider's change handler sets the calling period and the speed label.
  Slider1().SetValue(fw::ToInt32(fw::Val(lines[1])));
  Module1::CardNumber = fw::ToInt32(fw::Val(lines[2]));
  Module1::BatchSize = fw::ToInt32(fw::Val(lines[3]));
  choices::MarkOnly(bar, choices::BatchSizes, Module1::BatchSize);
  Module1::FontColor = lines[4];
  choices::MarkOnly(bar, choices::Colours, Module1::FontColor);
  UpdateFont();
}

void Window1::savePlist() {
  const std::vector<std::string> lines = {Module1::SoundFlag ? "True" : "False", fw::Str(Slider1().Value()),
                                          fw::Str(Module1::CardNumber), fw::Str(Module1::BatchSize),
                                          Module1::FontColor};
  OnPreferencesFile(
      [this, &lines](const fw::FolderItem& file, std::string&) {
        if (file.NativePath() == leaveAlone_)
          throw fw::IOException("it holds settings that could not be read, which saving would replace");
        WriteLines(file, lines);
      },
      "the settings of this session are not kept.");
}
