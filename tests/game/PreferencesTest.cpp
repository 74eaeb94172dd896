// The preferences file, read when the main window opens and written anew when it closes, on
// real files in the test's preferences folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "framework/Application.h"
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

// The text followed by blanks on a sixth line, to a length of `size` bytes.
std::string Padded(const std::string& text, size_t size) { return text + std::string(size - text.size(), ' '); }

// How work run in a child process ended, and the messages it showed.
struct ChildRun {
  bool exited = false;  // rather than killed by a signal
  int signal = 0;
  std::string told;               // the messages, one after another
  std::vector<std::string> boxes;  // each message on its own
};

// Root writes where the file modes forbid it, so a save that the modes decide runs in a child
// process as the user nobody when the tests run as root, and as the user itself otherwise.
uid_t SavingUser() {
  if (geteuid() != 0) return geteuid();
  const passwd* nobody = getpwnam("nobody");
  return nobody != nullptr ? nobody->pw_uid : 65534;
}

gid_t SavingGroup() {
  if (geteuid() != 0) return getegid();
  const passwd* nobody = getpwnam("nobody");
  return nobody != nullptr ? nobody->pw_gid : 65534;
}

// Gives the saving user the item itself (not what a link points to).
void Own(const std::string& path) {
  if (geteuid() == 0) {
    ASSERT_EQ(lchown(path.c_str(), SavingUser(), SavingGroup()), 0) << path;
  }
}

// The work, as the saving user, in a child process. The messages the child showed come back
// through a pipe, each ended by a NUL.
ChildRun InChild(const std::function<void()>& work) {
  int channel[2];
  EXPECT_EQ(pipe(channel), 0);
  const size_t shownBefore = Seen().dialogs.size();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(SavingGroup()) != 0 || setuid(SavingUser()) != 0))
      _exit(99);
    work();
    std::string told;
    for (size_t i = shownBefore; i < Seen().dialogs.size(); ++i) told += Seen().dialogs[i].Message + '\0';
    if (write(channel[1], told.data(), told.size()) != static_cast<ssize_t>(told.size())) _exit(98);
    _exit(0);
  }
  close(channel[1]);
  ChildRun end;
  std::string received;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  for (size_t start = 0, stop; (stop = received.find('\0', start)) != std::string::npos; start = stop + 1) {
    end.boxes.push_back(received.substr(start, stop - start));
    end.told += end.boxes.back() + "\n";
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  end.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

// The main window's save, as the saving user, in a child process; `before` runs in the child
// first.
ChildRun SaveInChild(Window1& w, const std::function<void()>& before = {}) {
  return InChild([&] {
    if (before) before();
    w.savePlist();
  });
}

// A whole run of the program as the saving user, in a process of its own as a run of the real
// program would be: the start, a purple scheme and 50 sheets a batch chosen, then Quit.
ChildRun RunProgramInChild() {
  return InChild([] {
    harness::StartProgram();
    App::Instance().FontColorPurple_Action();
    App::Instance().PrintBatchSizeBingoSheets4_Action();
    fw::Application::Current()->Quit(0);
    harness::Settle();
  });
}

// A fresh preferences folder of the saving user's, which that user can reach, for the rest of
// the test; removed at the end.
class SharedFolder {
 public:
  SharedFolder() {
    char name[] = "/tmp/velloran-prefs-XXXXXX";
    EXPECT_NE(mkdtemp(name), nullptr);
    path_ = name;
    chmod(name, 0755);
    Own(path_);
    setenv("XDG_CONFIG_HOME", name, 1);
  }
  ~SharedFolder() {
    chmod(path_.c_str(), 0755);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const char* const OldText = "False\n5000\n9\n7\nPink\n";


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
                   "False\n12345\n42\n5\nBlack\n"},
        // The ends of the Int32 range: the slider holds its value at its nearer end, the card
        // number is kept as it is.
        StoredCase{"LargestInt32", "True\n2147483647\n2147483647\n1\nBlue\n", true, 26000, 2147483647, 1, "Blue",
                   {"PrintBatchSizeBingoSheets", "FontColorBlue", "SoundOn"}, Blue,
                   "True\n26000\n2147483647\n1\nBlue\n"},
        StoredCase{"SmallestInt32", "True\n-2147483648\n-2147483648\n1\nBlue\n", true, 1000, -2147483647 - 1, 1,
                   "Blue", {"PrintBatchSizeBingoSheets", "FontColorBlue", "SoundOn"}, Blue,
                   "True\n1000\n-2147483648\n1\nBlue\n"},
        // A file of exactly the largest size that is read, its settings first.
        StoredCase{"LargestReadableSize", Padded("False\n5000\n9\n7\nPink\n", 128 * 1024), false, 5000, 9, 7,
                   "Pink", {"SoundOff"}, Black, "False\n5000\n9\n7\nPink\n"}),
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
        // A folder with something in it is not removed to make room for the file.
        UnusableCase{"FileIsAFullFolder",
                     [] {
                       fs::create_directory(PreferencesFile());
                       WriteBytes(PreferencesFile() + "/kept.txt", "x");
                     }}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.label); });

TEST_F(Preferences, AMissingFolderIsCreatedWithTheDefaults) {
  std::string place = harness::PreferencesFolder() + "/not/yet/there";
  setenv("XDG_CONFIG_HOME", place.c_str(), 1);
  Window1& w = harness::StartProgram();
  EXPECT_EQ(ReadBytes(place + "/velloran30.txt"), DefaultText);
  ExpectDefaults(w);
  EXPECT_TRUE(Seen().dialogs.empty());
}

TEST_F(Preferences, ASaveThatFailsPartWayLeavesTheOldFileAndSaysSo) {
  SharedFolder folder;
  WriteBytes(PreferencesFile(), OldText);
  Own(PreferencesFile());
  Window1& w = harness::StartProgram();
  App::Instance().FontColorBlue_Action();

  // The file-size limit stops the new text after ten bytes, in the middle of the second line.
  // The program must fail the write with an error, not be killed by the limit's signal.
  const ChildRun end = SaveInChild(w, [] {
    rlimit small{10, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(97);
  });
  ASSERT_TRUE(end.exited) << "signal " << end.signal;
  EXPECT_NE(end.told.find("\"" + PreferencesFile() + "\""), std::string::npos) << end.told;
  EXPECT_NE(end.told.find("settings of this session are not kept"), std::string::npos) << end.told;
  EXPECT_NE(end.told.find("File too large"), std::string::npos) << end.told;
  EXPECT_EQ(ReadBytes(PreferencesFile()), OldText);
  EXPECT_EQ(FolderContents(), Names{"velloran30.txt"});
}

// A preferences file that the saving user may not write, or that is not there to be written.
struct ReplaceCase {
  const char* label;
  void (*place)(const std::string& folder, const std::string& file);
  bool saved;  // false: the old file stays and the user is told
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.label; }

void OldFile(const std::string& file, mode_t mode, const std::string& text = OldText) {
  WriteBytes(file, text);
  Own(file);
  chmod(file.c_str(), mode);
}

class HardToReplace : public harness::ProgramTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(HardToReplace, IsSavedWhereDeletingAndCreatingItWouldBe) {
  Window1& w = harness::StartProgram();
  App::Instance().FontColorPurple_Action();
  SharedFolder folder;
  const std::string file = PreferencesFile();
  GetParam().place(folder.Path(), file);

  const ChildRun end = SaveInChild(w);
  ASSERT_TRUE(end.exited) << "signal " << end.signal;
  if (GetParam().saved) {
    EXPECT_EQ(end.told, "");
    EXPECT_TRUE(IsRegularFile(file));
    EXPECT_EQ(ReadBytes(file), "True\n21084\n1\n1\nPurple\n");
    EXPECT_EQ(FolderContents(), Names{"velloran30.txt"});
  } else {
    EXPECT_NE(end.told.find("\"" + file + "\""), std::string::npos) << end.told;
    EXPECT_EQ(ReadBytes(file), OldText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HardToReplace,
    testing::Values(
        ReplaceCase{"ReadOnlyFileInWritableFolder",
                    [](const std::string&, const std::string& file) { OldFile(file, 0444); }, true},
        ReplaceCase{"DanglingLink",
                    [](const std::string&, const std::string& file) {
                      ASSERT_EQ(symlink("gone/velloran30.txt", file.c_str()), 0);
                    },
                    true},
        ReplaceCase{"WritableFileInReadOnlyFolder",
                    [](const std::string& folder, const std::string& file) {
                      OldFile(file, 0644);
                      chmod(folder.c_str(), 0555);
                    },
                    true},
        // Neither deleting nor writing is allowed: nothing is lost.
        ReplaceCase{"ReadOnlyFileInReadOnlyFolder",
                    [](const std::string& folder, const std::string& file) {
                      OldFile(file, 0444);
                      chmod(folder.c_str(), 0555);
                    },
                    false}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.label); });

// Something in the preferences file's place that holds no settings: nothing is kept of it.
struct UnreadableCase {
  const char* label;
  void (*make)(const std::string& file);
  const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.label; }

class UnreadableFile : public harness::ProgramTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFile, StartsWithTheDefaultsSaysWhyAndIsReplacedByAFileAtClose) {
  SharedFolder folder;
  const std::string file = PreferencesFile();
  GetParam().make(file);
  Window1& w = harness::StartProgram();
  ExpectDefaults(w);
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  const std::string& told = Seen().dialogs[0].Message;
  EXPECT_NE(told.find("\"" + file + "\""), std::string::npos) << told;
  EXPECT_NE(told.find(GetParam().reason), std::string::npos) << told;

  // Saved as the saving user: a save that wrote through the link as root would replace the
  // device itself.
  const ChildRun end = SaveInChild(w);
  ASSERT_TRUE(end.exited) << "signal " << end.signal;
  EXPECT_EQ(end.told, "");
  EXPECT_TRUE(IsRegularFile(file));
  EXPECT_EQ(ReadBytes(file), DefaultText);
  EXPECT_EQ(FolderContents(), Names{"velloran30.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFile,
    testing::Values(
        UnreadableCase{"NamedPipe", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
                       "named pipe"},
        UnreadableCase{"LinkToEndlessDevice",
                       [](const std::string& file) { ASSERT_EQ(symlink("/dev/zero", file.c_str()), 0); }, "device"},
        UnreadableCase{"EmptyFolder", [](const std::string& file) { fs::create_directory(file); }, "folder"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.label); });

// The files of the program's own name in the preferences folder, sorted.
Names SettingsFiles() {
  Names names;
  for (const std::string& name : FolderContents())
    if (name.rfind("velloran30", 0) == 0) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

const std::string TooLarge = Padded(OldText, 128 * 1024 + 1);

// A file in a folder of its own beside the preferences file, and the preferences file a
// symbolic link to it.
void LinkedFile(const std::string& file, const std::string& text) {
  const std::string elsewhere = fs::path(file).parent_path() / "elsewhere";
  fs::create_directory(elsewhere);
  Own(elsewhere);
  WriteBytes(elsewhere + "/settings.txt", text);
  Own(elsewhere + "/settings.txt");
  ASSERT_EQ(symlink("elsewhere/settings.txt", file.c_str()), 0);
}

// A file that holds settings the program cannot use.
using RefusedCase = UnreadableCase;

class RefusedFile : public harness::ProgramTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFile, IsKeptWholeUnderANameOfItsOwnWhichTheMessageGives) {
  SharedFolder folder;
  const std::string file = PreferencesFile();
  GetParam().make(file);
  const std::string stored = ReadBytes(file);
  struct stat before {};
  ASSERT_EQ(lstat(file.c_str(), &before), 0);

  const ChildRun run = RunProgramInChild();
  ASSERT_TRUE(run.exited) << "signal " << run.signal;
  ASSERT_EQ(run.boxes.size(), 1u) << run.told;
  const std::string& told = run.boxes[0];
  EXPECT_NE(told.find("\"" + file + "\"; it starts with the default settings"), std::string::npos) << told;
  EXPECT_NE(told.find(GetParam().reason), std::string::npos) << told;
  EXPECT_NE(told.find("kept, unchanged, as \"" + file + ".refused\""), std::string::npos) << told;

  const std::string kept = file + ".refused";
  struct stat after {};
  ASSERT_EQ(lstat(kept.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(ReadBytes(kept), stored);
  // The session started from the defaults and is saved in a new file.
  EXPECT_TRUE(IsRegularFile(file));
  EXPECT_EQ(ReadBytes(file), "True\n21084\n1\n50\nPurple\n");
  EXPECT_EQ(SettingsFiles(), (Names{"velloran30.txt", "velloran30.txt.refused"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    testing::Values(
        RefusedCase{"OneByteTooLarge", [](const std::string& file) { WriteBytes(file, TooLarge); },
                    "larger than 128 KB"},
        RefusedCase{"ColourNameOneByteTooLong",
                    [](const std::string& file) {
                      WriteBytes(file, "True\n21084\n1\n1\n" + std::string(64 * 1024 + 1, 'x') + "\n");
                    },
                    "its line 5 is longer than 64 KB"},
        RefusedCase{"NumberOneByteTooLong",
                    [](const std::string& file) {
                      WriteBytes(file, "True\n" + std::string(64 * 1024 + 1, '0') + "\n5000\n1\nBlue\n");
                    },
                    "its line 2 is longer than 64 KB"},
        // Moving it needs only the folder's leave, not the file's.
        RefusedCase{"UnreadableByItsUser", [](const std::string& file) { OldFile(file, 0); }, "Permission denied"},
        // The link is kept, and with it what it names.
        RefusedCase{"LinkToATooLargeFile", [](const std::string& file) { LinkedFile(file, TooLarge); },
                    "larger than 128 KB"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

TEST_F(Preferences, ASecondRefusedFileIsKeptBesideTheFirst) {
  SharedFolder folder;
  const std::string file = PreferencesFile();
  const std::string first = TooLarge;
  const std::string second = "True\n21084\n5000\n1\n" + std::string(64 * 1024 + 1, 'x') + "\n";
  WriteBytes(file, first);
  ASSERT_TRUE(RunProgramInChild().exited);
  WriteBytes(file, second);

  const ChildRun run = RunProgramInChild();
  ASSERT_TRUE(run.exited) << "signal " << run.signal;
  ASSERT_EQ(run.boxes.size(), 1u) << run.told;
  EXPECT_NE(run.boxes[0].find("kept, unchanged, as \"" + file + ".refused-2\""), std::string::npos) << run.told;
  EXPECT_EQ(ReadBytes(file + ".refused"), first);
  EXPECT_EQ(ReadBytes(file + ".refused-2"), second);
  EXPECT_EQ(SettingsFiles(), (Names{"velloran30.txt", "velloran30.txt.refused", "velloran30.txt.refused-2"}));
}

// Where the folder does not let the refused file be moved, the file stays and the session's
// settings are not saved over it, although the file itself could be written.
class RefusedFileInAReadOnlyFolder : public harness::ProgramTest,
                                     public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileInAReadOnlyFolder, IsLeftAsItIsAndTheSessionIsNotSaved) {
  SharedFolder folder;
  const std::string file = PreferencesFile();
  GetParam().make(file);
  const std::string stored = ReadBytes(file);
  ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);

  const ChildRun run = RunProgramInChild();
  ASSERT_TRUE(run.exited) << "signal " << run.signal;
  ASSERT_EQ(run.boxes.size(), 2u) << run.told;
  EXPECT_NE(run.boxes[0].find("default settings"), std::string::npos) << run.boxes[0];
  EXPECT_NE(run.boxes[0].find(GetParam().reason), std::string::npos) << run.boxes[0];
  EXPECT_NE(run.boxes[0].find("could not be set aside"), std::string::npos) << run.boxes[0];
  EXPECT_NE(run.boxes[0].find("Permission denied"), std::string::npos) << run.boxes[0];
  EXPECT_NE(run.boxes[1].find("\"" + file + "\"; the settings of this session are not kept"), std::string::npos)
      << run.boxes[1];
  EXPECT_EQ(ReadBytes(file), stored);
  EXPECT_EQ(SettingsFiles(), Names{"velloran30.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileInAReadOnlyFolder,
    testing::Values(RefusedCase{"WritableFile", [](const std::string& file) { OldFile(file, 0644, TooLarge); },
                                "larger than 128 KB"},
                    // Writing in place would go through the link to the file it names.
                    RefusedCase{"LinkToAWritableFile", [](const std::string& file) { LinkedFile(file, TooLarge); },
                                "larger than 128 KB"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

// A long file that loads, and what its values are saved as: the saver writes the number lines
// out in full and the colour name as it came, which the next start must read back without a word.
struct LongFileCase {
  const char* label;
  std::string stored;
  bool sound;
  int slider, card, batch;
  size_t colourLength;
};

void PrintTo(const LongFileCase& c, std::ostream* out) { *out << c.label; }

class LongFile : public harness::ProgramTest, public testing::WithParamInterface<LongFileCase> {};

// A colour name of x's that brings the whole text to `size` bytes with its line ending.
std::string WithColourLine(const std::string& numbers, size_t size) {
  return numbers + std::string(size - numbers.size() - 1, 'x') + "\n";
}

TEST_P(LongFile, IsSavedAsAFileTheNextStartReadsWithTheSameValues) {
  const LongFileCase& c = GetParam();
  WriteBytes(PreferencesFile(), c.stored);
  auto expectStoredValues = [&c](Window1& w) {
    EXPECT_EQ(Module1::SoundFlag, c.sound);
    EXPECT_EQ(w.Slider1().Value(), c.slider);
    EXPECT_EQ(Module1::CardNumber, c.card);
    EXPECT_EQ(Module1::BatchSize, c.batch);
    EXPECT_EQ(Module1::FontColor, std::string(c.colourLength, 'x'));
    EXPECT_TRUE(Seen().dialogs.empty()) << Seen().dialogs.front().Message;
  };
  Window1& first = harness::StartProgram();
  expectStoredValues(first);
  first.savePlist();
  EXPECT_GT(ReadBytes(PreferencesFile()).size(), c.stored.size());

  startup::Finalize();
  Module1::Initialise();
  expectStoredValues(harness::StartProgram());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongFile,
    testing::Values(
        // Empty number lines read as 0, which the slider holds at its lowest position, 1000.
        LongFileCase{"Exactly64KBWithEmptyNumberLines", WithColourLine("True\n\n\n\n", 64 * 1024), true, 1000, 0, 0,
                     64 * 1024 - 9},
        // The longest colour name read, after lines that are saved as long as they can be.
        LongFileCase{"LongestColourNameAfterShortLines",
                     "\n-3e9\n-3e9\n-3e9\n" + std::string(64 * 1024, 'x') + "\n", false, 1000, -2147483647 - 1,
                     -2147483647 - 1, 64 * 1024}),
    [](const testing::TestParamInfo<LongFileCase>& info) { return std::string(info.param.label); });

TEST_F(Preferences, ASaveRemovesTheTemporaryFilesOfSavesThatWereCutShort) {
  Window1& w = harness::StartProgram();
  const std::string folder = harness::PreferencesFolder();
  WriteBytes(folder + "/velloran30.txt.Ab3xYz", "True\n210");
  WriteBytes(folder + "/velloran30.txt.q1w2e3", "");
  WriteBytes(folder + "/notes.txt", "the user's own");
  // A save still under way in another copy of the program holds its temporary file.
  WriteBytes(folder + "/velloran30.txt.LiveOn", "");
  const int live = open((folder + "/velloran30.txt.LiveOn").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(live, LOCK_EX), 0);

  w.savePlist();
  close(live);
  Names left = FolderContents();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Names{"notes.txt", "velloran30.txt", "velloran30.txt.LiveOn"}));
  EXPECT_EQ(ReadBytes(folder + "/velloran30.txt"), DefaultText);
  EXPECT_TRUE(Seen().dialogs.empty());
}
