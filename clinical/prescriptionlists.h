#pragma once
// The two windows over the year's prescription archive that the prescription editor opens:
// the prescription search, whose lines are sorted by their text (a to z equal to A to Z), and
// the export of the year to "Archivio_Prescrizioni.xls". Both work on the archive the editor
// has open, the trimmed text of the editor's hidden `lblFile`, and read it a block at a time;
// a chosen line loads its own prescription into the editor, header, place and doctor
// included, with its position.

#include <QString>

#include "families/exportwindow.h"
#include "families/searchwindow.h"

namespace clinical {

// The prescription editor's start-up instance, whose `lblFile` names the year's archive.
inline constexpr const char* kPrescriptionEditorInstance = "frmPrescrizioni";

// The archive the prescription editor has open: the trimmed text of its `lblFile` (empty when
// there is no editor, which no archive can be opened under).
QString prescriptionArchivePath();

// The line of a prescription in the search: number, date, type, patient and tax code in
// columns, then the patient's contact whole.
families::LineFormat prescriptionLine();

// The search's table: the year's archive, the ten criteria, the line, the sorted order and
// the tag "prescrizioni", which loads the chosen prescription into the editor.
const families::SearchWindowTable& prescriptionSearchTable();

// The export's table: every prescription of the year, 24 columns, to
// "Archivio_Prescrizioni.xls".
families::ExportTable prescriptionExportTable();

}  // namespace clinical

class TfrmTrovaPrescrizioni : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaPrescrizioni(QWidget* owner = nullptr);
};

class TfrmExpPrescrizioni : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpPrescrizioni(QWidget* owner = nullptr);
};
