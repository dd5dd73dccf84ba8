#include "clinical/prescriptionlists.h"

#include <QLabel>

#include "domain/clinical/prescriptionrecord.h"
#include "common/text.h"
#include "platform/registry.h"

namespace clinical {

namespace {

using families::ArchiveColumn;
using families::column;
using families::separator;
using families::whole;

QString editorInstance() { return QString::fromLatin1(kPrescriptionEditorInstance); }

// Each caption carries the number of its highlight (lblCampo09 and effCampo09 belong to the
// date), wherever it stands on the page; the order is the Enter ring's and the screen's, two
// to a row.
QList<families::SearchCriterion> criteria() {
  QList<families::SearchCriterion> list = families::searchCriteria({
      {"txtNumFatt", "Prescrizione n.", "NumFatt", "effCampo01"},
      {"txtTipologia", "Tipologia prescrizione:", "Tipologia", "effCampo02"},
      {"txtData", "Data emissione:", "Data", "effCampo09"},
      {"txtQuesito", "Quesito diagnostico:", "Quesito", "effCampo10"},
      {"txtPaziente", "Paziente:", "Paziente", "effCampo05"},
      {"txtCodFisc", "Codice fiscale paziente:", "CodFisc", "effCampo06"},
      {"txtTessera", "Tessera sanitaria n.", "Tessera", "effCampo07"},
      {"txtAsl", "ASL di provenienza:", "Asl", "effCampo08"},
      {"txtMedico", "Medico:", "Medico", "effCampo03"},
      {"txtCodFiscMed", "Codice fiscale medico:", "CodFiscMed", "effCampo04"},
  });
  for (families::SearchCriterion& c : list)
    c.label = QStringLiteral("lblCampo") + c.highlight.mid(QStringLiteral("effCampo").size());
  return list;
}

// The export's columns: the grid's name, header and width, the width of the header cell in
// the file and the record field shown. The practice header, the quantities, the notes and the
// attachments are not exported. Every column is text, so numbers, dates and codes reach the
// spreadsheet as they were typed.
constexpr ArchiveColumn kExportColumns[] = {
    {"colNumFatt", "Prescrizione n.", 200, 200, "NumFatt"},
    {"colData", "Data emissione", 150, 180, "Data"},
    {"colLuogo", "Luogo", 250, 250, "Luogo"},
    {"colMedico", "Cognome e nome Medico", 250, 250, "Medico"},
    {"colCodFiscMed", "Codice fiscale Medico", 200, 250, "CodFiscMed"},
    {"colTipologia", "Tipologia prescrizione", 300, 300, "Tipologia"},
    {"colPriorita", "Priorità", 250, 250, "Priorita"},
    {"colQuesito", "Quesito diagnostico", 300, 300, "Quesito"},
    {"colPaziente", "Cognome e nome Paziente", 250, 250, "Paziente"},
    {"colSesso", "Sesso", 100, 100, "Sesso"},
    {"colDataNasc", "Data di nascita", 180, 180, "DataNasc"},
    {"colCodFisc", "Codice fiscale", 200, 200, "CodFisc"},
    {"colRecapito", "Recapito preferenziale", 250, 250, "Recapito"},
    {"colTessera", "Tessera sanitaria n.", 250, 250, "Tessera"},
    {"colAsl", "ASL di provenienza", 250, 250, "Asl"},
    {"colIndirizzo", "Indirizzo di residenza", 300, 300, "Indirizzo"},
    {"colEsenzione", "Esenzione", 250, 250, "Esenzione"},
    {"colPresc01", "Prescrizione 1", 300, 300, "Presc01"},
    {"colPresc02", "Prescrizione 2", 300, 300, "Presc02"},
    {"colPresc03", "Prescrizione 3", 300, 300, "Presc03"},
    {"colPresc04", "Prescrizione 4", 300, 300, "Presc04"},
    {"colPresc05", "Prescrizione 5", 300, 300, "Presc05"},
    {"colPresc06", "Prescrizione 6", 300, 300, "Presc06"},
    {"colPresc07", "Prescrizione 7", 300, 300, "Presc07"},
};

}  // namespace

QString prescriptionArchivePath() {
  const QWidget* editor = platform::StartupRegistry::find(editorInstance());
  const QLabel* file = editor ? editor->findChild<QLabel*>(QStringLiteral("lblFile")) : nullptr;
  return file ? common::trimmed(file->text()) : QString();
}

families::LineFormat prescriptionLine() {
  return {
      separator(QStringLiteral("Presc. n. ")), column(QStringLiteral("NumFatt"), 12),
      separator(QStringLiteral("  Data: ")),   column(QStringLiteral("Data"), 10),
      separator(QStringLiteral("  ")),         column(QStringLiteral("Tipologia"), 30),
      separator(QStringLiteral("  Paz. ")),    column(QStringLiteral("Paziente"), 30),
      separator(QStringLiteral("  C.F. ")),    column(QStringLiteral("CodFisc"), 16),
      separator(QStringLiteral("  Tel. ")),    whole(QStringLiteral("Recapito")),
  };
}

const families::SearchWindowTable& prescriptionSearchTable() {
  static const families::SearchWindowTable table{
      .caption = QStringLiteral(" Trova prescrizioni in archivio"),
      .archivePath = prescriptionArchivePath,
      .layout = &prescriptionLayout(),
      .criteria = criteria(),
      .line = prescriptionLine(),
      .countWord = QStringLiteral("riepilogo"),
      .itemWidth = 1600,
      .printTitle = QStringLiteral("Riepilogo prescrizioni"),
      // The whole prescription into the editor, as its browsing loads one (the stored
      // header, place and doctor replace those on screen), with its position.
      .tags = {{QStringLiteral("prescrizioni"), families::registerWindowTarget(editorInstance())}},
      .order = families::ListOrder::Sorted,
  };
  return table;
}

families::ExportTable prescriptionExportTable() {
  families::ExportTable table;
  table.caption = QStringLiteral(" Esporta archivio prescrizioni in Microsoft Excel");
  table.fileName = QStringLiteral("Archivio_Prescrizioni.xls");
  table.sheetName = QStringLiteral("Archivio Prescrizioni");
  table.columns = families::archiveColumns(kExportColumns);
  // The year open in the editor when the window is shown.
  table.archivePath = [](QWidget*) { return prescriptionArchivePath(); };
  table.layout = &prescriptionLayout();
  table.helpTitle = QStringLiteral("Esportazione archivio prescrizioni in Microsoft Excel.");
  table.helpParagraphs = families::exportHelp(QStringLiteral(
      "Il pulsante Esporta archivio consente di esportare le schede dell'archivio delle prescrizioni in un foglio di "
      "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato "
      "XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."));
  return table;
}

}  // namespace clinical

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner)
    : SearchWindow(clinical::prescriptionSearchTable(), owner) {}

TfrmExpPrescrizioni::TfrmExpPrescrizioni(QWidget* owner) : ExportWindow(clinical::prescriptionExportTable(), owner) {}
