#pragma once
// Imminent appointments: those whose date lies within their days of notice from today,
// read from every year archive that a notice can reach. The appointment book's notice counts
// them when it is shown; the grid of imminent appointments lists them.

#include <QDate>
#include <QString>
#include <vector>

#include "common/recordlayout.h"

namespace appointments {

// The longest notice the card takes: three digits.
inline constexpr int kMaxNoticeDays = 999;

// The archive of one calendar year: program folder + four-digit year + ".sca".
QString appointmentArchivePath(int year);

// An appointment on `date` with `noticeDays` days of notice is imminent on `today` when
// date - noticeDays <= today <= date, whole days, both ends included: one dated today with
// notice 0 only today, one dated yesterday never.
bool isImminent(const QDate& date, int noticeDays, const QDate& today);

// The same on a record's stored texts (Data "dd/mm/yyyy", Avviso a whole number of days);
// false when either does not convert.
bool isImminent(const QString& dateText, const QString& noticeText, const QDate& today);

// One imminent appointment: its year archive, its record index there and its texts.
struct ImminentAppointment {
  int year;
  qint64 index;
  common::RecordValues values;
};

// The imminent appointments on `today`: today's year's archive, then each later year's that
// exists and that a notice of kMaxNoticeDays can reach, each in file order. Today's year's
// archive is created empty when missing, as any opening of an archive does; a later year's is
// only read, never created. One that can be neither read nor created gives nothing; a record
// whose date or notice does not convert is passed over and the rest go on.
std::vector<ImminentAppointment> imminentAppointments(const QDate& today);

// How many there are, without keeping them: the book's notice at every showing.
qint64 countImminent(const QDate& today);

}  // namespace appointments
