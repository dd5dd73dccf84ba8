#include "patients/tfrmexppazienti.h"

#include "patients/patientrecord.h"

namespace {

struct PatientColumn {
  const char* name;
  const char* title;
  int gridWidth;
  int fileWidth;
  const char* field;
  const char* joinedField;  // the second field of a joined value, or nullptr
  bool readOnly;
};

constexpr PatientColumn kColumns[] = {
    {"colCognome", "Cognome Paziente", 200, 250, "Cognome", nullptr, true},
    {"colNome", "Nome Paziente", 200, 250, "Nome", nullptr, true},
    {"colCodFisc", "Codice fiscale", 150, 250, "CodFisc", nullptr, true},
    {"colSesso", "Sesso", 80, 120, "Sesso", nullptr, false},
    {"colDataNasc", "Data di nascita", 120, 200, "DataNasc", nullptr, true},
    {"colComuneNasc", "Comune di nascita", 250, 250, "ComuneNasc", "ProvNasc", true},
    {"colIva", "Partita IVA", 150, 250, "Iva", nullptr, false},
    {"colIndirizzo", "Via e numero civico", 250, 300, "Indirizzo", nullptr, true},
    {"colCap", "CAP", 100, 120, "Cap", nullptr, false},
    {"colComuneRes", "Comune di residenza", 250, 250, "ComuneRes", "ProvRes", false},
    {"colTelCasa", "Tel. casa", 200, 250, "TelCasa", nullptr, true},
    {"colTelUff", "Tel. ufficio", 200, 250, "TelUff", nullptr, true},
    {"colTelCel", "Tel. cellulare", 200, 250, "TelCel", nullptr, true},
    {"colFax", "Fax", 200, 250, "Fax", nullptr, true},
    {"colRecapito", "Recapito preferenziale", 200, 250, "Recapito", nullptr, true},
    {"colEmail", "E-mail", 250, 250, "Email", nullptr, true},
    {"colOrari", "Giorni e orari preferiti", 250, 300, "Orari", nullptr, true},
    {"colTessera", "Tessera sanitaria n.", 200, 250, "Tessera", nullptr, true},
    {"colPagamento", "Modalità di pagamento", 250, 250, "Pagamento", nullptr, false},
    {"colNote", "Note", 300, 300, "Note", nullptr, false},
    {"colProtesi", "Protesi", 250, 300, "Protesi", nullptr, false},
    {"colHandicap", "Handicap psicomotori", 300, 300, "Handicap", nullptr, false},
    {"colMalattie", "Malattie infettive", 300, 300, "Malattie", nullptr, true},
    {"colAllergie", "Allergie accertate", 300, 300, "Allergie", nullptr, true},
    {"colRaccomandazioni", "Raccomandazioni mediche", 300, 300, "Raccomandazioni", nullptr, false},
};

}  // namespace

families::ExportTable TfrmExpPazienti::exportTable() {
  families::ExportTable table;
  table.caption = QStringLiteral(" Esporta archivio pazienti in Microsoft Excel");
  table.fileName = QStringLiteral("Pazienti.xls");
  table.sheetName = QStringLiteral("Riepilogo Pazienti");
  for (const PatientColumn& c : kColumns) {
    families::ExportColumn column;
    column.name = QString::fromLatin1(c.name);
    column.title = QString::fromUtf8(c.title);
    column.gridWidth = c.gridWidth;
    column.fileWidth = c.fileWidth;
    column.readOnly = c.readOnly;
    column.fields << QString::fromLatin1(c.field);
    if (c.joinedField) column.fields << QString::fromLatin1(c.joinedField);
    table.columns.push_back(column);
  }
  table.archivePath = [](QWidget*) { return patients::patientArchivePath(); };
  table.layout = &patients::patientLayout();
  table.helpTitle = QStringLiteral("Esportazione archivio pazienti in Microsoft Excel.");
  table.helpParagraphs = families::exportHelp(QStringLiteral(
      "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i pazienti in un foglio di lavoro "
      "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS "
      "(ad esempio, con Open Office, Libre Office o Microsoft Office)."));
  return table;
}

TfrmExpPazienti::TfrmExpPazienti(QWidget* owner) : ExportWindow(exportTable(), owner) {}
