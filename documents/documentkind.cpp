/*
 * Defines the two document kinds, quotes and pro-forma invoices, as function-local statics. Each
 * carries its naming, file extension, numbering section, caption texts and status-hint table, and
 * DocumentEditor reads all of these through a reference. Because the statics live for the whole
 * program, an editor may keep a pointer to its kind. hintOf looks up a control's hint in the
 * kind's own table.
 */
#include "documents/documentkind.h"

namespace documents {

namespace {

// The status hints that name the kind of document.
const KindHint kQuoteHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
    {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
    {"cmdTrova", "Trova un preventivo in archivio."},
    {"cmdSospese", "Visualizza il riepilogo dei preventivi emessi per prestazioni soggette a IVA."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
    {"cmdStampa", "Stampa il preventivo corrente."},
    {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
    {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
    {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
    {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
    {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
    {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
    {"impCliente", "Importa i dati dall'archivio anagrafico dei Pazienti."},
};

// Only the invoice table has cmdImporta and the three summary hints, matching the buttons that
// invoiceCommands adds to the toolbar.
const KindHint kInvoiceHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
    {"cmdSalva", "Salva o aggiorna la fattura proforma corrente."},
    {"cmdTrova", "Trova una fattura proforma in archivio."},
    {"cmdSospese", "Visualizza il riepilogo delle fatture proforma emesse per prestazioni soggette a IVA."},
    {"cmdImporta", "Importa dati da preventivo."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa della fattura proforma corrente."},
    {"cmdStampa", "Stampa la fattura proforma corrente."},
    {"cmdPDF", "Esporta la fattura proforma corrente in formato PDF."},
    {"cmdPrimo", "Visualizza la prima fattura proforma in archivio."},
    {"cmdIndietro", "Visualizza la fattura proforma precedente in archivio."},
    {"cmdAvanti", "Visualizza la fattura proforma successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima fattura proforma in archivio."},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle fatture proforma."},
    {"cmdEsporta", "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
    {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture proforma emesse."},
    {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
    {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture proforma emesse."},
    {"impCliente", "Importa i dati del Paziente dall'archivio anagrafico."},
};

}  // namespace

// Linear scan comparing as Latin-1, with the first match winning. Returns a null QString when the
// kind has no hint for the control, and converts a found hint from UTF-8.
QString DocumentKind::hintOf(const QString& control) const {
  for (const KindHint& h : hints)
    if (control == QLatin1String(h.control)) return QString::fromUtf8(h.hint);
  return QString();
}

// Initialised on the first call; later calls return the same object, so pointers to it stay valid.
const DocumentKind& quoteKind() {
  // invoiceCommands false keeps the import and summary buttons off the quote's toolbar and selects
  // the wide numbering picture.
  static const DocumentKind kind = {
      .editorInstance = "frmPreventivi",
      .yearMenuInstance = "frmMenuPreventivi",
      .extension = ".pre",
      .numberingSection = "Numerazione Preventivi",
      .tag = "preventivi",
      .articleTagPrefix = "pre_art_",
      .captionPrefix = " Velkaro 3.0 - Archivio preventivi anno ",
      .numberCaption = "Preventivo n.",
      .totalCaption = "TOTALE PREVENTIVO:",
      .documentWords = "del preventivo",
      .customerWord = "Cliente",
      .invoiceCommands = false,
      .designedCaption = " Velkaro 3.0 - Archivio Preventivi",
      .numberingCaption = "Impostazione inizio numerazione preventivi",
      .hints = kQuoteHints,
  };
  return kind;
}

// Like quoteKind, built once on the first call and the same object at every call.
const DocumentKind& invoiceKind() {
  static const DocumentKind kind = {
      .editorInstance = "frmFatture",
      .yearMenuInstance = "frmMenuFatture",
      .extension = ".fat",
      .numberingSection = "Numerazione Fatture",
      .tag = "fatture",
      .articleTagPrefix = "fat_art_",
      .captionPrefix = " Velkaro 3.0 - Archivio fatture proforma anno ",
      .numberCaption = "Proforma n.",
      .totalCaption = "TOTALE PROFORMA:",
      .documentWords = "della fattura proforma",
      .customerWord = "cliente",
      .invoiceCommands = true,
      .designedCaption = " Velkaro 3.0 - Archivio Fatture Proforma",
      .numberingCaption = "Impostazione inizio numerazione fatture",
      .hints = kInvoiceHints,
  };
  return kind;
}

}  // namespace documents
