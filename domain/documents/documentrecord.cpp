#include "documents/documentrecord.h"

#include <iterator>

namespace documents {

namespace {

using common::FieldSpec;

void add(std::vector<FieldSpec>& specs, std::vector<FieldSpec> more) {
  specs.insert(specs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::vector<FieldSpec> documentFields() {
  std::vector<FieldSpec> specs = {
      {QStringLiteral("NumFatt"), 30},        {QStringLiteral("Data"), 20},
      {QStringLiteral("Ditta"), 50},          {QStringLiteral("ViaDitta"), 50},
      {QStringLiteral("CapDitta"), 12},       {QStringLiteral("CittaDitta"), 50},
      {QStringLiteral("ProvDitta"), 2},       {QStringLiteral("IvaDitta"), 30},
      {QStringLiteral("CodFiscDitta"), 30},   {QStringLiteral("Libero01"), 50},
      {QStringLiteral("Libero02"), 50},       {QStringLiteral("Cliente"), 50},
      {QStringLiteral("ViaCliente"), 50},     {QStringLiteral("CapCliente"), 12},
      {QStringLiteral("CittaCliente"), 50},   {QStringLiteral("ProvCliente"), 2},
      {QStringLiteral("IvaCliente"), 30},     {QStringLiteral("CodFiscCliente"), 30},
      {QStringLiteral("Riferimenti"), 50},    {QStringLiteral("Pagamento"), 50},
      {QStringLiteral("Banca"), 50},          {QStringLiteral("Iban"), 50},
      {QStringLiteral("Veicolo"), 50},        {QStringLiteral("Marca"), 50},
      {QStringLiteral("Colore"), 50},         {QStringLiteral("Immatricolazione"), 50},
      {QStringLiteral("Alimentazione"), 50},  {QStringLiteral("Targa"), 50},
  };
  // The thirty article lines, column by column.
  add(specs, common::rows(QStringLiteral("Quant"), 1, kDocumentLines, 6));
  add(specs, common::rows(QStringLiteral("Codice"), 1, kDocumentLines, 20));
  add(specs, common::rows(QStringLiteral("Desc"), 1, kDocumentLines, 55));
  add(specs, common::rows(QStringLiteral("Prezzo"), 1, kDocumentLines, 10));
  add(specs, common::rows(QStringLiteral("PercSconto"), 1, kDocumentLines, 6));
  add(specs, common::rows(QStringLiteral("Importo"), 1, kDocumentLines, 10));
  add(specs, common::rows(QStringLiteral("Es"), 1, kDocumentLines, common::kYesNoCapacity));
  // Totals, the note (last text of the record) and the document's mark.
  add(specs, {{QStringLiteral("TotImponibile"), 10}, {QStringLiteral("PercIva"), 10},
              {QStringLiteral("TotImposta"), 10},    {QStringLiteral("TotIva"), 10},
              {QStringLiteral("TotEsente"), 10},     {QStringLiteral("TotFattura"), 10},
              {QStringLiteral("Note"), 250},         {QStringLiteral("Saldata"), common::kYesNoCapacity}});
  return specs;
}

// A label named with "txt": the amount and total labels keep the prefix of edits, as the
// windows that read them by name expect.
families::FieldBinding txtLabel(const QString& field) {
  families::FieldBinding b = families::label(field);
  b.control = QStringLiteral("txt") + field;
  return b;
}

// A hidden label named with "mem".
families::FieldBinding memLabel(const QString& field) {
  families::FieldBinding b = families::label(field);
  b.control = QStringLiteral("mem") + field;
  return b;
}

}  // namespace

const common::RecordLayout& documentLayout() {
  static const common::RecordLayout layout(documentFields());
  return layout;
}

const families::FieldBindings& documentBindings() {
  using namespace families;
  static const FieldBindings bindings(
      documentLayout(),
      joined({
          {edit("NumFatt"), edit("Data"), edit("Ditta"), edit("ViaDitta"), edit("CapDitta"), edit("CittaDitta"),
           combo("ProvDitta"), edit("IvaDitta"), edit("CodFiscDitta"), edit("Libero01"), edit("Libero02"),
           edit("Cliente"), edit("ViaCliente"), edit("CapCliente"), edit("CittaCliente"), combo("ProvCliente"),
           edit("IvaCliente"), edit("CodFiscCliente"), edit("Riferimenti"), edit("Pagamento"), edit("Banca"),
           edit("Iban"), memLabel("Veicolo"), memLabel("Marca"), memLabel("Colore"), memLabel("Immatricolazione"),
           memLabel("Alimentazione"), memLabel("Targa")},
          rowsOf(edit("Quant"), 1, kDocumentLines),
          rowsOf(edit("Codice"), 1, kDocumentLines),
          rowsOf(edit("Desc"), 1, kDocumentLines),
          rowsOf(edit("Prezzo"), 1, kDocumentLines),
          rowsOf(edit("PercSconto"), 1, kDocumentLines),
          rowsOf(txtLabel("Importo"), 1, kDocumentLines),
          rowsOf(check("Es"), 1, kDocumentLines),
          {txtLabel("TotImponibile"), edit("PercIva"), txtLabel("TotImposta"), txtLabel("TotIva"), txtLabel("TotEsente"),
           txtLabel("TotFattura"), edit("Note"), check("Saldata")},
      }));
  return bindings;
}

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

QString DocumentKind::hintOf(const QString& control) const {
  for (const KindHint& h : hints)
    if (control == QLatin1String(h.control)) return QString::fromUtf8(h.hint);
  return QString();
}

const DocumentKind& quoteKind() {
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
