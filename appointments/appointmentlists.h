#pragma once
// The four list windows of the appointment book: the services still to perform, the services
// performed, the appointments still to confirm, and the appointment search. All four read the
// archive of the year open in the book (the trimmed text of the book's hidden `lblFile`), show
// one fixed-width line per appointment sorted by its text (a to z equal to A to Z), and load a
// chosen line's own appointment into the book's card: its 23 texts, its two marks and its
// position, read whole before anything on the card changes.
//
// The first two class names do not describe their content: `TfrmConfermati` lists what is
// still to perform, `TfrmNonConfermati` what was performed.

#include <QString>

#include "families/filterlistwindow.h"
#include "families/searchwindow.h"

namespace appointments {

// The appointment book's start-up instance, whose `lblFile` names the open year's archive and
// whose card receives a chosen appointment.
inline constexpr const char* kAppointmentBookInstance = "frmScadenzario";

// The tag the book writes into the search's `lblMemory`; only this tag loads a line into it.
inline constexpr const char* kAppointmentSearchTag = "Scadenzario";

// The archive open in the book: the trimmed text of its `lblFile` (empty when there is no book,
// which no archive can be opened under).
QString bookArchivePath();

// The line of an appointment in every list: patient (30), date (10), time (5), service type
// (30) and contact (14) in columns, then the notes whole, which start at character 122.
families::LineFormat appointmentLine();

// The three fixed-condition lists: a mark, trimmed, equal to "No" or "Sì" exactly.
const families::FilterListTable& toPerformListTable();  // Effettuata "No"
const families::FilterListTable& performedListTable();  // Effettuata "Sì"
const families::FilterListTable& toConfirmListTable();  // DaConfermare "Sì"

// The search's table: the ten criteria, each edit matched against the field the table names
// (four of them not the edit's namesake), the count word "elenco" and the tag "Scadenzario".
const families::SearchWindowTable& appointmentSearchTable();

}  // namespace appointments

// " Riepilogo prestazioni da effettuare": the appointments whose service is not performed yet.
class TfrmConfermati : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmConfermati(QWidget* owner = nullptr);
};

// " Riepilogo prestazioni effettuate": the appointments whose service was performed.
class TfrmNonConfermati : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmNonConfermati(QWidget* owner = nullptr);
};

// " Riepilogo appuntamenti da confermare".
class TfrmDaConfermare : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmDaConfermare(QWidget* owner = nullptr);
};

// " Trova appuntamenti in archivio".
class TfrmTrovaScadenzario : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);
};
