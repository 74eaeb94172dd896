// The help window: the built-in help text, its headings in bold blue, under its own menu bar.
#pragma once
#include "framework/Window.h"

namespace fw {
class MenuItem;
class TextArea;
}  // namespace fw

class Help : public fw::Window {
 public:
  // The live help window, built (not yet shown) when there is none.
  static Help& Instance();

  fw::TextArea& TextArea1() const;
  // Emphasises the section headings and puts the caret at the start.
  void TextArea1_Open(fw::TextArea& area);

  // The items of the window's menu bar.
  fw::MenuItem& EditMenu() const;
  fw::MenuItem& EditSelectAll() const;
  fw::MenuItem& UntitledMenu0() const;
  fw::MenuItem& EditClear() const;
  fw::MenuItem& EditPaste() const;
  fw::MenuItem& EditCopy() const;
  fw::MenuItem& EditCut() const;
  fw::MenuItem& UntitledMenu1() const;
  fw::MenuItem& EditUndo() const;
  fw::MenuItem& FileMenu() const;
  fw::MenuItem& FilePrintHelp() const;

  // Print Help while this window is the active one.
  bool FilePrintHelp_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;

 private:
  fw::MenuItem& Item(const char* name) const;
};
