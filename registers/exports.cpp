/*
 * Turns a short description of each register's export into the families::ExportTable that its
 * export window runs on. Three constant column arrays give each spreadsheet column's name,
 * heading, two widths and record field, with optional flags and extra arguments. RegisterExport
 * gathers one register's array with its captions, file and sheet names, archive path, layout and
 * help text. tableOf converts that description into QStrings and library types. Each window's
 * static exportTable passes its own description through tableOf, so the constructors only hand the
 * finished table to ExportWindow.
 */
#include "registers/exports.h"

#include <span>

#include "domain/registers/registerrecords.h"

namespace {

using families::ArchiveColumn;
using families::kEditable;
using families::numbers;

// Supplier columns: 22 entries. The province has no column of its own; the town entry names
// ProvRes as a further argument. The flag Ricontatta and the attachments, which the supplier
// window binds, have no entry here.
constexpr ArchiveColumn kSupplierColumns[] = {
    {"colDitta", "Denominazione Ditta", 250, 250, "Ditta"},
    {"colTitolare", "Titolare o responsabile", 250, 250, "Titolare"},
    {"colRecapito", "Recapito preferenziale", 200, 250, "Recapito"},
    {"colIndirizzoRes", "Indirizzo", 250, 300, "IndirizzoRes"},
    {"colComuneRes", "Città", 250, 250, "ComuneRes", kEditable, nullptr, "ProvRes"},
    {"colCapRes", "CAP", 100, 150, "CapRes", kEditable},
    {"colPagamento", "Modalità di pagamento", 250, 250, "Pagamento"},
    {"colTelCasa", "Tel. casa", 200, 250, "TelCasa"},
    {"colTelUff", "Tel. ufficio", 200, 250, "TelUff"},
    {"colTelCel", "Tel. cellulare", 200, 250, "TelCel"},
    {"colFax", "Fax", 200, 250, "Fax"},
    {"colEmail", "E-mail", 250, 250, "Email"},
    {"colCodFisc", "Codice fiscale", 150, 250, "CodFisc"},
    {"colPartitaIva", "Partita IVA", 150, 250, "PartitaIva", kEditable},
    {"colCarta", "Carta di credito n.", 250, 300, "Carta"},
    {"colScadeCarta", "Scadenza", 160, 150, "ScadeCarta", kEditable},
    {"colIban", "IBAN", 250, 300, "Iban", kEditable},
    {"colArticoli", "Articoli forniti", 300, 300, "Articoli", kEditable},
    {"colOfferte", "Offerte e sconti", 300, 300, "Offerte", kEditable},
    {"colOrdine", "Modalità di ordine merce", 250, 300, "Ordine"},
    {"colQuestioni", "Questioni in sospeso", 300, 300, "Questioni", kEditable},
    {"colNote", "Note", 350, 300, "Note", kEditable},
};

// Price-list columns: 14 entries. The four numeric fields go through families::numbers, and the
// price also passes the extra text "Importo". Sottoscorta, which the register window binds, has no
// entry here.
constexpr ArchiveColumn kPriceListColumns[] = {
    {"colDescrizione", "Descrizione prodotto o servizio", 300, 300, "Descrizione"},
    numbers({"colPrezzo", "Prezzo", 120, 200, "Prezzo", kEditable, "Importo"}),
    {"colTipologia", "Tipologia", 200, 250, "Tipologia"},
    {"colTempi", "Tempi e orari di erogazione", 300, 300, "Tempi", false, "Tempi e orari di erogazione:"},
    {"colSupplementi", "Codice articolo", 200, 200, "Supplementi"},
    {"colPersonale", "Personale addetto", 300, 300, "Personale"},
    {"colNote", "Note", 300, 300, "Note", kEditable},
    {"colMarca", "Marca e modello", 250, 250, "Marca"},
    {"colCollocazione", "Collocazione in magazzino", 250, 250, "Collocazione"},
    numbers({"colGiacenza", "Giacenza", 180, 200, "Giacenza"}),
    numbers({"colCosto", "Costo", 120, 200, "Costo"}),
    numbers({"colValore", "Valore (costo x giacenza)", 180, 220, "Valore"}),
    {"colFornitore", "Fornitore", 250, 250, "Fornitore"},
    {"colOrdine", "Modalità ordine merce", 300, 300, "Ordine"},
};

// Drug columns: 25 entries. Classe has no column of its own; the Minsan entry names it along with
// the text " - Classe: ". DaOrdinare, a check box in the window, is the last column.
constexpr ArchiveColumn kDrugColumns[] = {
    {"colFarmaco", "Nome farmaco", 250, 250, "Farmaco"},
    {"colProduttore", "Produttore", 250, 250, "Produttore"},
    {"colPrincipio", "Principio attivo", 250, 250, "Principio"},
    {"colComposizione", "Composizione", 250, 250, "Composizione", kEditable},
    {"colCategoria", "Categoria", 250, 250, "Categoria", kEditable},
    {"colTipoRic", "Tipo ricetta", 250, 250, "TipoRic"},
    {"colCodMin", "Codice Minsan", 250, 250, "CodMin", false, nullptr, "Classe", " - Classe: "},
    {"colNotaAifa", "Nota AIFA", 180, 200, "NotaAifa"},
    {"colAtc", "ATC", 180, 200, "Atc"},
    {"colForma", "Forma farmaceutica", 250, 250, "Forma", kEditable},
    {"colRegime", "Regime S.S.N.", 250, 250, "Regime"},
    {"colDurata", "Durata trattamento", 250, 250, "Durata"},
    {"colPeriodo", "Periodo validità", 250, 250, "Periodo"},
    {"colDosaggioBam", "Dosaggio bambini", 250, 250, "DosaggioBam", kEditable},
    {"colDosaggioAdu", "Dosaggio adulti", 250, 250, "DosaggioAdu"},
    {"colDosaggioAnz", "Dosaggio anziani", 250, 250, "DosaggioAnz"},
    {"colConservazione", "Conservazione", 250, 250, "Conservazione"},
    {"colConfezione", "Confezione", 250, 250, "Confezione", kEditable},
    numbers({"colPrezzo", "Prezzo in euro", 200, 200, "Prezzo", kEditable}),
    {"colIndicazioni", "Indicazioni", 300, 300, "Indicazioni", kEditable},
    {"colControindicazioni", "Controindicazioni", 300, 300, "Controindicazioni", kEditable},
    {"colInterazioni", "Interazioni", 300, 300, "Interazioni"},
    {"colAvvertenze", "Avvertenze speciali", 300, 300, "Avvertenze", kEditable},
    {"colAnnotazioni", "Annotazioni", 300, 300, "Annotazioni", kEditable},
    {"colDaOrdinare", "Da ordinare", 100, 120, "DaOrdinare", kEditable},
};

// What sets one register's export apart: its window, file, archive, columns and help.
struct RegisterExport {
  // Read as UTF-8 by tableOf; the leading space is part of the caption.
  const char* caption;
  // Converted with fromLatin1, so each byte becomes one character; the three names given here are
  // plain ASCII.
  const char* fileName;
  const char* sheetName;
  // Views one of the constexpr arrays above, whose static storage keeps the view valid for the
  // whole run.
  std::span<const ArchiveColumn> columns;
  // A plain function pointer. tableOf wraps it in a callable that takes the widget and ignores it.
  QString (*archivePath)();
  const common::RecordLayout& (*layout)();
  const char* helpTitle;
  // A single paragraph, handed to families::exportHelp, which returns the paragraphs the table
  // keeps.
  const char* helpParagraph;
};

// Copies a description into an ExportTable field by field. No callback or pointer in the result
// refers to e itself, so the table stays usable after the callers' temporary description is gone.
families::ExportTable tableOf(const RegisterExport& e) {
  families::ExportTable table;
  table.caption = QString::fromUtf8(e.caption);
  table.fileName = QString::fromLatin1(e.fileName);
  table.sheetName = QString::fromUtf8(e.sheetName);
  table.columns = families::archiveColumns(e.columns);
  // The function pointer is copied into the lambda by value. Capturing e by reference would leave
  // the table pointing at a temporary that ends with the caller's full expression.
  const auto path = e.archivePath;
  table.archivePath = [path](QWidget*) { return path(); };
  // Stores the address of whatever layout() returns, so that object must outlive the table.
  table.layout = &e.layout();
  table.helpTitle = QString::fromUtf8(e.helpTitle);
  table.helpParagraphs = families::exportHelp(QString::fromUtf8(e.helpParagraph));
  return table;
}

}  // namespace

// The braced list fills RegisterExport in declaration order. The five text fields share the type
// const char*, so two of them swapped here would still compile and land in the wrong fields.
families::ExportTable TfrmExpFornitori::exportTable() {
  return tableOf({" Esporta archivio Fornitori in Microsoft Excel", "Fornitori.xls", "Riepilogo Fornitori",
                  kSupplierColumns, &registers::supplierArchivePath, &registers::supplierLayout,
                  "Esportazione archivio fornitori in Microsoft Excel.",
                  "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i fornitori in un "
                  "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
                  "gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."});
}

families::ExportTable TfrmExpServizi::exportTable() {
  return tableOf({" Esporta tariffario prodotti e servizi in Microsoft Excel", "Magazzino.xls",
                  "Tariffario Prodotti e Servizi", kPriceListColumns, &registers::priceListArchivePath,
                  &registers::priceListLayout, "Esportazione tariffario prodotti e servizi in Microsoft Excel.",
                  "Il pulsante Esporta archivio consente di esportare il tariffario dei prodotti e servizi in un "
                  "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
                  "gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."});
}

families::ExportTable TfrmExpFarmaci::exportTable() {
  return tableOf({" Esporta archivio farmaci in Microsoft Excel", "Archivio_Farmaci.xls", "Archivio Farmaci",
                  kDrugColumns, &registers::drugArchivePath, &registers::drugLayout,
                  "Esportazione archivio farmaci in Microsoft Excel.",
                  "Il pulsante Esporta archivio consente di esportare le schede dell'archivio dei farmaci in un "
                  "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
                  "gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."});
}

// exportTable is static and reads no member, so it can run as the base-class argument, before
// ExportWindow is constructed.
TfrmExpFornitori::TfrmExpFornitori(QWidget* owner) : ExportWindow(exportTable(), owner) {}

TfrmExpServizi::TfrmExpServizi(QWidget* owner) : ExportWindow(exportTable(), owner) {}

TfrmExpFarmaci::TfrmExpFarmaci(QWidget* owner) : ExportWindow(exportTable(), owner) {}
