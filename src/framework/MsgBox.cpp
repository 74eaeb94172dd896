#include "framework/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "framework/Seams.h"

namespace fw {

namespace {

struct ButtonSet {
  std::vector<std::pair<std::string, int>> buttons;  // caption and result code
};

ButtonSet ButtonsFor(int set) {
  switch (set) {
    case 1: return {{{"OK", 1}, {"Cancel", 2}}};
    case 2: return {{{"Abort", 3}, {"Retry", 4}, {"Ignore", 5}}};
    case 3: return {{{"Yes", 6}, {"No", 7}, {"Cancel", 2}}};
    case 4: return {{{"Yes", 6}, {"No", 7}}};
    case 5: return {{{"Retry", 4}, {"Cancel", 2}}};
    default: return {{{"OK", 1}}};
  }
}

QMessageBox::Icon IconFor(int icon) {
  switch (icon) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::ButtonRole RoleFor(const std::string& caption) {
  if (caption == "Cancel") return QMessageBox::RejectRole;
  if (caption == "No") return QMessageBox::NoRole;
  if (caption == "OK" || caption == "Yes") return QMessageBox::AcceptRole;
  return QMessageBox::ActionRole;
}

// Asks the seam, or shows a real modal box; returns the index of the pressed button.
int Ask(const MessageRequest& request) {
  if (seams().modalAnswer) return seams().modalAnswer(request);
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(request.Title));
  // Texts are always plain: a message may carry text that came from outside the program.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(request.Message));
  if (!request.Explanation.empty()) box.setInformativeText(QString::fromStdString(request.Explanation));
  box.setIcon(IconFor(request.Icon));
  std::vector<QPushButton*> buttons;
  for (const auto& caption : request.Buttons)
    buttons.push_back(box.addButton(QString::fromStdString(caption), RoleFor(caption)));
  if (request.DefaultButton >= 0 && request.DefaultButton < static_cast<int>(buttons.size()))
    box.setDefaultButton(buttons[static_cast<size_t>(request.DefaultButton)]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  // Closed without a button (Escape): the cancelling button, else the last one.
  for (size_t i = 0; i < request.Buttons.size(); ++i)
    if (request.Buttons[i] == "Cancel") return static_cast<int>(i);
  return static_cast<int>(request.Buttons.size()) - 1;
}

}  // namespace

int MsgBox(const std::string& text, int buttons, const std::string& title) {
  ButtonSet set = ButtonsFor(buttons & 7);
  MessageRequest request;
  request.Title = title;
  request.Message = text;
  request.Icon = buttons & (16 | 32 | 48 | 64);
  for (const auto& b : set.buttons) request.Buttons.push_back(b.first);
  int wanted = (buttons & 512) ? 2 : (buttons & 256) ? 1 : 0;
  request.DefaultButton = wanted < static_cast<int>(set.buttons.size()) ? wanted : 0;
  int pressed = Ask(request);
  if (pressed < 0 || pressed >= static_cast<int>(set.buttons.size())) pressed = 0;
  return set.buttons[static_cast<size_t>(pressed)].second;
}

MessageDialog::Pressed MessageDialog::ShowModal() {
  MessageRequest request;
  request.Title = Title;
  request.Message = Message;
  request.Explanation = Explanation;
  request.Icon = Icon;
  std::vector<Pressed> meaning;
  request.Buttons.push_back(ActionButton);
  meaning.push_back(Pressed::Action);
  if (!AlternateButton.empty()) {
    request.Buttons.push_back(AlternateButton);
    meaning.push_back(Pressed::Alternate);
  }
  if (!CancelButton.empty()) {
    request.Buttons.push_back(CancelButton);
    meaning.push_back(Pressed::Cancel);
  }
  int pressed = Ask(request);
  if (pressed < 0 || pressed >= static_cast<int>(meaning.size())) pressed = static_cast<int>(meaning.size()) - 1;
  return meaning[static_cast<size_t>(pressed)];
}

}  // namespace fw
