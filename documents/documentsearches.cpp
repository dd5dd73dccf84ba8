/*
 * Builds the tables behind the search, VAT-list, export and quote-import windows of both kinds of
 * document, and the window classes at the end construct their bases from them. A kind is told
 * apart by the address of its DocumentKind, which picks its ListWords. The search and VAT tables
 * are built once per kind in function-local statics and returned by reference, while the export
 * table is rebuilt on every call. Every archive path comes from editorArchivePath when its lambda
 * runs, so the year open in the editor at that moment decides the file. The quote import reuses
 * the quote search table with the invoice editor as its target.
 */
#include "documents/documentsearches.h"

#include <QLabel>
#include <array>

#include "common/recordlayout.h"
#include "common/text.h"
#include "documents/documentbindings.h"
#include "platform/registry.h"

namespace documents {

namespace {

using families::column;
using families::separator;
using families::whole;

// What the searches, lists and exports of one kind show in their own words.
struct ListWords {
  const char* linePrefix;        // "Fatt. n. "
  const char* searchCaption;     // " Trova fatture proforma in archivio"
  const char* numberCriterion;   // "Fattura proforma n."
  const char* searchPrintTitle;  // "Riepilogo fatture proforma emesse"
  const char* vatCaption;        // " Riepilogo fatture proforma per prestazioni soggette a IVA"
  const char* vatPrintTitle;
  const char* exportCaption;     // " Esporta archivio fatture proforma in Microsoft Excel"
  const char* numberColumn;      // "Fattura n."
  const char* totalColumn;       // "TOTALE FATTURA"
  const char* fileName;          // "Fatture.xls"
  const char* sheetName;         // "Riepilogo annuale fatture"
  const char* helpTitle;
  const char* helpFirstParagraph;
};

constexpr ListWords kInvoiceWords = {
    .linePrefix = "Fatt. n. ",
    .searchCaption = " Trova fatture proforma in archivio",
    .numberCriterion = "Fattura proforma n.",
    .searchPrintTitle = "Riepilogo fatture proforma emesse",
    .vatCaption = " Riepilogo fatture proforma per prestazioni soggette a IVA",
    .vatPrintTitle = "Riepilogo fatture proforma per prestazioni soggette a IVA",
    .exportCaption = " Esporta archivio fatture proforma in Microsoft Excel",
    .numberColumn = "Fattura n.",
    .totalColumn = "TOTALE FATTURA",
    .fileName = "Fatture.xls",
    .sheetName = "Riepilogo annuale fatture",
    .helpTitle = "Esportazione archivio fatture proforma in Microsoft Excel.",
    .helpFirstParagraph =
        "Il pulsante Esporta archivio consente di esportare tutte le fatture proforma emesse in un anno solare in un "
        "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file "
        "in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
};

constexpr ListWords kQuoteWords = {
    .linePrefix = "Prev. n. ",
    .searchCaption = " Trova preventivi in archivio",
    .numberCriterion = "Preventivo n.",
    .searchPrintTitle = "Riepilogo preventivi emessi",
    .vatCaption = " Riepilogo preventivi per prestazioni soggette a IVA",
    .vatPrintTitle = "Riepilogo preventivi per prestazioni soggette a IVA",
    .exportCaption = " Esporta archivio preventivi in Microsoft Excel",
    .numberColumn = "Preventivo n.",
    .totalColumn = "TOTALE PREVENTIVO",
    .fileName = "Preventivi.xls",
    .sheetName = "Riepilogo annuale preventivi",
    .helpTitle = "Esportazione archivio preventivi in Microsoft Excel.",
    .helpFirstParagraph =
        "Il pulsante Esporta archivio consente di esportare tutti i preventivi emessi in un anno solare in un foglio di "
        "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in "
        "formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
};

// Compares addresses, not contents: only the very object returned by invoiceKind() counts as an
// invoice, so any other DocumentKind, even an equal copy, is treated as a quote.
bool isInvoice(const DocumentKind& kind) { return &kind == &invoiceKind(); }
const ListWords& wordsOf(const DocumentKind& kind) { return isInvoice(kind) ? kInvoiceWords : kQuoteWords; }

QString u(const char* text) { return QString::fromUtf8(text); }

// The ten criteria of the searches and the import, in the order of counting, matching, Enter
// and the screen (two per row).
QList<families::SearchCriterion> documentCriteria(const ListWords& words) {
  // Only the number criterion's caption comes from the kind; the other nine captions, fields and
  // controls are the same for quotes and invoices.
  return families::searchCriteria({
      {"txtNumFatt", words.numberCriterion, "NumFatt", "effNumFatt"},
      {"txtData", "Data emissione (gg/mm/aaaa):", "Data", "effData"},
      {"txtCliente", "Cliente:", "Cliente", "effCliente"},
      {"txtViaCliente", "Via e numero civico:", "ViaCliente", "effViaCliente"},
      {"txtCittaCliente", "Città:", "CittaCliente", "effCittaCliente"},
      {"txtPagamento", "Pagamento:", "Pagamento", "effPagamento"},
      {"txtIvaCliente", "Partita IVA:", "IvaCliente", "effIvaCliente"},
      {"txtCodFiscCliente", "Codice fiscale:", "CodFiscCliente", "effCodFiscCliente"},
      {"txtRiferimenti", "Riferimenti:", "Riferimenti", "effRiferimenti"},
      {"txtNote", "Note:", "Note", "effNote"},
  });
}

families::SearchWindowTable searchTable(const DocumentKind& kind) {
  const ListWords& words = wordsOf(kind);
  families::SearchWindowTable table;
  table.caption = u(words.searchCaption);
  // The lambda holds a reference to the DocumentKind passed in and reads the path only when
  // called, so that object must outlive the table. documentSearchTable passes the ones from
  // invoiceKind() and quoteKind().
  table.archivePath = [&kind] { return editorArchivePath(kind); };
  table.layout = &documentLayout();
  table.criteria = documentCriteria(words);
  table.line = documentListLine(kind);
  table.countWord = QStringLiteral("elenco");
  table.itemWidth = 1600;
  table.printTitle = u(words.searchPrintTitle);
  // The whole document into its editor, as the editor's browsing loads one, with its position.
  table.tags = {{u(kind.tag), families::registerWindowTarget(u(kind.editorInstance))}};
  table.order = families::ListOrder::Archive;
  return table;
}

families::FilterListTable vatTable(const DocumentKind& kind) {
  const ListWords& words = wordsOf(kind);
  // Positional initialisation: these nine values must stay in the declaration order of
  // FilterListTable's members, or they land in the wrong fields.
  return families::FilterListTable{
      u(words.vatCaption),
      [&kind] { return editorArchivePath(kind); },
      &documentLayout(),
      families::flagIs(documentLayout(), QStringLiteral("Saldata"), common::noText()),
      documentListLine(kind),
      1600,
      u(words.vatPrintTitle),
      families::registerWindowTarget(u(kind.editorInstance)),
      families::ListOrder::Archive,
  };
}

using families::alignedRight;
using families::ArchiveColumn;
using families::kEditable;
using families::kFixed;

// The 25 exported columns; the number's and the grand total's headers are the kind's.
std::array<ArchiveColumn, 25> exportColumns(const ListWords& words) {
  // Each entry is passed in ArchiveColumn's member order; only colCliente has a seventh value. The
  // first nineteen columns are kFixed and the last six kEditable. The six amount and rate columns
  // go through alignedRight.
  return {{
      {"colNumFatt", words.numberColumn, 160, 160, "NumFatt", kFixed},
      {"colData", "Data emissione", 120, 120, "Data", kFixed},
      {"colDitta", "Ditta emittente", 250, 250, "Ditta", kFixed},
      {"colCittaDitta", "Città", 250, 250, "CittaDitta", kFixed},
      {"colIvaDitta", "Partita IVA", 150, 150, "IvaDitta", kFixed},
      {"colCodFiscDitta", "Codice fiscale", 150, 150, "CodFiscDitta", kFixed},
      {"colCliente", "Cognome e nome o ragione sociale Cliente", 250, 250, "Cliente", kFixed,
       "Cognome e nome Cliente"},
      {"colViaCliente", "Via e numero civico", 250, 250, "ViaCliente", kFixed},
      {"colCapCliente", "CAP", 100, 70, "CapCliente", kFixed},
      {"colCittaCliente", "Città", 250, 250, "CittaCliente", kFixed},
      {"colProvCliente", "Prov.", 50, 50, "ProvCliente", kFixed},
      {"colIvaCliente", "Partita IVA Cliente", 150, 150, "IvaCliente", kFixed},
      {"colCodFiscCliente", "Codice fiscale Cliente", 150, 150, "CodFiscCliente", kFixed},
      {"colRiferimenti", "Riferimenti", 250, 250, "Riferimenti", kFixed},
      {"colPagamento", "Pagamento", 250, 250, "Pagamento", kFixed},
      {"colBanca", "Banca d'appoggio", 250, 250, "Banca", kFixed},
      {"colIban", "IBAN", 250, 250, "Iban", kFixed},
      alignedRight({"colTotImponibile", "Totale imponibile", 150, 150, "TotImponibile", kFixed}),
      alignedRight({"colPercIva", "% IVA", 100, 100, "PercIva", kFixed}),
      alignedRight({"colTotImposta", "Totale imposta", 150, 150, "TotImposta", kEditable}),
      alignedRight({"colTotIva", "Totale IVA inclusa", 150, 150, "TotIva", kEditable}),
      alignedRight({"colTotEsente", "Totale esente", 150, 150, "TotEsente", kEditable}),
      alignedRight({"colTotFattura", words.totalColumn, 150, 150, "TotFattura", kEditable}),
      {"colNote", "Note", 350, 350, "Note", kEditable},
      {"colSaldata", "IVA esente", 100, 100, "Saldata", kEditable},
  }};
}

}  // namespace

// Returns an empty string when no start-up instance of the editor is registered or it has no
// QLabel named lblFile. Otherwise it returns the label's text, trimmed.
QString editorArchivePath(const DocumentKind& kind) {
  const QWidget* editor = platform::StartupRegistry::find(u(kind.editorInstance));
  const QLabel* file = editor ? editor->findChild<QLabel*>(QStringLiteral("lblFile")) : nullptr;
  return file ? common::trimmed(file->text()) : QString();
}

// The line is built from separators and columns in this order, and only the leading prefix differs
// by kind. For an invoice it begins "Fatt. n. ", then number and date joined by " del ", then the
// client, tax code and references each behind their own separator, and ends with the whole total
// after "  Tot. € ".
families::LineFormat documentListLine(const DocumentKind& kind) {
  return {
      separator(u(wordsOf(kind).linePrefix)),
      column({QStringLiteral("NumFatt"), QStringLiteral("Data")}, QStringLiteral(" del "), 25),
      separator(QStringLiteral("  ")),
      column(QStringLiteral("Cliente"), 35),
      separator(QStringLiteral("  C.F. ")),
      column(QStringLiteral("CodFiscCliente"), 16),
      separator(QStringLiteral("  Rif. ")),
      column(QStringLiteral("Riferimenti"), 35),
      separator(QStringLiteral("  Tot. € ")),
      whole(QStringLiteral("TotFattura")),
  };
}

// The first call of either kind initialises both statics in turn; later calls return the same
// objects, so every window of a kind shares one table.
const families::SearchWindowTable& documentSearchTable(const DocumentKind& kind) {
  static const families::SearchWindowTable invoices = searchTable(invoiceKind());
  static const families::SearchWindowTable quotes = searchTable(quoteKind());
  return isInvoice(kind) ? invoices : quotes;
}

const families::FilterListTable& vatListTable(const DocumentKind& kind) {
  static const families::FilterListTable invoices = vatTable(invoiceKind());
  static const families::FilterListTable quotes = vatTable(quoteKind());
  return isInvoice(kind) ? invoices : quotes;
}

families::ExportTable documentExportTable(const DocumentKind& kind) {
  const ListWords& words = wordsOf(kind);
  families::ExportTable table;
  table.caption = u(words.exportCaption);
  table.fileName = u(words.fileName);
  table.sheetName = u(words.sheetName);
  // archiveColumns converts the fixed 25-entry array; the kind's words change only the number and
  // grand-total headers and the file, sheet and help texts.
  table.columns = families::archiveColumns(exportColumns(words));
  // The year open in the editor when the window is shown.
  table.archivePath = [&kind](QWidget*) { return editorArchivePath(kind); };
  table.layout = &documentLayout();
  table.helpTitle = u(words.helpTitle);
  table.helpParagraphs = families::exportHelp(u(words.helpFirstParagraph));
  return table;
}

families::RecordTarget quoteImportTarget() {
  // The invoice keeps its identity: its number, date and mark stay, and so does its position,
  // so that its next save goes where it would have gone without the import.
  static const QStringList kept = {QStringLiteral("NumFatt"), QStringLiteral("Data"), QStringLiteral("Saldata")};
  // Starts from the invoice editor's instance with the other two members empty; only controls is
  // filled below.
  families::RecordTarget target{u(invoiceKind().editorInstance), {}, {}};
  // Each binding pairs one control with one field; bindings of the kept fields are left out, so
  // the import writes nothing to those controls.
  for (const families::FieldBinding& b : documentBindings().entries())
    if (!kept.contains(b.field)) target.controls.append({b.control, {b.field}});
  return target;
}

const families::SearchWindowTable& quoteImportTable() {
  // Built once by an immediately invoked lambda: it copies the quote search table, then sets a
  // fixed caption, empties the archive path, tags results for the invoice editor through
  // quoteImportTarget, switches to sorted order and adds a year page ending in the quote file
  // extension.
  static const families::SearchWindowTable table = [] {
    families::SearchWindowTable t = searchTable(quoteKind());
    t.caption = QStringLiteral(" Importa dati da preventivo");
    t.archivePath = {};
    t.tags = {{u(invoiceKind().tag), quoteImportTarget()}};
    t.order = families::ListOrder::Sorted;
    t.yearPage = families::YearPage{
        QStringLiteral("Importa dati da archivio annuale preventivi."),
        QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo."),
        QStringLiteral("Indicare l'anno solare e premere Apri."),
        QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo."),
        u(quoteKind().extension),
    };
    return t;
  }();
  return table;
}

}  // namespace documents

// Each window class hands its base the shared table of its kind; TfrmSospesi and TfrmSospese are
// the quote and invoice VAT lists.
TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner)
    : SearchWindow(documents::documentSearchTable(documents::quoteKind()), owner) {}

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner)
    : SearchWindow(documents::documentSearchTable(documents::invoiceKind()), owner) {}

TfrmSospesi::TfrmSospesi(QWidget* owner) : FilterListWindow(documents::vatListTable(documents::quoteKind()), owner) {}

TfrmSospese::TfrmSospese(QWidget* owner) : FilterListWindow(documents::vatListTable(documents::invoiceKind()), owner) {}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner)
    : ExportWindow(documents::documentExportTable(documents::quoteKind()), owner) {}

TfrmExpFatture::TfrmExpFatture(QWidget* owner)
    : ExportWindow(documents::documentExportTable(documents::invoiceKind()), owner) {}

// A SearchWindow over the quote archive whose chosen record fills the invoice editor rather than
// the quote editor.
TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : SearchWindow(documents::quoteImportTable(), owner) {}
