/*
 * Underlines misspelt words in a text document: the toolkit calls highlightBlock for each block it
 * needs to format, and the highlighter holds the shared checker for as long as it lives. Without a
 * dictionary, nothing is marked.
 */
#include "framework/private/SpellHighlighter.h"

#include <QTextBoundaryFinder>

#include "framework/private/QtConvert.h"
#include "framework/SpellChecker.h"

namespace fw {

namespace {

// Numbers, ranges such as 1-15 and sizes such as 800x600 are no words to spell.
bool Spellable(QStringView word) {
  bool letter = false;
  for (QChar c : word) {
    if (c.isDigit()) return false;
    letter = letter || c.isLetter();
  }
  return letter;
}

}  // namespace

SpellHighlighter::SpellHighlighter(std::shared_ptr<const SpellChecker> checker, QTextDocument* document)
    : QSyntaxHighlighter(document), checker_(std::move(checker)) {}

void SpellHighlighter::highlightBlock(const QString& text) {
  if (!checker_->HasDictionary()) return;
  QTextCharFormat misspelt;
  misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  misspelt.setUnderlineColor(Qt::red);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  int start = 0;
  while (finder.toNextBoundary() != -1) {
    const int end = finder.position();
    // The span from the last boundary to this one is tested only when this boundary ends a word,
    // so the gaps between words are skipped.
    if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) {
      const QStringView word = QStringView(text).mid(start, end - start);
      if (Spellable(word) && !checker_->Correct(FromQt(word.toString()))) setFormat(start, end - start, misspelt);
    }
    start = end;
  }
}

}  // namespace fw
