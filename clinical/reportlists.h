#pragma once
// The three windows over the year's report archive that the report editor opens: the report
// search, the list of the reports marked as emergencies, and the export of the year to
// "Referti.xls". Each works on the archive the editor has open, the trimmed text of the
// editor's hidden `lblFile`, reads it in file order and compares the criteria with the texts as
// the editor stored them (zero-terminated, blanks kept); a chosen line loads its own report
// into the editor, as the editor's browsing loads one, with its position.

#include <QString>

#include "families/exportwindow.h"
#include "families/filterlistwindow.h"
#include "families/searchwindow.h"

namespace clinical {

// The report editor's start-up instance, whose `lblFile` names the year's archive.
inline constexpr const char* kReportEditorInstance = "frmReferti";

// The archive the report editor has open: the trimmed text of its `lblFile` (empty when there
// is no editor, which no archive can be opened under).
QString reportArchivePath();

// The line of a report in the search and in the emergency list: number, date, kind of
// service, patient and tax code in columns, then the amount whole.
families::LineFormat reportLine();

// The search's table: the year's archive, the ten criteria, the line and the tag "referti",
// which loads the chosen report into the editor.
const families::SearchWindowTable& reportSearchTable();

// The emergency list's table: the reports whose mark, trimmed, reads exactly "Sì".
const families::FilterListTable& emergencyListTable();

// The export's table: every report of the year, 19 columns, to "Referti.xls".
families::ExportTable reportExportTable();

}  // namespace clinical

class TfrmTrovaReferti : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaReferti(QWidget* owner = nullptr);
};

class TfrmRefertiEmergenze : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmRefertiEmergenze(QWidget* owner = nullptr);
};

class TfrmExpReferti : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpReferti(QWidget* owner = nullptr);
};
