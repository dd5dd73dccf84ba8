#include "common/clock.h"

#include <ctime>

namespace common {

namespace {
std::function<QDateTime()>& clock() {
  static std::function<QDateTime()> c;
  return c;
}
}  // namespace

QDateTime now() { return clock() ? clock()() : QDateTime::currentDateTime(); }

QDate today() {
  if (clock()) return clock()().date();
  // The date alone, from the C library: Qt's local date and time has the system read its
  // time zone file's status again on every call, and a save asks for today's date twice.
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return QDateTime::currentDateTime().date();
  return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void setClock(std::function<QDateTime()> c) { clock() = std::move(c); }

}  // namespace common
