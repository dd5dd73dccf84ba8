/*
 * Defines, once, the filter-list table of the covered tests: the catalogue's archive and layout,
 * and a pass test keeping cards whose Mutuabile field equals common::yesText(). It also sets the
 * test search's line and a target registered as "frmAnalisi" for a chosen line; the window only
 * passes the table on.
 */
#include "clinical/tfrmmutuabili.h"

#include "domain/clinical/analysisrecord.h"
#include "clinical/tfrmtrovaanalisi.h"
#include "common/recordlayout.h"

namespace clinical {

const families::FilterListTable& coveredListTable() {
  static const families::FilterListTable table{
      .caption = QStringLiteral(" Riepilogo analisi cliniche mutuabili"),
      .archivePath = analysisArchivePath,
      .layout = &analysisLayout(),
      .passes = families::flagIs(analysisLayout(), QStringLiteral("Mutuabile"), common::yesText()),
      .line = analysisSearchTable().line,  // the test search's line, column for column
      .itemWidth = 1600,
      .printTitle = QStringLiteral("Riepilogo analisi cliniche mutuabili"),
      .target = families::registerWindowTarget(QStringLiteral("frmAnalisi")),
  };
  return table;
}

}  // namespace clinical

TfrmMutuabili::TfrmMutuabili(QWidget* owner) : FilterListWindow(clinical::coveredListTable(), owner) {}
