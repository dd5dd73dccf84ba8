/*
 * Describes the three windows over the report archive the report editor has open: the search, the
 * list of emergency reports and the Excel export. Each finds the archive through
 * reportArchivePath, the trimmed text of the editor's lblFile, and reads records with
 * reportLayout. The search and the emergency list share reportLine and send a chosen report to the
 * editor through a target registered for the editor's instance. The tables are plain data, handed
 * to the generic window classes by the three constructors at the end.
 */
#include "clinical/reportlists.h"

#include <QLabel>

#include "domain/clinical/reportrecord.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "platform/registry.h"

namespace clinical {

namespace {

using families::column;
using families::separator;
using families::whole;

// The report editor's start-up instance name, looked up in the start-up registry to reach its
// lblFile.
QString editorInstance() { return QString::fromLatin1(kReportEditorInstance); }

// One column of the export: the grid's name, header and width, the width of its header cell
// in the file, the report field it shows and whether the user may type in it.
using families::ArchiveColumn;
using families::kEditable;
using families::kFixed;
using families::numbers;

// Nineteen columns; four are kFixed (Data, OraInizio, EstremiRic and MedicoRic), and Importo alone
// goes through numbers.
constexpr ArchiveColumn kExportColumns[] = {
    {"colNumFatt", "Referto n.", 180, 200, "NumFatt", kEditable},
    {"colData", "Data emissione", 150, 180, "Data", kFixed},
    {"colLuogo", "Luogo", 250, 250, "Luogo", kEditable},
    {"colOraInizio", "Ora inizio", 150, 180, "OraInizio", kFixed},
    {"colOraFine", "Ora fine", 150, 180, "OraFine", kEditable},
    {"colEstremiRic", "Estremi richiesta", 250, 250, "EstremiRic", kFixed},
    {"colMedicoRic", "Medico richiedente", 250, 250, "MedicoRic", kFixed},
    {"colTipologia", "Tipologia prestazione", 250, 250, "Tipologia", kEditable},
    {"colPaziente", "Cognome e nome Paziente", 250, 250, "Paziente", kEditable},
    {"colSesso", "Sesso", 80, 100, "Sesso", kEditable},
    {"colDataNasc", "Data di nascita", 180, 180, "DataNasc", kEditable},
    {"colCodFisc", "Codice fiscale", 180, 200, "CodFisc", kEditable},
    {"colRecapito", "Recapito preferenziale", 250, 250, "Recapito", kEditable},
    {"colTessera", "Tessera sanitaria n.", 200, 250, "Tessera", kEditable},
    {"colAsl", "ASL di provenienza", 250, 250, "Asl", kEditable},
    numbers({"colImporto", "Importo in euro", 200, 200, "Importo", kEditable}),
    {"colPagamento", "Modalità di pagamento", 250, 250, "Pagamento", kEditable},
    {"colMedicoRef", "Medico refertatore", 250, 250, "MedicoRef", kEditable},
    {"colEmergenza", "Emergenza", 100, 100, "Emergenza", kEditable},
};

}  // namespace

// An empty path when the editor is not registered or has no lblFile; otherwise the label's text,
// trimmed.
QString reportArchivePath() {
  const QWidget* editor = platform::StartupRegistry::find(editorInstance());
  const QLabel* file = editor ? editor->findChild<QLabel*>(QStringLiteral("lblFile")) : nullptr;
  return file ? common::trimmed(file->text()) : QString();
}

// Five fields at the widths given, then the amount whole after the euro sign.
families::LineFormat reportLine() {
  return {
      separator(QStringLiteral("Ref. n. ")), column(QStringLiteral("NumFatt"), 15),
      separator(QStringLiteral("  Data: ")), column(QStringLiteral("Data"), 10),
      separator(QStringLiteral("  Tipo: ")), column(QStringLiteral("Tipologia"), 30),
      separator(QStringLiteral("  Paz. ")),  column(QStringLiteral("Paziente"), 30),
      separator(QStringLiteral("  C.F. ")),  column(QStringLiteral("CodFisc"), 16),
      separator(QStringLiteral("  € ")),     whole(QStringLiteral("Importo")),
  };
}

// Initialised by position, so the values must follow SearchWindowTable's member order: caption,
// archive path, layout, criteria, line, count word, item width, print title, tags, order. A new
// member or a reordering silently shifts them.
const families::SearchWindowTable& reportSearchTable() {
  static const families::SearchWindowTable table{
      QStringLiteral(" Trova referti in archivio"),
      reportArchivePath,
      &reportLayout(),
      families::searchCriteria({
          {"txtNumFatt", "Referto n.", "NumFatt", "effNumFatt"},
          {"txtTipologia", "Tipologia prestazione:", "Tipologia", "effTipologia"},
          {"txtPaziente", "Cognome e nome Paziente:", "Paziente", "effPaziente"},
          {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"},
          {"txtData", "Data emissione (gg/mm/aaaa):", "Data", "effData"},
          {"txtEstremiRic", "Estremi richiesta:", "EstremiRic", "effEstremiRic"},
          {"txtMedicoRic", "Medico richiedente:", "MedicoRic", "effMedicoRic"},
          {"txtTessera", "Tessera sanitaria n.", "Tessera", "effTessera"},
          {"txtAsl", "ASL di provenienza:", "Asl", "effAsl"},
          {"txtMedicoRef", "Medico refertatore:", "MedicoRef", "effMedicoRef"},
      }),
      reportLine(),
      QStringLiteral("riepilogo"),
      1600,
      QStringLiteral("Riepilogo referti in archivio"),
      {
          // The whole report into the editor, as its browsing loads one, with its position.
          {QStringLiteral("referti"), families::registerWindowTarget(editorInstance())},
      },
      families::ListOrder::Archive,  // the reports in the order they were written
  };
  return table;
}

// Lists only the reports whose Emergenza field matches common::yesText(), in archive order; unlike
// the search, it takes one target rather than a tag list, and it too is initialised by position.
const families::FilterListTable& emergencyListTable() {
  static const families::FilterListTable table{
      QStringLiteral(" Riepilogo referti per casi di emergenza"),
      reportArchivePath,
      &reportLayout(),
      families::flagIs(reportLayout(), QStringLiteral("Emergenza"), common::yesText()),
      reportLine(),
      1600,
      QStringLiteral("Riepilogo referti per casi di emergenza"),
      families::registerWindowTarget(editorInstance()),
      families::ListOrder::Archive,
  };
  return table;
}

// Built anew on every call, unlike the static search and emergency tables.
families::ExportTable reportExportTable() {
  families::ExportTable table;
  table.caption = QStringLiteral(" Esporta archivio referti in Microsoft Excel");
  table.fileName = QStringLiteral("Referti.xls");
  table.sheetName = QStringLiteral("Riepilogo Referti");
  table.columns = families::archiveColumns(kExportColumns);
  // The year open in the editor when the window is shown.
  table.archivePath = [](QWidget*) { return reportArchivePath(); };
  table.layout = &reportLayout();
  table.helpTitle = QStringLiteral("Esportazione archivio referti in Microsoft Excel.");
  table.helpParagraphs = families::exportHelp(QStringLiteral(
      "Il pulsante Esporta archivio consente di esportare l'archivio dei referti in un foglio di lavoro di Microsoft "
      "Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad esempio, "
      "con Open Office, Libre Office o Microsoft Office)."));
  return table;
}

}  // namespace clinical

// The search and emergency tables are built by the first window that asks for them; each export
// window gets its own table.
TfrmTrovaReferti::TfrmTrovaReferti(QWidget* owner) : SearchWindow(clinical::reportSearchTable(), owner) {}

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget* owner) : FilterListWindow(clinical::emergencyListTable(), owner) {}

TfrmExpReferti::TfrmExpReferti(QWidget* owner) : ExportWindow(clinical::reportExportTable(), owner) {}
