/*
 * Builds the price-list search's table once and opens the search as a transient modal window. The
 * table lives in a function-local static shared by every TfrmTrovaServizi. Its tag list holds only
 * the price-list window's own tag, and it ends with the picker name. openPriceListSearch writes
 * the caller's tag into lblMemory of the new window.
 */
#include "registers/tfrmtrovaservizi.h"

#include <QLabel>

#include "platform/modal.h"
#include "domain/registers/registerrecords.h"

namespace registers {

namespace {

// The picker's own tag; the callers of other areas enter theirs under kPriceListPicker.
QList<families::CallerTag> tags() {
  // Builds one entry: "servizi" paired with the register-window target of frmServizi.
  return {{QStringLiteral("servizi"), families::registerWindowTarget(QStringLiteral("frmServizi"))}};
}

}  // namespace

const families::SearchWindowTable& priceListSearchTable() {
  // The table is built on the first call and kept for the program's life. The criterion labelled
  // "Codice articolo:" searches the Supplementi field, so the label and the field name differ on
  // purpose here. In the line, Descrizione gets a column of 35 and Tipologia 25. Prezzo gets 10
  // after the euro sign, and Giacenza gets 12. Note is appended whole at the end.
  static const families::SearchWindowTable table{
      QStringLiteral(" Trova prodotto o servizio in tariffario"),
      priceListArchivePath,
      &priceListLayout(),
      families::searchCriteria({
          {"txtDescrizione", "Descrizione prodotto o servizio:", "Descrizione", "effDescrizione"},
          {"txtTipologia", "Tipologia:", "Tipologia", "effTipologia"},
          {"txtTempi", "Tempi e orari di erogazione:", "Tempi", "effTempi"},
          {"txtSupplementi", "Codice articolo:", "Supplementi", "effSupplementi"},
          {"txtPersonale", "Personale addetto:", "Personale", "effPersonale"},
          {"txtNote", "Note:", "Note", "effNote"},
          {"txtMarca", "Marca e modello:", "Marca", "effMarca"},
          {"txtCollocazione", "Collocazione in magazzino:", "Collocazione", "effCollocazione"},
          {"txtFornitore", "Fornitore:", "Fornitore", "effFornitore"},
          {"txtOrdine", "Modalità di ordine merce:", "Ordine", "effOrdine"},
      }),
      {
          families::column(QStringLiteral("Descrizione"), 35),
          families::separator(QStringLiteral("  Tipo: ")),
          families::column(QStringLiteral("Tipologia"), 25),
          families::separator(QStringLiteral("  Importo: \u20AC ")),
          families::column(QStringLiteral("Prezzo"), 10),
          families::separator(QStringLiteral("  Giacenza: ")),
          families::column(QStringLiteral("Giacenza"), 12),
          families::separator(QStringLiteral("  Note: ")),
          families::whole(QStringLiteral("Note")),
      },
      QStringLiteral("riepilogo"),
      1400,
      QStringLiteral("Riepilogo prodotti e servizi in tariffario"),
      tags(),
      families::ListOrder::Archive,
      std::nullopt,
      QString::fromLatin1(families::kPriceListPicker),
  };
  // Every price-list search shares this one table through the returned reference.
  return table;
}

void openPriceListSearch(QWidget* owner, const QString& tag) {
  // The callback writes the caller's tag into lblMemory of the search it opens.
  platform::runTransient<TfrmTrovaServizi>(owner, [&tag](TfrmTrovaServizi& search) { search.lblMemory->setText(tag); });
}

}  // namespace registers

// The constructor passes the shared static table to SearchWindow.
TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner) : SearchWindow(registers::priceListSearchTable(), owner) {}
