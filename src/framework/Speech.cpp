#include "framework/Speech.h"

#include <QTextToSpeech>

#include "framework/private/QtConvert.h"
#include "framework/Seams.h"

namespace fw {

namespace {
// The system's default engine (speech-dispatcher); where it cannot be reached, flite speaks alone.
QTextToSpeech* Synthesizer() {
  static QTextToSpeech* speech = [] {
    auto* engine = new QTextToSpeech();  // lives as long as the process
    if (engine->state() == QTextToSpeech::Error &&
        QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))) {
      delete engine;
      engine = new QTextToSpeech(QStringLiteral("flite"));
    }
    return engine;
  }();
  return speech;
}
}  // namespace

void Speak(const std::string& text, bool interrupt) {
  if (seams().speak) {
    seams().speak(text, interrupt);
    return;
  }
  QTextToSpeech* speech = Synthesizer();
  if (speech->state() == QTextToSpeech::Error) return;
  if (interrupt) speech->stop();
  speech->say(ToQt(text));
}

}  // namespace fw
