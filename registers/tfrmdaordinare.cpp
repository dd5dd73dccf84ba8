/*
 * Describes the drugs-to-order list for the generic FilterListWindow: the drug archive, kept to
 * cards whose DaOrdinare field holds common::yesText(), shown with the drug search's line and
 * targeting the frmFarmaci window.
 */
#include "registers/tfrmdaordinare.h"

#include "common/recordlayout.h"
#include "domain/registers/registerrecords.h"
#include "registers/tfrmtrovafarmaci.h"

namespace registers {

const families::FilterListTable& toOrderListTable() {
  // Built on first use; the line is copied from drugSearchTable() at that moment.
  static const families::FilterListTable table{
      QStringLiteral(" Riepilogo farmaci da ordinare"),
      drugArchivePath,
      &drugLayout(),
      families::flagIs(drugLayout(), QStringLiteral("DaOrdinare"), common::yesText()),
      drugSearchTable().line,  // the drug search's line, column for column
      1600,
      QStringLiteral("Riepilogo farmaci da ordinare"),
      families::registerWindowTarget(QStringLiteral("frmFarmaci")),
  };
  return table;
}

}  // namespace registers

TfrmDaOrdinare::TfrmDaOrdinare(QWidget* owner) : FilterListWindow(registers::toOrderListTable(), owner) {}
