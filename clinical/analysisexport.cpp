/*
 * Sets up the export of the clinical-test archive to a spreadsheet. A fixed table lists 23
 * columns, each with a grid column, its heading, two widths, a record field and sometimes a flag.
 * An export table then combines those columns with the archive path, the layout and the help text,
 * and TfrmExpAnalisi hands that table to its base window.
 */
#include "clinical/analysisexport.h"

#include "domain/clinical/analysisrecord.h"

namespace {

// Two file widths differ from the grid's; the cost is an amount the spreadsheet program may
// add up, every other column is kept as text.
using families::ArchiveColumn;
using families::kEditable;
using families::numbers;

// The two width pairs that differ are Preparazione (300, 250) and Mutuabile (100, 120). Columns
// marked kEditable carry that flag into the table, and numbers() wraps only the cost column.
constexpr ArchiveColumn kColumns[] = {
    {"colLaboratorio", "Laboratorio analisi", 250, 250, "Laboratorio"},
    {"colDirettore", "Direttore", 250, 250, "Direttore"},
    {"colCitta", "Città", 250, 250, "Citta"},
    {"colVia", "Via o Piazza", 250, 250, "Via", kEditable},
    {"colTel", "Telefono", 200, 200, "Tel", kEditable},
    {"colEmail", "E-mail", 250, 250, "Email"},
    {"colOrario", "Orario al pubblico", 300, 300, "Orario"},
    {"colRitiro", "Ritiro referti", 250, 250, "Ritiro"},
    {"colContatto", "Contatto", 250, 250, "Contatto"},
    {"colEsame", "Nome esame", 250, 250, "Esame", kEditable},
    {"colValori", "Valori normali", 250, 250, "Valori"},
    {"colUM", "Unità di misura", 250, 250, "UM"},
    {"colMateriali", "Materiali", 250, 250, "Materiali"},
    {"colProcedura", "Procedura", 250, 250, "Procedura", kEditable},
    {"colTempi", "Tempi richiesti", 250, 250, "Tempi"},
    {"colResponsabile", "Responsabile analisi", 250, 250, "Responsabile"},
    numbers({"colCosto", "Costo in euro", 200, 200, "Costo"}),
    {"colPreparazione", "Preparazione", 300, 250, "Preparazione", kEditable},
    {"colControindicazioni", "Controindicazioni", 300, 300, "Controindicazioni", kEditable},
    {"colCollaterali", "Esami collaterali", 300, 300, "Collaterali", kEditable},
    {"colConsigli", "Consigli utili", 300, 300, "Consigli", kEditable},
    {"colAnnotazioni", "Annotazioni", 300, 300, "Annotazioni", kEditable},
    {"colMutuabile", "Mutuabile", 100, 120, "Mutuabile", kEditable},
};

}  // namespace

families::ExportTable TfrmExpAnalisi::exportTable() {
  families::ExportTable table;
  table.caption = QStringLiteral(" Esporta archivio analisi cliniche in Microsoft Excel");
  table.fileName = QStringLiteral("Analisi_Cliniche.xls");
  table.sheetName = QStringLiteral("Analisi Cliniche");
  table.columns = families::archiveColumns(kColumns);
  // The window argument is ignored: the path is always the analysis archive, whatever window
  // starts the export.
  table.archivePath = [](QWidget*) { return clinical::analysisArchivePath(); };
  table.layout = &clinical::analysisLayout();
  table.helpTitle = QStringLiteral("Esportazione archivio analisi cliniche in Microsoft Excel.");
  table.helpParagraphs = families::exportHelp(
      QStringLiteral("Il pulsante Esporta archivio consente di esportare le schede dell'archivio delle analisi cliniche "
                     "in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
                     "di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."));
  return table;
}

// exportTable is static and uses no member, so it can run while the base window is still being
// built.
TfrmExpAnalisi::TfrmExpAnalisi(QWidget* owner) : ExportWindow(exportTable(), owner) {}
