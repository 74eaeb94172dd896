#include "framework/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "framework/private/FittingMessageBox.h"
#include "framework/private/QtConvert.h"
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

// Every text in a box is shown as typed: a message may carry text that came from outside the
// program, which must never render markup, load an image or open a link.
void MakePlain(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
  label.setOpenExternalLinks(false);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// Builds the real modal box and shows it; the seam, when set, answers in the person's place
// while the box is up. Returns the index of the pressed button.
int Ask(const MessageRequest& request) {
  FittingMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(ToQtTitle(request.Title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(request.Message));
  if (auto* message = box.findChild<QLabel*>("qt_msgbox_label")) MakePlain(*message);
  if (!request.Explanation.empty()) {
    // The explanation's label is made here, with rich text and links on; it receives the text
    // only once it is plain.
    box.setInformativeText(QStringLiteral(" "));
    if (auto* explanation = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
      MakePlain(*explanation);
      explanation->setText(ToQt(request.Explanation));
    }
  }
  box.setIcon(IconFor(request.Icon));
  std::vector<QPushButton*> buttons;
  for (const auto& caption : request.Buttons)
    buttons.push_back(box.addButton(ToQt(caption), RoleFor(caption)));
  if (request.DefaultButton >= 0 && request.DefaultButton < static_cast<int>(buttons.size()))
    box.setDefaultButton(buttons[static_cast<size_t>(request.DefaultButton)]);
  if (seams().modalAnswer) {
    // The box is up, laid out and modal, as exec shows it; the answer presses its button.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int answer = seams().modalAnswer(request, box);
    if (answer >= 0 && answer < static_cast<int>(buttons.size()))
      buttons[static_cast<size_t>(answer)]->click();
    else
      box.reject();
  } else {
    box.exec();
  }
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
