#pragma once
// The appointment book's grids and exports. Three dated grids show the appointments of a
// day, of a month, or those whose notice has begun, one row each, numbered in file order and
// shown sorted by the key column "Codice univoco" (month, day, hour and minutes, "mmddhhnn");
// the fourth window exports the whole year open in the book. Each writes its grid to its
// spreadsheet file. None of them writes to an archive.
//
// The daily and monthly grids read the archive of the year of the book's calendar
// (`calAppuntamenti`), the imminent grid the archives the book's notice counts (today's year
// and the later years a notice reaches), the year export the archive named by the book's
// `lblFile`.

#include <QDate>
#include <QString>

#include "families/exportwindow.h"

class QWidget;

namespace appointments {

// The appointment book's start-up instance: its calendar and its `lblFile`.
inline constexpr const char* kBookInstance = "frmScadenzario";

// The day chosen in the book's calendar, looked up in `owner` (the book that opened the
// window) or else in the book's start-up instance; today when there is no calendar.
QDate calendarDate(QWidget* owner);

// The archive open in the book: the trimmed text of its `lblFile`; empty when there is no
// book or the label names no absolute path (no year has been opened).
QString openYearArchive(QWidget* owner);

// The sort key of an appointment: characters 4 and 5 of the trimmed date (its month), then
// the trimmed day, hour and minutes, joined without separators.
QString appointmentKey(const QString& date, const QString& day, const QString& hour, const QString& minutes);

// The rows of the dated grids, each numbered in file order and given in the order shown: by
// the key, stable, letters compared without regard to case; the imminent appointments of a
// later year after those of an earlier one. Values are the 20 columns after "N.", each
// trimmed, the key last. Throws common::ArchiveError when an archive cannot be read.
//  - imminent: every appointment `today` falls within the notice of, in the archives the
//    book's count reads (today's year's created empty when missing, later years' never);
//    records whose date or notice does not convert are
//    left out;
//  - daily: the appointments whose trimmed date is `day` as "dd/mm/yyyy", in the archive of
//    its year (created empty when missing);
//  - monthly: those whose trimmed month name, A to Z lowered, is the name of `day`'s month and
//    whose trimmed year is `day`'s, in the same archive.
families::SelectedRows imminentRows(const QDate& today);
families::SelectedRows dailyRows(const QDate& day);
families::SelectedRows monthlyRows(const QDate& day);

// The four windows' tables.
families::ExportTable imminentTable();
families::ExportTable dailyTable();
families::ExportTable monthlyTable();
families::ExportTable yearExportTable();

// The book's launchers: each opens a new window owned by `owner`, shown modally and freed
// when it closes.
void openImminentGrid(QWidget* owner);
void openDailyGrid(QWidget* owner);
void openMonthlyGrid(QWidget* owner);
void openYearExport(QWidget* owner);

}  // namespace appointments

// " Scadenze imminenti": to "Appuntamenti_Imminenti.xls".
class TfrmExpImminenti : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpImminenti(QWidget* owner = nullptr);
};

// " Scadenze del giorno": to "Appuntamenti_Giornalieri.xls".
class TfrmExpGiornaliere : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpGiornaliere(QWidget* owner = nullptr);
};

// " Scadenze del mese": to "Appuntamenti_Mensili.xls".
class TfrmExpMensili : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpMensili(QWidget* owner = nullptr);
};

// " Esporta archivio appuntamenti": the year open in the book, in file order, to
// "Scadenzario_Appuntamenti.xls".
class TfrmExpScadenzario : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpScadenzario(QWidget* owner = nullptr);
};
