#include "framework/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "framework/Dispatch.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

ComboBox::ComboBox(Window& owner) : Control(owner), combo_(new QComboBox(owner.Content())) {
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  SetWidget(combo_);
  // Every change of the shown text is noted as it happens; a typed edit is reported when it is
  // finished, so that typing is not cut short by the handler. A pick from the list (by the
  // popup, the arrow keys or the wheel; the toolkit activates a row for each) is reported
  // every time, the row already shown included: the person chose it, so what follows from
  // the text has to happen again even though the text stays as it was.
  QObject::connect(combo_, &QComboBox::editTextChanged, combo_,
                   [this](const QString& text) { Note(FromQt(text)); });
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
    unreported_ = true;
    Report();
  });
  QObject::connect(combo_->lineEdit(), &QLineEdit::editingFinished, combo_, [this] { Report(); });
}

void ComboBox::Note(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  unreported_ = true;
}

void ComboBox::Report() {
  Note(FromQt(combo_->currentText()));
  if (!unreported_) return;
  unreported_ = false;
  Dispatch([this] {
    if (TextChanged) TextChanged(*this);
  });
}

void ComboBox::SetText(const std::string& text) {
  combo_->setEditText(ToQt(text));
  Report();
}

int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::SetListIndex(int index) {
  combo_->setCurrentIndex(index);
  Report();
}

int ComboBox::ListCount() const { return combo_->count(); }

std::string ComboBox::List(int index) const { return FromQt(combo_->itemText(index)); }

void ComboBox::AddRow(const std::string& item) {
  // Adding the first row would select it and change the text; the text stays as it was.
  QString keep = combo_->currentText();
  combo_->addItem(ToQt(item));
  combo_->setEditText(keep);
}

bool ComboBox::SetProperty(const std::string& name, const Value& value) {
  if (name == "InitialValue") {
    for (const auto& item : AsList(value, name)) AddRow(item);
  } else if (name == "ListIndex") {
    SetListIndex(AsInt(value, name));
  } else if (name == "Text") {
    SetText(AsString(value, name));
  } else {
    return Control::SetProperty(name, value);
  }
  return true;
}

}  // namespace fw
