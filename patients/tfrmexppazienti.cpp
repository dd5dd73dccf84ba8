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

// Whether the user may type in a column of the grid (what is typed is exported, never stored).
constexpr bool kFixed = true;
constexpr bool kTyped = false;

constexpr PatientColumn kColumns[] = {
    {"colCognome", "Cognome Paziente", 200, 250, "Cognome", nullptr, kFixed},
    {"colNome", "Nome Paziente", 200, 250, "Nome", nullptr, kFixed},
    {"colCodFisc", "Codice fiscale", 150, 250, "CodFisc", nullptr, kFixed},
    {"colSesso", "Sesso", 80, 120, "Sesso", nullptr, kTyped},
    {"colDataNasc", "Data di nascita", 120, 200, "DataNasc", nullptr, kFixed},
    {"colComuneNasc", "Comune di nascita", 250, 250, "ComuneNasc", "ProvNasc", kFixed},
    {"colIva", "Partita IVA", 150, 250, "Iva", nullptr, kTyped},
    {"colIndirizzo", "Via e numero civico", 250, 300, "Indirizzo", nullptr, kFixed},
    {"colCap", "CAP", 100, 120, "Cap", nullptr, kTyped},
    {"colComuneRes", "Comune di residenza", 250, 250, "ComuneRes", "ProvRes", kTyped},
    {"colTelCasa", "Tel. casa", 200, 250, "TelCasa", nullptr, kFixed},
    {"colTelUff", "Tel. ufficio", 200, 250, "TelUff", nullptr, kFixed},
    {"colTelCel", "Tel. cellulare", 200, 250, "TelCel", nullptr, kFixed},
    {"colFax", "Fax", 200, 250, "Fax", nullptr, kFixed},
    {"colRecapito", "Recapito preferenziale", 200, 250, "Recapito", nullptr, kFixed},
    {"colEmail", "E-mail", 250, 250, "Email", nullptr, kFixed},
    {"colOrari", "Giorni e orari preferiti", 250, 300, "Orari", nullptr, kFixed},
    {"colTessera", "Tessera sanitaria n.", 200, 250, "Tessera", nullptr, kFixed},
    {"colPagamento", "Modalità di pagamento", 250, 250, "Pagamento", nullptr, kTyped},
    {"colNote", "Note", 300, 300, "Note", nullptr, kTyped},
    {"colProtesi", "Protesi", 250, 300, "Protesi", nullptr, kTyped},
    {"colHandicap", "Handicap psicomotori", 300, 300, "Handicap", nullptr, kTyped},
    {"colMalattie", "Malattie infettive", 300, 300, "Malattie", nullptr, kFixed},
    {"colAllergie", "Allergie accertate", 300, 300, "Allergie", nullptr, kFixed},
    {"colRaccomandazioni", "Raccomandazioni mediche", 300, 300, "Raccomandazioni", nullptr, kTyped},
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
