// Underlines the misspelt words of a text document with a red wavy line as they are typed. The
// underline lives in the document's layout only: the text and its own styles stay as they are,
// and a copy of the document (for printing) has none.
#pragma once
#include <QSyntaxHighlighter>

namespace fw {

class SpellChecker;

class SpellHighlighter : public QSyntaxHighlighter {
 public:
  SpellHighlighter(const SpellChecker& checker, QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  const SpellChecker& checker_;
};

}  // namespace fw
