// The text area underlines misspelt words as they are typed, without touching the text's own
// styles, and can keep its selection out of sight while its window is inactive.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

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
  const fw::SpellChecker missing({empty.path().toStdString(), "/nonexistent"}, "en_US");
  EXPECT_FALSE(missing.HasDictionary());
  EXPECT_TRUE(missing.Correct("wrod"));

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
  fw::SpellChecker checker({"/usr/share/hunspell"}, "en_US");
  ASSERT_TRUE(checker.HasDictionary()) << "the US English dictionary is not installed";
  QTextDocument document;
  fw::SpellHighlighter highlighter(checker, &document);
  document.setPlainText("Zorblax sends a wrod");
  highlighter.rehighlight();
  EXPECT_EQ(Underlined(document), (std::vector<QString>{"Zorblax", "wrod"}));

  checker.AddWord("Zorblax");
  EXPECT_TRUE(checker.Correct("Zorblax"));
  highlighter.rehighlight();
  EXPECT_EQ(Underlined(document), (std::vector<QString>{"wrod"}));
}
