// The text area underlines misspelt words as they are typed, without touching the text's own
// styles, with one dictionary shared while fields check with it; it can keep its selection out
// of sight while its window is inactive, and its colours leave nothing behind in the style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
// The cache's size, which Qt declares for tests only.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "framework/SpellChecker.h"
#include "framework/private/SpellHighlighter.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "support/ProgramTest.h"

namespace {

// A framework window with one text area, shown and active.
struct Field {
  fw::Window& window = *new fw::Window();
  fw::TextArea& area = window.New<fw::TextArea>("TextArea1");
  QTextEdit& edit = *qobject_cast<QTextEdit*>(area.Widget());

  explicit Field(const fw::Props& settings) {
    window.Apply({{"Width", 300}, {"Height", 200}});
    area.Apply({{"Left", 10}, {"Top", 10}, {"Width", 280}, {"Height", 180}});
    area.Apply(settings);
    window.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit.window()));
    area.SetFocus();
  }
  ~Field() { window.Close(); }
};

// The words of a document that its layout draws with the spell-check underline.
std::vector<QString> Underlined(const QTextDocument& document) {
  std::vector<QString> words;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
      if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
        words.push_back(block.text().mid(range.start, range.length));
  return words;
}

class TextAreaSpelling : public harness::ProgramTest {};
class TextAreaSelection : public harness::ProgramTest {};
class TextAreaColours : public harness::ProgramTest {};

}  // namespace

TEST_F(TextAreaSpelling, TypedMisspeltWordsAreUnderlinedAndTheTextKeepsItsOwnStyles) {
  Field field({{"SpellChecking", true}, {"Text", std::string("Headnig:\r")}});
  field.area.SetSelStart(0);
  field.area.SetSelLength(8);
  field.area.SetSelBold(true);
  field.area.SetSelStart(9);
  // Correct words, capitals, contractions, numbers and ranges pass; misspellings do not.
  QTest::keyClicks(&field.edit, "Teh caller recieves B-I-N-G-O, don't 1-15 800x600 wrod.");
  ASSERT_TRUE(field.area.SpellChecking());
  EXPECT_EQ(Underlined(*field.edit.document()), (std::vector<QString>{"Headnig", "Teh", "recieves", "wrod"}));

  // The underline is drawn only: the text and its styles read back as they were made.
  EXPECT_EQ(field.area.Text(), "Headnig:\rTeh caller recieves B-I-N-G-O, don't 1-15 800x600 wrod.");
  for (QTextBlock block = field.edit.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      SCOPED_TRACE(fragment.text().toStdString());
      EXPECT_EQ(fragment.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
      EXPECT_EQ(fragment.charFormat().fontWeight() == QFont::Bold, fragment.text() == "Headnig:");
    }

  // Turned off, the underlines go; a field without the setting never has them.
  field.area.SetSpellChecking(false);
  EXPECT_TRUE(Underlined(*field.edit.document()).empty());
  Field plain({});
  QTest::keyClicks(&plain.edit, "Teh wrod");
  EXPECT_TRUE(Underlined(*plain.edit.document()).empty());
}

TEST_F(TextAreaSpelling, WithoutADictionaryEveryWordPasses) {
  QTemporaryDir empty;
  const auto missing = std::make_shared<fw::SpellChecker>(
      std::vector<std::string>{empty.path().toStdString(), "/nonexistent"}, "en_US");
  EXPECT_FALSE(missing->HasDictionary());
  EXPECT_TRUE(missing->Correct("wrod"));

  QTextDocument document;
  fw::SpellHighlighter highlighter(missing, &document);
  document.setPlainText("Teh wrod");
  EXPECT_TRUE(Underlined(document).empty());
}

// The same field in an inactive window, drawn with and without its selection.
TEST_F(TextAreaSelection, HiddenWhileTheWindowIsInactiveOnlyWhenAsked) {
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "shown");
    Field field({{"HideSelection", hide}, {"Text", std::string("Select these words")}});
    field.area.SetSelStart(0);
    field.area.SetSelLength(11);
    const QImage activeSelected = field.edit.grab().toImage();

    Field other({});  // takes the activation
    ASSERT_FALSE(field.edit.window()->isActiveWindow());
    const QImage inactiveSelected = field.edit.grab().toImage();
    EXPECT_EQ(field.area.SelLength(), 11);  // kept, only not drawn
    field.area.SetSelLength(0);
    const QImage inactiveUnselected = field.edit.grab().toImage();

    EXPECT_NE(activeSelected, inactiveUnselected);
    EXPECT_EQ(inactiveSelected == inactiveUnselected, hide);
  }
}

// A word entered in the checker's own list passes wherever that checker is used afterwards;
// the other misspellings stay underlined.
TEST_F(TextAreaSpelling, AWordAddedToTheCheckersOwnListIsNoLongerUnderlined) {
  const auto checker = std::make_shared<fw::SpellChecker>(std::vector<std::string>{"/usr/share/hunspell"}, "en_US");
  ASSERT_TRUE(checker->HasDictionary()) << "the US English dictionary is not installed";
  QTextDocument document;
  fw::SpellHighlighter highlighter(checker, &document);
  document.setPlainText("Zorblax sends a wrod");
  highlighter.rehighlight();
  EXPECT_EQ(Underlined(document), (std::vector<QString>{"Zorblax", "wrod"}));

  checker->AddWord("Zorblax");
  EXPECT_TRUE(checker->Correct("Zorblax"));
  highlighter.rehighlight();
  EXPECT_EQ(Underlined(document), (std::vector<QString>{"wrod"}));
}

// The fields that check spelling share one dictionary, which stays only while one of them
// checks with it, and comes back for the next field that does.
TEST_F(TextAreaSpelling, FieldsShareOneDictionaryThatGoesWithTheLastOfThem) {
  Field first({{"SpellChecking", true}});
  std::weak_ptr<fw::SpellChecker> shared;
  {
    Field second({{"SpellChecking", true}});
    shared = fw::SpellChecker::English();
    ASSERT_TRUE(shared.lock()->HasDictionary()) << "the US English dictionary is not installed";
    first.area.SetSpellChecking(false);
    EXPECT_FALSE(shared.expired());
  }  // its window closes
  QApplication::processEvents();  // and is destroyed with its field
  EXPECT_TRUE(shared.expired());

  first.area.SetSpellChecking(true);
  QTest::keyClicks(&first.edit, "Teh wrod");
  EXPECT_EQ(Underlined(*first.edit.document()), (std::vector<QString>{"Teh", "wrod"}));
}

// A field with colours of its own gets a palette of its own, a new one for each new field even
// with the same colours. The style caches the pictures of a scroll bar's parts under the
// palette they were drawn with; the fields made one after another with the same colours, as
// each help window makes its own, find them there instead of adding them again.
TEST_F(TextAreaColours, FieldsOfTheSameColoursMadeOneAfterAnotherDoNotGrowTheStylesCache) {
  const auto drawOne = [] {
    Field field({{"TextColor", fw::RGB(0, 0, 0)}, {"BackColor", fw::RGB(255, 255, 255)}, {"HideSelection", true}});
    ASSERT_FALSE(field.edit.window()->grab().isNull());
  };
  drawOne();
  QApplication::processEvents();
  // The cache counts in units of 1 MB of pictures, each a KB at least; a field whose scroll bar
  // misses adds at least two pictures, so 600 fields would add more than a unit.
  const int used = QPixmapCache::totalUsed();
  for (int i = 0; i < 600; ++i) {
    drawOne();
    QApplication::processEvents();
  }
  EXPECT_EQ(QPixmapCache::totalUsed(), used);
}
