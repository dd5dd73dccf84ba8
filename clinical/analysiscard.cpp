/*
 * Describes the printed card of a clinical test: a design of 23 caption rows, each showing one
 * control of the catalogue window, the page drawn from that design, and the print table that
 * TfrmStampaAnalisi passes to its base window. The design is built once, and both the page and the
 * table's boxes are derived from it.
 */
#include "clinical/analysiscard.h"

#include <utility>

namespace clinical {

namespace {

families::RowCardDesign cardDesign() {
  families::RowCardDesign card{.title = QStringLiteral("SCHEDA ANALISI CLINICA"),
                               .captionWidth = 37.8,
                               .rule = 42,
                               .valueLeft = 44,
                               .valueWidth = 144,
                               .rows = {},
                               .footerTop = 123,
                               .stampTop = 124};
  // Each value box is named after the catalogue window's control it shows.
  const std::pair<const char*, const char*> shown[] = {
      {"Laboratorio analisi:", "txtLaboratorio"}, {"Direttore:", "txtDirettore"},
      {"Città:", "txtCitta"},                     {"Via / Piazza:", "txtVia"},
      {"Telefono:", "txtTel"},                    {"E-mail:", "txtEmail"},
      {"Orario al pubblico:", "txtOrario"},       {"Ritiro referti:", "txtRitiro"},
      {"Contatto:", "txtContatto"},               {"Nome esame:", "txtEsame"},
      {"Valori normali:", "txtValori"},           {"Unità di misura:", "txtUM"},
      {"Materiali:", "txtMateriali"},             {"Procedura:", "txtProcedura"},
      {"Tempi richiesti:", "txtTempi"},           {"Responsabile analisi:", "txtResponsabile"},
      {"Costo in euro:", "txtCosto"},             {"Preparazione:", "txtPreparazione"},
      {"Controindicazioni:", "txtControindicazioni"}, {"Esami collaterali:", "txtCollaterali"},
      {"Consigli utili:", "txtConsigli"},         {"Annotazioni:", "txtAnnotazioni"},
  };
  // Captions are read as UTF-8 because some carry accented letters, such as "Città:" and "Unità di
  // misura:", while the control names are plain ASCII. The third member stays empty for these 22
  // rows.
  for (const auto& [caption, control] : shown)
    card.rows.push_back({QString::fromUtf8(caption), QString::fromLatin1(control), {}});
  // The mark prints as "Sì" when ticked and "No" when not: the row is never empty.
  card.rows.push_back({QStringLiteral("Mutuabile:"), QStringLiteral("txtMutuabile"),
                       {families::controlValue(QStringLiteral("chkMutuabile"))}});
  return card;
}

// The card prints directly, with the stamp and without a logo. The boxes come from the same design
// the page is drawn from, so a row added in cardDesign shows up in both.
families::DocumentPrintTable printTable() {
  return {.caption = QStringLiteral(" Stampa scheda"),
          .buttonText = QStringLiteral("Stampa"),
          .ending = families::PrintEnding::Print,
          .reportName = QStringLiteral("Scheda Analisi"),
          .sourceWindow = QStringLiteral("frmAnalisi"),
          .logo = false,
          .printStamp = true,
          .design = analysisCardPage,
          .boxes = families::rowCardFills(analysisCard())};
}

}  // namespace

// The design is built on the first call and kept for the run, and every later call returns the
// same object.
const families::RowCardDesign& analysisCard() {
  static const families::RowCardDesign card = cardDesign();
  return card;
}

platform::ReportPage analysisCardPage() { return families::rowCardPage(analysisCard()); }

}  // namespace clinical

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget* owner) : DocumentPrintForm(owner, clinical::printTable()) {}
