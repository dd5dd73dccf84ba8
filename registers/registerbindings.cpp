/*
 * Holds the three register windows' field bindings. Each is built once from its record layout and
 * a field list, with the shared attachment bindings joined after it. A field's control is found by
 * looking through all three in turn.
 */
#include "registers/registerbindings.h"

namespace registers {

const families::FieldBindings& supplierBindings() {
  using namespace families;
  // A function-local static: it is built on the first call, with initialisation the language makes
  // thread-safe, and returned by reference afterwards, so callers may keep the reference. ProvRes
  // is the one combo and Ricontatta the one check box.
  static const FieldBindings bindings(
      supplierLayout(),
      joined({{edit("Ditta"), edit("Titolare"), edit("Recapito"), edit("IndirizzoRes"), combo("ProvRes"),
               edit("ComuneRes"), edit("CapRes"), edit("Pagamento"), edit("TelCasa"), edit("TelUff"), edit("TelCel"),
               edit("Fax"), edit("Email"), edit("CodFisc"), edit("Carta"), edit("ScadeCarta"), edit("PartitaIva"),
               edit("Iban"), edit("Articoli"), edit("Offerte"), edit("Ordine"), edit("Questioni"), edit("Note"),
               check("Ricontatta")},
              attachmentBindings()}));
  return bindings;
}

const families::FieldBindings& priceListBindings() {
  using namespace families;
  // Prezzo, Costo and Valore bind as amounts, and Giacenza and Sottoscorta as whole numbers; every
  // other field is a plain edit.
  static const FieldBindings bindings(
      priceListLayout(),
      joined({{edit("Descrizione"), amount("Prezzo"), edit("Tipologia"), edit("Tempi"), edit("Supplementi"),
               edit("Personale"), edit("Note"), edit("Marca"), edit("Collocazione"), wholeNumber("Giacenza"),
               wholeNumber("Sottoscorta"), amount("Costo"), amount("Valore"), edit("Fornitore"), edit("Ordine")},
              attachmentBindings()}));
  return bindings;
}

const families::FieldBindings& drugBindings() {
  using namespace families;
  static const FieldBindings bindings(
      drugLayout(),
      joined({{edit("Farmaco"), edit("Produttore"), edit("Principio"), edit("Composizione"), edit("Categoria"),
               edit("TipoRic"), edit("CodMin"), edit("Classe"), edit("NotaAifa"), edit("Atc"), edit("Forma"),
               edit("Regime"), edit("Durata"), edit("Periodo"), edit("DosaggioBam"), edit("DosaggioAdu"),
               edit("DosaggioAnz"), edit("Conservazione"), edit("Confezione"), amount("Prezzo"), edit("Indicazioni"),
               edit("Controindicazioni"), edit("Interazioni"), edit("Avvertenze"), edit("Annotazioni"),
               check("DaOrdinare")},
              attachmentBindings()}));
  return bindings;
}

// The first register that binds the field answers, in the order supplier, price list, drug; a
// field bound by none gives an empty string. Building the initializer list calls all three
// functions, so the first call constructs every binding.
QString controlNameOf(const QString& field) {
  // The three registers name their controls alike: a field of any of them has one control.
  for (const families::FieldBindings* b : {&supplierBindings(), &priceListBindings(), &drugBindings()})
    if (const families::FieldBinding* entry = b->of(field)) return entry->control;
  return QString();
}

}  // namespace registers
