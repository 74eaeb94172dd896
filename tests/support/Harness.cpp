/*
 * Keeps what the program would otherwise send to a person (speech, dialogs, opened URLs and beeps)
 * in one shared Recorded reached through Seen, and starts the program the way its start-up does.
 * InstallQuietSeams resets that record and every seam together, so it has to run before a test
 * relies on either. The dialog seam reads the message back from the real box and hands out queued
 * answers in order. The rest drives the toolkit: running or draining the event loop, and sending
 * real mouse input to widgets.
 */
#include "support/Harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>

#include "app/App.h"
#include "app/Startup.h"
#include "framework/PushButton.h"
#include "game/Window1.h"

namespace harness {

Recorded& Seen() {
  // A function-local static, built on the first call and shared by every seam lambda and every
  // test in the process.
  static Recorded recorded;
  return recorded;
}

void InstallQuietSeams() {
  Seen() = Recorded{};
  fw::Seams& s = fw::seams();
  // Starting from a default Seams empties each seam not set below, so lambdas set by an earlier
  // test cannot reach this one.
  s = fw::Seams{};
  s.speak = [](const std::string& text, bool) { Seen().spoken.push_back(text); };
  s.modalAnswer = [](const fw::MessageRequest& request, QMessageBox& box) {
    fw::MessageRequest shown = request;
    shown.Message = box.text().toStdString();
    shown.Explanation = box.informativeText().toStdString();
    Seen().dialogs.push_back(shown);
    // The hook runs before an answer is taken, so a test can look at or change the box while it is
    // still up.
    if (Seen().onBox) Seen().onBox(box);
    // With no answers queued, the request's own DefaultButton is the answer.
    if (Seen().answers.empty()) return request.DefaultButton;
    int answer = Seen().answers.front();
    Seen().answers.pop_front();
    return answer;
  };
  s.showURL = [](const std::string& url) { Seen().urls.push_back(url); };
  s.beep = [] { ++Seen().beeps; };
}

Window1& StartProgram() {
  startup::EarlyStartup();
  App::Instance().RaiseOpen();
  return Window1::Instance();
}

std::string PreferencesFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

void NoRuntimeFolder() {
  std::string tooDeep = PreferencesFolder() + "/deep";
  while (tooDeep.size() < 100) tooDeep += "/a-folder-with-a-long-name";
  QDir().mkpath(QString::fromStdString(tooDeep));
  setenv("XDG_RUNTIME_DIR", tooDeep.c_str(), 1);
  setenv("TMPDIR", tooDeep.c_str(), 1);
}

void Wait(int milliseconds) { QTest::qWait(milliseconds); }

void Settle() { QApplication::processEvents(); }

void Click(fw::PushButton& button) {
  auto* widget = qobject_cast<QPushButton*>(button.Widget());
  QTest::mouseClick(widget, Qt::LeftButton);
}

void PressAt(QWidget* widget, int x, int y) { QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }

}  // namespace harness
