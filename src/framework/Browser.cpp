#include "framework/Browser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "framework/Seams.h"

namespace fw {

void ShowURL(const std::string& url) {
  if (seams().showURL) return seams().showURL(url);
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void Beep() {
  if (seams().beep) return seams().beep();
  QApplication::beep();
}

}  // namespace fw
