/*
 * Takes the moment from the test seam's clock when one is set, otherwise from the system clock,
 * and formats it as local time in the system locale.
 */
#include "framework/Date.h"

#include <QDateTime>
#include <QLocale>

#include "framework/private/QtConvert.h"
#include "framework/Seams.h"

namespace fw {

Date::Date() : seconds_(seams().now ? seams().now() : QDateTime::currentSecsSinceEpoch()) {}

namespace {
// Seconds since the epoch, read as local time.
QDateTime Local(long long seconds) { return QDateTime::fromSecsSinceEpoch(seconds); }
}  // namespace

std::string Date::ShortTime() const {
  return FromQt(QLocale::system().toString(Local(seconds_).time(), QLocale::ShortFormat));
}

std::string Date::ShortDate() const {
  return FromQt(QLocale::system().toString(Local(seconds_).date(), QLocale::ShortFormat));
}

}  // namespace fw
