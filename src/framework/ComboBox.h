// An editable combo box. TextChanged follows every pick from the list (the row already shown
// picked again included), every change of its text by an edit once the edit is finished
// (Return or leaving the field), and every change made in code.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/Control.h"

class QComboBox;

namespace fw {

class ComboBox : public Control {
 public:
  explicit ComboBox(Window& owner);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int ListIndex() const;
  void SetListIndex(int index);
  int ListCount() const;
  std::string List(int index) const;
  void AddRow(const std::string& item);

  std::function<void(ComboBox&)> TextChanged;

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  // Notes the text now shown; Report raises TextChanged when a noted change is unreported.
  void Note(const std::string& text);
  void Report();
  QComboBox* combo_;
  std::string text_;
  bool unreported_ = false;
};

}  // namespace fw
