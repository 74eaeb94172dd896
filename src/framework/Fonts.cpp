/*
 * Turns a font family name into one that is installed, falling back to a monospace family for
 * Courier names and to a sans serif for any other missing one, and builds fonts sized in pixels.
 * Sizes of zero or less take the standard text size of the application's font.
 */
#include "framework/private/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include "framework/private/QtConvert.h"

namespace fw {

namespace {
bool Installed(const QString& family) {
  // The installed families are read once, at the first call, so a family installed later is not
  // seen.
  static const QStringList families = QFontDatabase::families();
  return families.contains(family, Qt::CaseInsensitive);
}

QString FirstInstalled(std::initializer_list<const char*> candidates) {
  for (const char* name : candidates)
    if (Installed(QString::fromLatin1(name))) return QString::fromLatin1(name);
  // When no candidate is installed, this is the application's own family.
  return QApplication::font().family();
}
}  // namespace

QString InstalledFamily(const std::string& family) {
  // An empty name or "System" means the application's font.
  if (family.empty() || family == "System") return QApplication::font().family();
  QString wanted = ToQt(family);
  if (Installed(wanted)) return wanted;
  if (family == "Courier" || family == "Courier New")
    return FirstInstalled({"Liberation Mono", "DejaVu Sans Mono", "Nimbus Mono PS"});
  // Helvetica, Helvetica Neue, Arial and every other missing family: a neutral sans serif.
  return FirstInstalled({"Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
}

QFont MakeFont(const std::string& family, double size, bool bold) {
  QFont font(InstalledFamily(family));
  // A size rounds to the nearest pixel (12.4 gives 12, 12.5 gives 13), and a positive size under
  // half a pixel still gets 1.
  if (size > 0)
    font.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
  else
    font.setPixelSize(static_cast<int>(StandardTextSize() + 0.5));
  font.setBold(bold);
  return font;
}

double StandardTextSize() {
  QFontInfo info(QApplication::font());
  // 13 pixels when the font info gives no positive pixel size.
  return info.pixelSize() > 0 ? info.pixelSize() : 13;
}

}  // namespace fw
