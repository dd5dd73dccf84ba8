#include "registers/tfrmtrovaservizi.h"

#include <QLabel>

#include "platform/modal.h"
#include "domain/registers/registerrecords.h"

namespace registers {

namespace {

using families::TargetControl;

// The three edits of an article line that the picker fills, each with the stored text of
// its field: the article code, the description and the price as the price list keeps them.
const QList<TargetControl>& articleLine() {
  static const QList<TargetControl> controls{
      {QStringLiteral("txtCodice"), {QStringLiteral("Supplementi")}},
      {QStringLiteral("txtDesc"), {QStringLiteral("Descrizione")}},
      {QStringLiteral("txtPrezzo"), {QStringLiteral("Prezzo")}},
  };
  return controls;
}

QList<families::CallerTag> tags() {
  QList<families::CallerTag> out{
      {QStringLiteral("servizi"), families::registerWindowTarget(QStringLiteral("frmServizi"))}};
  out << families::lineTags(QStringLiteral("pre_art_"), kArticleLines, QStringLiteral("frmPreventivi"), articleLine());
  out << families::lineTags(QStringLiteral("fat_art_"), kArticleLines, QStringLiteral("frmFatture"), articleLine());
  return out;
}

}  // namespace

const families::SearchWindowTable& priceListSearchTable() {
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
  };
  return table;
}

void openPriceListSearch(QWidget* owner, const QString& tag) {
  platform::runTransient<TfrmTrovaServizi>(owner, [&tag](TfrmTrovaServizi& search) { search.lblMemory->setText(tag); });
}

}  // namespace registers

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner) : SearchWindow(registers::priceListSearchTable(), owner) {}
