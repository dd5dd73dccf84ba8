#pragma once
// Dates and times as the archives store them: "dd/mm/yyyy" and "hh:mm".

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace common {

QString dateText(const QDate& date);   // "dd/mm/yyyy"
QString timeText(const QTime& time);   // "hh:mm"

// Reads a date typed day, month and optionally year, separated by '/':
//  - blanks (U+0020 only, as the original) are skipped before every number and every separator;
//  - a missing year is the year of `today`;
//  - a year of one or two digits becomes the year between today's year - 50 and
//    today's year + 49 that ends in those digits;
//  - an optional trailing separator and blanks may follow, then the text must end;
//  - a number stops taking digits once its value has four digits (1000 or more), so a
//    longer number fails ("20222") while leading zeros are taken ("00001" is 1); a year
//    written with one or two characters is the windowed one, "076" and "0076" are year 76;
//  - the date must exist (month 1..12, day within the month, year 1..9999).
std::optional<QDate> parseDateText(const QString& text, const QDate& today = QDate::currentDate());

// True when parseDateText succeeds.
bool isValidDateText(const QString& text, const QDate& today = QDate::currentDate());

}  // namespace common
