// Conversions between the framework's own types and the toolkit's. Private to the framework: it
// names Qt types, which no code outside the framework may see.
#pragma once
#include <QColor>
#include <QString>
#include <string>

#include "framework/Color.h"

namespace fw {

// The program's strings are UTF-8.
inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// A window title: an empty one is not left empty, as the toolkit would then show the
// application's name in the title bar; a single blank shows nothing.
inline QString ToQtTitle(const std::string& title) { return title.empty() ? QStringLiteral(" ") : ToQt(title); }

inline QColor ToQt(Color color) { return QColor(color.Red, color.Green, color.Blue); }

// The program ends its lines in CR; text from elsewhere may end them in LF or CR LF. The toolkit
// breaks lines at LF only, so every one of the three becomes a single LF.
inline QString QtLineBreaks(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
}

// The toolkit's LF line ends back as the program's CR.
inline std::string ProgramLineBreaks(QString text) { return FromQt(text.replace(QChar('\n'), QChar('\r'))); }

}  // namespace fw
