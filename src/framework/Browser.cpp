/*
 * Each call goes to the test seam when one is set, and otherwise to the desktop or the toolkit.
 */
#include "framework/Browser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "framework/private/QtConvert.h"
#include "framework/Seams.h"

namespace fw {

void ShowURL(const std::string& url) {
  if (seams().showURL) return seams().showURL(url);
  QDesktopServices::openUrl(QUrl(ToQt(url)));
}

void Beep() {
  if (seams().beep) return seams().beep();
  QApplication::beep();
}

}  // namespace fw
