/*
 * Builds the one layout of quotes and pro-forma invoices once, on first use: 28 head fields, then
 * the thirty article lines as seven columns, then the totals, the note and the paid mark.
 */
#include "domain/documents/documentrecord.h"

#include <iterator>

namespace documents {

namespace {

using common::FieldSpec;

// Takes the new fields by value, so a temporary list can be passed in and its elements moved onto
// the end.
void add(std::vector<FieldSpec>& specs, std::vector<FieldSpec> more) {
  specs.insert(specs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The count is 28 + 7 columns × 30 lines + 8 = 246, which is kDocumentFieldCount. Unlike the
// clinical records, this layout has no attachment fields.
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
  // Because the lines are stored column by column, every Quant field comes before the first Codice
  // field, and so on, so one line's values lie apart in the record. The order of these calls is
  // the order of the record.
  add(specs, common::rows(QStringLiteral("Codice"), 1, kDocumentLines, 20));
  add(specs, common::rows(QStringLiteral("Desc"), 1, kDocumentLines, 55));
  add(specs, common::rows(QStringLiteral("Prezzo"), 1, kDocumentLines, 10));
  add(specs, common::rows(QStringLiteral("PercSconto"), 1, kDocumentLines, 6));
  add(specs, common::rows(QStringLiteral("Importo"), 1, kDocumentLines, 10));
  // The Es column holds one mark per line, 30 in all; with Saldata they make the record's 31
  // marks.
  add(specs, common::rows(QStringLiteral("Es"), 1, kDocumentLines, common::kYesNoCapacity));
  // Totals, the note (last text of the record) and the document's mark.
  add(specs, {{QStringLiteral("TotImponibile"), 10}, {QStringLiteral("PercIva"), 10},
              {QStringLiteral("TotImposta"), 10},    {QStringLiteral("TotIva"), 10},
              {QStringLiteral("TotEsente"), 10},     {QStringLiteral("TotFattura"), 10},
              {QStringLiteral("Note"), 250},         {QStringLiteral("Saldata"), common::kYesNoCapacity}});
  return specs;
}

}  // namespace

const common::RecordLayout& documentLayout() {
  static const common::RecordLayout layout(documentFields());
  return layout;
}

}  // namespace documents
