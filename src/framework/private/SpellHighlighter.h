// Underlines the misspelt words of a text document with a red wavy line as they are typed. The
// underline lives in the document's layout only: the text and its own styles stay as they are,
// and a copy of the document (for printing) has none.
#pragma once
#include <QSyntaxHighlighter>
#include <memory>

namespace fw {

class SpellChecker;

class SpellHighlighter : public QSyntaxHighlighter {
 public:
  // Holds the checker for as long as the document has the highlighter.
  SpellHighlighter(std::shared_ptr<const SpellChecker> checker, QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  std::shared_ptr<const SpellChecker> checker_;
};

}  // namespace fw
