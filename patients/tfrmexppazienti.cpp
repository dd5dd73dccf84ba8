/*
 * Describes the patient-archive export to the generic export window: the file and sheet names, the
 * columns, where the archive is found, the record layout and the help text. exportTable builds a
 * new table on each call, and the constructor hands that table to ExportWindow.
 */
#include "patients/tfrmexppazienti.h"

#include "domain/patients/patientrecord.h"

namespace {

using families::ArchiveColumn;
using families::kEditable;
using families::kFixed;

// Each column gives its control name, heading, two numbers, record field and a kFixed or kEditable
// flag. The two town columns also give their province field as a further string.
constexpr ArchiveColumn kColumns[] = {
    {"colCognome", "Cognome Paziente", 200, 250, "Cognome", kFixed},
    {"colNome", "Nome Paziente", 200, 250, "Nome", kFixed},
    {"colCodFisc", "Codice fiscale", 150, 250, "CodFisc", kFixed},
    {"colSesso", "Sesso", 80, 120, "Sesso", kEditable},
    {"colDataNasc", "Data di nascita", 120, 200, "DataNasc", kFixed},
    {"colComuneNasc", "Comune di nascita", 250, 250, "ComuneNasc", kFixed, nullptr, "ProvNasc"},
    {"colIva", "Partita IVA", 150, 250, "Iva", kEditable},
    {"colIndirizzo", "Via e numero civico", 250, 300, "Indirizzo", kFixed},
    {"colCap", "CAP", 100, 120, "Cap", kEditable},
    {"colComuneRes", "Comune di residenza", 250, 250, "ComuneRes", kEditable, nullptr, "ProvRes"},
    {"colTelCasa", "Tel. casa", 200, 250, "TelCasa", kFixed},
    {"colTelUff", "Tel. ufficio", 200, 250, "TelUff", kFixed},
    {"colTelCel", "Tel. cellulare", 200, 250, "TelCel", kFixed},
    {"colFax", "Fax", 200, 250, "Fax", kFixed},
    {"colRecapito", "Recapito preferenziale", 200, 250, "Recapito", kFixed},
    {"colEmail", "E-mail", 250, 250, "Email", kFixed},
    {"colOrari", "Giorni e orari preferiti", 250, 300, "Orari", kFixed},
    {"colTessera", "Tessera sanitaria n.", 200, 250, "Tessera", kFixed},
    {"colPagamento", "Modalità di pagamento", 250, 250, "Pagamento", kEditable},
    {"colNote", "Note", 300, 300, "Note", kEditable},
    {"colProtesi", "Protesi", 250, 300, "Protesi", kEditable},
    {"colHandicap", "Handicap psicomotori", 300, 300, "Handicap", kEditable},
    {"colMalattie", "Malattie infettive", 300, 300, "Malattie", kFixed},
    {"colAllergie", "Allergie accertate", 300, 300, "Allergie", kFixed},
    {"colRaccomandazioni", "Raccomandazioni mediche", 300, 300, "Raccomandazioni", kEditable},
};

}  // namespace

families::ExportTable TfrmExpPazienti::exportTable() {
  families::ExportTable table;
  table.caption = QStringLiteral(" Esporta archivio pazienti in Microsoft Excel");
  table.fileName = QStringLiteral("Pazienti.xls");
  table.sheetName = QStringLiteral("Riepilogo Pazienti");
  // archiveColumns turns the constant array into the table's column list.
  table.columns = families::archiveColumns(kColumns);
  // A function rather than a value, so the path is asked for when the export runs rather than when
  // the table is built; the widget argument is ignored.
  table.archivePath = [](QWidget*) { return patients::patientArchivePath(); };
  // The table keeps the address of the layout that patientLayout returns and does not own it.
  table.layout = &patients::patientLayout();
  table.helpTitle = QStringLiteral("Esportazione archivio pazienti in Microsoft Excel.");
  // The window's own paragraph, passed to exportHelp together with the export's help.
  table.helpParagraphs = families::exportHelp(QStringLiteral(
      "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i pazienti in un foglio di lavoro "
      "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS "
      "(ad esempio, con Open Office, Libre Office o Microsoft Office)."));
  return table;
}

TfrmExpPazienti::TfrmExpPazienti(QWidget* owner) : ExportWindow(exportTable(), owner) {}
