/*
 * Builds the one table that drives the clinical-test search window and hands it to the generic
 * search window. criteria() lists the ten search fields and derives each caption's widget name
 * from its highlight name. tags() lists the caller windows a chosen test can be written into.
 * analysisSearchTable() joins both with the layout of a list line into a table built once, and
 * openAnalysisSearch puts the caller's tag into a new window's lblMemory.
 */
#include "clinical/tfrmtrovaanalisi.h"

#include <QLabel>

#include "domain/clinical/analysisrecord.h"
#include "platform/modal.h"

namespace clinical {

namespace {

// The first tag fills the catalogue window registered as frmAnalisi; lineTags adds the tags for
// the prescription lines, with the "presc" prefix, for frmPrescrizioni.
QList<families::CallerTag> tags() {
  QList<families::CallerTag> out{
      {QStringLiteral("analisi"), families::registerWindowTarget(QStringLiteral("frmAnalisi"))}};
  // The whole name of the test, trimmed (the list shows only its first 35 characters), and
  // nothing else of the prescription line.
  out << families::lineTags(QStringLiteral("presc"), kPrescriptionTestLines, QStringLiteral("frmPrescrizioni"),
                            {{QStringLiteral("txtPresc"), {QStringLiteral("Esame")}}});
  return out;
}

// Each caption carries the number of its highlight (lblCampo09 and effCampo09 belong to the
// contact), whatever its place on the page.
QList<families::SearchCriterion> criteria() {
  QList<families::SearchCriterion> list = families::searchCriteria({
      {"txtLaboratorio", "Laboratorio analisi:", "Laboratorio", "effCampo01"},
      {"txtDirettore", "Direttore:", "Direttore", "effCampo02"},
      {"txtContatto", "Contatto:", "Contatto", "effCampo09"},
      {"txtEsame", "Nome esame:", "Esame", "effCampo10"},
      {"txtMateriali", "Materiali:", "Materiali", "effCampo05"},
      {"txtProcedura", "Procedura:", "Procedura", "effCampo06"},
      {"txtResponsabile", "Responsabile:", "Responsabile", "effCampo07"},
      {"txtControindicazioni", "Controindicazioni:", "Controindicazioni", "effCampo08"},
      {"txtCollaterali", "Esami collaterali:", "Collaterali", "effCampo03"},
      {"txtAnnotazioni", "Annotazioni:", "Annotazioni", "effCampo04"},
  });
  // The label takes the digits after "effCampo": "effCampo09" gives "09" and so "lblCampo09".
  // Caption and highlight therefore share a number whatever the order of the rows above.
  for (families::SearchCriterion& c : list)
    c.label = QStringLiteral("lblCampo") + c.highlight.mid(QStringLiteral("effCampo").size());
  return list;
}

}  // namespace

const families::SearchWindowTable& analysisSearchTable() {
  // As a function-local static, the table is built on the first call only, so criteria() and
  // tags() run once and every window shares this table. The line gives Esame 35 characters,
  // Laboratorio 30, Tel 16 and Annotazioni 30, each after its fixed separator, and then all of
  // Costo with no width.
  static const families::SearchWindowTable table{
      .caption = QStringLiteral(" Trova analisi in archivio"),
      .archivePath = analysisArchivePath,
      .layout = &analysisLayout(),
      .criteria = criteria(),
      .line =
          {
              families::column(QStringLiteral("Esame"), 35),
              families::separator(QStringLiteral("  Lab. ")),
              families::column(QStringLiteral("Laboratorio"), 30),
              families::separator(QStringLiteral("  Tel. ")),
              families::column(QStringLiteral("Tel"), 16),
              families::separator(QStringLiteral("  Note: ")),
              families::column(QStringLiteral("Annotazioni"), 30),
              families::separator(QStringLiteral("  Costo: \u20AC ")),
              families::whole(QStringLiteral("Costo")),
          },
      .countWord = QStringLiteral("riepilogo"),
      .itemWidth = 1600,
      .printTitle = QStringLiteral("Riepilogo analisi cliniche"),
      .tags = tags(),
      .order = families::ListOrder::Sorted,
  };
  return table;
}

void openAnalysisSearch(QWidget* owner, const QString& tag) {
  // The setup callback only writes the caller's tag into lblMemory. It holds the tag by reference,
  // so the tag is read when runTransient calls it.
  platform::runTransient<TfrmTrovaAnalisi>(owner, [&tag](TfrmTrovaAnalisi& search) { search.lblMemory->setText(tag); });
}

}  // namespace clinical

// Every instance is built on the same static table returned by analysisSearchTable().
TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget* owner) : SearchWindow(clinical::analysisSearchTable(), owner) {}
