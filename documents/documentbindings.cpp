/*
 * Builds, on the first call, the table that binds the document editor's controls to the record
 * fields laid out by documentLayout(). Header edits and combos come first, then six "mem" labels.
 * After them come the per-line edits, "txt" amount labels and checks, each repeated for rows 1 to
 * kDocumentLines, and last the totals and the paid mark. joined concatenates these groups in the
 * order written.
 */
#include "documents/documentbindings.h"

namespace documents {

namespace {

// A label named with "txt": the amount and total labels keep the prefix of edits, as the
// windows that read them by name expect.
families::FieldBinding txtLabel(const QString& field) {
  // Keeps the field and kind that families::label gives and replaces only the control name.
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

const families::FieldBindings& documentBindings() {
  using namespace families;
  // A function-local static, so the table is built once, on the first call, and shared by every
  // caller afterwards.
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

}  // namespace documents
