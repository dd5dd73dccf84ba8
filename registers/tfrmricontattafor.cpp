/*
 * Defines the re-contact list as one static filter table over the supplier archive. It keeps
 * records whose "Ricontatta" flag equals the yes text, shows them with the supplier search's line,
 * and opens the chosen one in "frmFornitori". The window class only passes this table to its base.
 */
#include "registers/tfrmricontattafor.h"

#include "common/recordlayout.h"
#include "domain/registers/registerrecords.h"
#include "registers/tfrmtrovafornitori.h"

namespace registers {

const families::FilterListTable& recontactListTable() {
  static const families::FilterListTable table{
      QStringLiteral(" Riepilogo fornitori da ricontattare"),
      supplierArchivePath,
      &supplierLayout(),
      families::flagIs(supplierLayout(), QStringLiteral("Ricontatta"), common::yesText()),
      supplierLine(QStringLiteral("Questioni")),  // the supplier search's line, with the open questions
      1600,
      QStringLiteral("Riepilogo fornitori da ricontattare"),
      families::registerWindowTarget(QStringLiteral("frmFornitori")),
  };
  return table;
}

}  // namespace registers

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* owner) : FilterListWindow(registers::recontactListTable(), owner) {}
