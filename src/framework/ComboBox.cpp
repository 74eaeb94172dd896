#include "framework/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace fw {

ComboBox::ComboBox(Window& owner) : Control(owner), combo_(new QComboBox(owner.Content())) {
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  SetWidget(combo_);
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_,
                   [this](int) { Commit(combo_->currentText().toStdString()); });
  QObject::connect(combo_->lineEdit(), &QLineEdit::editingFinished, combo_,
                   [this] { Commit(combo_->lineEdit()->text().toStdString()); });
}

void ComboBox::Commit(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Dispatch([this] {
    if (TextChanged) TextChanged(*this);
  });
}

void ComboBox::SetText(const std::string& text) {
  combo_->setEditText(QString::fromStdString(text));
  Commit(text);
}

int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::SetListIndex(int index) {
  combo_->setCurrentIndex(index);
  Commit(combo_->currentText().toStdString());
}

int ComboBox::ListCount() const { return combo_->count(); }

std::string ComboBox::List(int index) const { return combo_->itemText(index).toStdString(); }

void ComboBox::AddRow(const std::string& item) {
  // Adding the first row would select it and change the text; the text stays as it was.
  QString keep = combo_->currentText();
  combo_->addItem(QString::fromStdString(item));
  combo_->setEditText(keep);
}

bool ComboBox::SetProperty(const std::string& name, const Value& value) {
  if (name == "InitialValue") {
    for (const auto& item : AsList(value, name)) AddRow(item);
  } else if (name == "ListIndex") {
    SetListIndex(AsInt(value, name));
  } else if (name == "Text") {
    SetText(AsString(value, name));
  } else if (name == "AutoComplete") {
    // Completion would type ahead into the field; it is left off, as designed.
  } else {
    return Control::SetProperty(name, value);
  }
  return true;
}

}  // namespace fw
