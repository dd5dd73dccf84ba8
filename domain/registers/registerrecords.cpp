/*
 * Defines the record layouts of the supplier, price-list and drug archives and the paths of their
 * files. Each field list is written out in record order and ends with the shared attachment
 * fields. Each layout is built once into a function-local static and handed out by reference, so
 * every caller reads the same object.
 */
#include "domain/registers/registerrecords.h"

#include <iterator>
#include <vector>

#include "common/programfolder.h"

namespace registers {
namespace {

using common::FieldSpec;
using common::rows;

// The three file names, then the three descriptions, 250 characters each.
std::vector<FieldSpec> withAttachments(std::vector<FieldSpec> specs) {
  // Takes the list by value and appends the attachment specs behind it, so the attachments come
  // last in each of these three records.
  std::vector<FieldSpec> more = common::attachmentFields();
  specs.insert(specs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return specs;
}

// Supplier record: the yes/no mark Ricontatta takes the shared yes/no capacity, so a filtered list
// can test it with flagIs.
std::vector<FieldSpec> supplierFields() {
  return withAttachments({
      {QStringLiteral("Ditta"), 50},         {QStringLiteral("Titolare"), 120},
      {QStringLiteral("Recapito"), 50},      {QStringLiteral("IndirizzoRes"), 50},
      {QStringLiteral("ProvRes"), 2},        {QStringLiteral("ComuneRes"), 50},
      {QStringLiteral("CapRes"), 5},         {QStringLiteral("Pagamento"), 250},
      {QStringLiteral("TelCasa"), 30},       {QStringLiteral("TelUff"), 30},
      {QStringLiteral("TelCel"), 30},        {QStringLiteral("Fax"), 30},
      {QStringLiteral("Email"), 50},         {QStringLiteral("CodFisc"), 16},
      {QStringLiteral("Carta"), 30},         {QStringLiteral("ScadeCarta"), 30},
      {QStringLiteral("PartitaIva"), 11},    {QStringLiteral("Iban"), 27},
      {QStringLiteral("Articoli"), 250},     {QStringLiteral("Offerte"), 250},
      {QStringLiteral("Ordine"), 250},       {QStringLiteral("Questioni"), 250},
      {QStringLiteral("Note"), 250},         {QStringLiteral("Ricontatta"), common::kYesNoCapacity},
  });
}

// Price-list record, kept in the Magazzino.pro archive below; its order must match the files
// already written, since the position of each field follows from it.
std::vector<FieldSpec> priceListFields() {
  return withAttachments({
      {QStringLiteral("Descrizione"), 55},   {QStringLiteral("Prezzo"), 10},
      {QStringLiteral("Tipologia"), 50},     {QStringLiteral("Tempi"), 250},
      {QStringLiteral("Supplementi"), 20},   {QStringLiteral("Personale"), 250},
      {QStringLiteral("Note"), 250},         {QStringLiteral("Marca"), 50},
      {QStringLiteral("Collocazione"), 120}, {QStringLiteral("Giacenza"), 15},
      {QStringLiteral("Sottoscorta"), 15},   {QStringLiteral("Costo"), 15},
      {QStringLiteral("Valore"), 15},        {QStringLiteral("Fornitore"), 250},
      {QStringLiteral("Ordine"), 250},
  });
}

// Drug record; DaOrdinare is its yes/no mark and, like the supplier's, closes the list just before
// the attachments.
std::vector<FieldSpec> drugFields() {
  return withAttachments({
      {QStringLiteral("Farmaco"), 50},           {QStringLiteral("Produttore"), 50},
      {QStringLiteral("Principio"), 120},        {QStringLiteral("Composizione"), 250},
      {QStringLiteral("Categoria"), 50},         {QStringLiteral("TipoRic"), 50},
      {QStringLiteral("CodMin"), 30},            {QStringLiteral("Classe"), 30},
      {QStringLiteral("NotaAifa"), 50},          {QStringLiteral("Atc"), 20},
      {QStringLiteral("Forma"), 50},             {QStringLiteral("Regime"), 50},
      {QStringLiteral("Durata"), 50},            {QStringLiteral("Periodo"), 50},
      {QStringLiteral("DosaggioBam"), 50},       {QStringLiteral("DosaggioAdu"), 50},
      {QStringLiteral("DosaggioAnz"), 50},       {QStringLiteral("Conservazione"), 50},
      {QStringLiteral("Confezione"), 50},        {QStringLiteral("Prezzo"), 15},
      {QStringLiteral("Indicazioni"), 250},      {QStringLiteral("Controindicazioni"), 250},
      {QStringLiteral("Interazioni"), 250},      {QStringLiteral("Avvertenze"), 250},
      {QStringLiteral("Annotazioni"), 250},      {QStringLiteral("DaOrdinare"), common::kYesNoCapacity},
  });
}

}  // namespace

// Each accessor builds its layout on the first call only; C++ initialises the static once even
// when threads race, and the reference stays valid until the program ends.
const common::RecordLayout& supplierLayout() {
  static const common::RecordLayout layout(supplierFields());
  return layout;
}

const common::RecordLayout& priceListLayout() {
  static const common::RecordLayout layout(priceListFields());
  return layout;
}

const common::RecordLayout& drugLayout() {
  static const common::RecordLayout layout(drugFields());
  return layout;
}

// The three paths name files in the program folder; nothing here opens them.
QString supplierArchivePath() { return common::inProgramFolder(QStringLiteral("Fornitori.pro")); }
QString priceListArchivePath() { return common::inProgramFolder(QStringLiteral("Magazzino.pro")); }
QString drugArchivePath() { return common::inProgramFolder(QStringLiteral("Farmaci.pro")); }

}  // namespace registers
