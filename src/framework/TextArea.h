// A scrollable, editable, styled text field. The text's lines end in a carriage return (CR);
// selection offsets count characters from 0. Open is raised once the window has made all its
// controls, before the window's own Open; the text as it stands after Open is where Undo stops.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/Color.h"
#include "framework/Control.h"

class QTextEdit;

namespace fw {

class Graphics;
class SpellHighlighter;
class StyledTextPrinter;

class TextArea : public Control {
 public:
  explicit TextArea(Window& owner);

  // The text without its styles; setting it drops every style.
  std::string Text() const;
  void SetText(const std::string& text);

  int SelStart() const;
  // Places the caret; the selection becomes empty.
  void SetSelStart(int offset);
  int SelLength() const;
  // Selects that many characters from SelStart.
  void SetSelLength(int length);
  // Styles of the selected characters.
  void SetSelTextColor(Color color);
  void SetSelBold(bool bold);

  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  void SetBackColor(Color color);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  // Misspelt words are underlined as they are typed; the text itself is not changed. The field
  // holds the shared English dictionary while it checks (SpellChecker::English).
  bool SpellChecking() const { return spellHighlighter_ != nullptr; }
  void SetSpellChecking(bool on);
  // While the window is inactive the selection is kept but not shown.
  void SetHideSelection(bool hide);

  // A printer of the styled text as it is now, in blocks of the given width on the page.
  std::unique_ptr<StyledTextPrinter> styledTextPrinter(Graphics& page, double width) const;

  std::function<void(TextArea&)> Open;
  void RaiseOpen() override;

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  void SetScrollBars(bool vertical, bool horizontal);
  void ApplyInactiveSelection();
  QTextEdit* edit_;
  SpellHighlighter* spellHighlighter_ = nullptr;  // owned by the text's document
  bool hideSelection_ = false;
  Color textColor_{};
  bool vertical_ = true, horizontal_ = false;
};

}  // namespace fw
