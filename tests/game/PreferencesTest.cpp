// The preferences file, read when the main window opens and written anew when it closes, on
// real files in the test's preferences folder.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace fs = std::filesystem;
using harness::CheckedEntries;
using harness::PreferencesFile;
using harness::ReadBytes;
using harness::Seen;
using harness::WriteBytes;
using Names = std::vector<std::string>;

namespace {

constexpr fw::Color Blue = fw::RGB(0, 0, 255);
constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color Purple = fw::RGB(242, 0, 255);
const char* const DefaultText = "True\n21084\n1\n1\nBlue\n";

// The eight labels that take the scheme's colour.
void ExpectSchemeColour(Window1& w, fw::Color colour) {
  for (fw::Label* label : {&w.StaticText1(), &w.StaticText2(), &w.StaticText3(), &w.StaticText4(),
                           &w.StaticText5(), &w.NoBalls(), &w.ThisCall(), &w.Speed()})
    EXPECT_EQ(label->TextColor(), colour) << label->Name();
}

void ExpectDefaults(Window1& w) {
  EXPECT_TRUE(Module1::SoundFlag);
  EXPECT_EQ(w.Slider1().Value(), 21084);
  EXPECT_EQ(w.Timer1().Period(), 9916);
  EXPECT_EQ(w.Speed().Text(), "10 Sec");
  EXPECT_EQ(Module1::CardNumber, 1);
  EXPECT_EQ(Module1::BatchSize, 1);
  EXPECT_EQ(Module1::FontColor, "Blue");
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()), (Names{"PrintBatchSizeBingoSheets", "FontColorBlue", "SoundOn"}));
  ExpectSchemeColour(w, Blue);
}

// The files in the preferences folder, to see that no temporary file is left behind.
Names FolderContents() {
  Names names;
  for (const auto& entry : fs::directory_iterator(harness::PreferencesFolder()))
    names.push_back(entry.path().filename().string());
  return names;
}

}  // namespace

namespace {
class Preferences : public harness::ProgramTest {};
}  // namespace

TEST_F(Preferences, FirstRunWritesTheDefaultsAndAppliesThem) {
  ASSERT_FALSE(fs::exists(PreferencesFile()));
  Window1& w = harness::StartProgram();
  EXPECT_EQ(ReadBytes(PreferencesFile()), DefaultText);
  ExpectDefaults(w);
  EXPECT_TRUE(Seen().dialogs.empty());
}

TEST_F(Preferences, ASavedFileRestoresEveryValueInTheNextRun) {
  Window1& w = harness::StartProgram();
  App& app = App::Instance();
  app.SoundOff_Action();
  app.PrintBatchSizeBingoSheets4_Action();
  app.FontColorPurple_Action();
  w.Slider1().SetValue(13457);
  Module1::CardNumber = 4242;
  w.savePlist();
  EXPECT_EQ(ReadBytes(PreferencesFile()), "False\n13457\n4242\n50\nPurple\n");
  EXPECT_EQ(FolderContents(), Names{"velloran30.txt"});

  // Everything back to other values, then loaded as the next run's window loads it.
  app.SoundOn_Action();
  app.PrintBatchSizeBingoSheets_Action();
  app.FontColorBlue_Action();
  w.Slider1().SetValue(20000);
  Module1::CardNumber = 1;
  w.getPlist();
  EXPECT_FALSE(Module1::SoundFlag);
  EXPECT_EQ(w.Slider1().Value(), 13457);
  EXPECT_EQ(Module1::CardNumber, 4242);
  EXPECT_EQ(Module1::BatchSize, 50);
  EXPECT_EQ(Module1::FontColor, "Purple");
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()),
            (Names{"PrintBatchSizeBingoSheets4", "FontColorPurple", "SoundOff"}));
  ExpectSchemeColour(w, Purple);
  EXPECT_TRUE(Seen().dialogs.empty());
}

// A stored file, what the window takes from it, and what it writes back unchanged at close.
struct StoredCase {
  const char* label;
  std::string stored;
  bool sound;
  int slider, card, batch;
  std::string colour;
  Names marks;
  fw::Color scheme;
  std::string savedAgain;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.label; }

class StoredFile : public harness::ProgramTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredFile, LoadsAsStoredAndWritesBackUnchanged) {
  const StoredCase& c = GetParam();
  WriteBytes(PreferencesFile(), c.stored);
  Window1& w = harness::StartProgram();
  EXPECT_EQ(Module1::SoundFlag, c.sound);
  EXPECT_EQ(w.Slider1().Value(), c.slider);
  EXPECT_EQ(w.Timer1().Period(), 31000 - c.slider);
  EXPECT_EQ(Module1::CardNumber, c.card);
  EXPECT_EQ(Module1::BatchSize, c.batch);
  EXPECT_EQ(Module1::FontColor, c.colour);
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()), c.marks);
  ExpectSchemeColour(w, c.scheme);
  EXPECT_TRUE(Seen().dialogs.empty());
  w.savePlist();
  EXPECT_EQ(ReadBytes(PreferencesFile()), c.savedAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFile,
    testing::Values(
        // Values outside the sets are taken as they are: no batch or colour mark, the scheme
        // stays black, and both go back to the file as they came.
        StoredCase{"FalseSevenPink", "False\n5000\n9\n7\nPink\n", false, 5000, 9, 7, "Pink", {"SoundOff"}, Black,
                   "False\n5000\n9\n7\nPink\n"},
        StoredCase{"CarriageReturns", "False\r26000\r77\r100\rRed\r", false, 26000, 77, 100, "Red",
                   {"PrintBatchSizeBingoSheets5", "FontColorRed", "SoundOff"}, fw::RGB(255, 0, 0),
                   "False\n26000\n77\n100\nRed\n"},
        StoredCase{"CrLf", "True\r\n1000\r\n5\r\n20\r\nGreen\r\n", true, 1000, 5, 20, "Green",
                   {"PrintBatchSizeBingoSheets3", "FontColorGreen", "SoundOn"}, fw::RGB(8, 152, 1),
                   "True\n1000\n5\n20\nGreen\n"},
        // Missing lines read as empty: no number is 0, no colour is the empty name.
        StoredCase{"ShortFile", "True\n12000", true, 12000, 0, 0, "", {"SoundOn"}, Black, "True\n12000\n0\n0\n\n"},
        StoredCase{"Fractions", "true\n12345.9\n  42abc\n5.5\nBlack", false, 12345, 42, 5, "Black",
                   {"PrintBatchSizeBingoSheets1", "FontColorBlack", "SoundOff"}, Black,
                   "False\n12345\n42\n5\nBlack\n"}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.label); });

// A preferences folder or file that cannot be used: the program starts with the defaults and
// says so once, naming the file and the reason; saving then fails the same way, once.
struct UnusableCase {
  const char* label;
  void (*spoil)();  // makes the place unusable before the program starts
};

void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.label; }

class UnusablePlace : public harness::ProgramTest, public testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePlace, StartsWithTheDefaultsAndSaysSoOnce) {
  GetParam().spoil();
  const std::string file = PreferencesFile();
  Window1& w = harness::StartProgram();
  ExpectDefaults(w);
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  const std::string& told = Seen().dialogs[0].Message;
  EXPECT_NE(told.find("\"" + file + "\""), std::string::npos) << told;
  EXPECT_NE(told.find("default settings"), std::string::npos) << told;
  EXPECT_NE(told.find("Reason: "), std::string::npos) << told;

  w.savePlist();
  ASSERT_EQ(Seen().dialogs.size(), 2u);
  EXPECT_NE(Seen().dialogs[1].Message.find("\"" + file + "\""), std::string::npos);
  EXPECT_NE(Seen().dialogs[1].Message.find("settings of this session are not kept"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusablePlace,
    testing::Values(
        // Root may write anywhere; a configuration folder that is a plain file stops everyone.
        UnusableCase{"FolderIsAFile",
                     [] {
                       std::string place = harness::PreferencesFolder() + "/plain-file";
                       WriteBytes(place, "x");
                       setenv("XDG_CONFIG_HOME", place.c_str(), 1);
                     }},
        UnusableCase{"FileIsAFolder", [] { fs::create_directory(PreferencesFile()); }}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.label); });

TEST_F(Preferences, AMissingFolderIsCreatedWithTheDefaults) {
  std::string place = harness::PreferencesFolder() + "/not/yet/there";
  setenv("XDG_CONFIG_HOME", place.c_str(), 1);
  Window1& w = harness::StartProgram();
  EXPECT_EQ(ReadBytes(place + "/velloran30.txt"), DefaultText);
  ExpectDefaults(w);
  EXPECT_TRUE(Seen().dialogs.empty());
}

TEST_F(Preferences, ASaveThatFailsPartWayLeavesTheOldFile) {
  const std::string old = "False\n5000\n9\n7\nPink\n";
  WriteBytes(PreferencesFile(), old);
  Window1& w = harness::StartProgram();
  App::Instance().FontColorBlue_Action();

  // The file-size limit stops the new text after ten bytes, in the middle of the second line.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  w.savePlist();
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(ReadBytes(PreferencesFile()), old);
  EXPECT_EQ(FolderContents(), Names{"velloran30.txt"});
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_NE(Seen().dialogs[0].Message.find(PreferencesFile()), std::string::npos);
}
