#pragma once
// The program's clock: today's date and the time of day as the windows use them (a new
// document's number, date and time). Tests set a fixed clock so that what they check does
// not depend on the day they run.

#include <QDateTime>
#include <functional>

namespace common {

// The current local date and time: the system's, or the one set by setClock.
QDateTime now();
// Today's local date: the set clock's, or the system's.
QDate today();

// Replaces the clock; an empty function restores the system's.
void setClock(std::function<QDateTime()> clock);

}  // namespace common
