/*
 * Builds the drug search's table once and opens the search as a transient modal window.
 * drugSearchTable keeps its table in a function-local static, so every TfrmTrovaFarmaci shares one
 * table, built on the first call. tags() is called only while that table is built. The constructor
 * hands this table to the SearchWindow base. openDrugSearch passes the caller's tag to the new
 * window through its lblMemory label.
 */
#include "registers/tfrmtrovafarmaci.h"

#include <QLabel>

#include "platform/modal.h"
#include "domain/registers/registerrecords.h"

namespace registers {

namespace {

// Builds the single tag entry, "farmaci", paired with the register-window target built for
// frmFarmaci.
QList<families::CallerTag> tags() {
  // The picker's own tag; the callers of other areas enter theirs under kDrugPicker.
  return {{QStringLiteral("farmaci"), families::registerWindowTarget(QStringLiteral("frmFarmaci"))}};
}

}  // namespace

const families::SearchWindowTable& drugSearchTable() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference stays valid for every window that holds it. Each criterion gives the
  // edit's name, its label, the archive field it searches and a fourth name. The line gives
  // Farmaco a column of 35 and Forma a column of 30. NotaAifa, Atc and CodMin get 10 each. Each
  // column follows its label separator, and Prezzo comes last, written whole after the euro sign.
  static const families::SearchWindowTable table{
      QStringLiteral(" Trova farmaci in archivio"),
      drugArchivePath,
      &drugLayout(),
      families::searchCriteria({
          {"txtFarmaco", "Nome farmaco:", "Farmaco", "effCampo01"},
          {"txtProduttore", "Produttore:", "Produttore", "effCampo02"},
          {"txtPrincipio", "Principio attivo:", "Principio", "effCampo09"},
          {"txtComposizione", "Composizione:", "Composizione", "effCampo10"},
          {"txtCategoria", "Categoria:", "Categoria", "effCampo05"},
          {"txtCodMin", "Codice Minsan:", "CodMin", "effCampo06"},
          {"txtNotaAifa", "Nota AIFA:", "NotaAifa", "effCampo07"},
          {"txtAtc", "ATC:", "Atc", "effCampo08"},
          {"txtForma", "Forma farmaceutica:", "Forma", "effCampo03"},
          {"txtAnnotazioni", "Annotazioni:", "Annotazioni", "effCampo04"},
      }),
      {
          families::column(QStringLiteral("Farmaco"), 35),
          families::separator(QStringLiteral("  Forma: ")),
          families::column(QStringLiteral("Forma"), 30),
          families::separator(QStringLiteral("  AIFA: ")),
          families::column(QStringLiteral("NotaAifa"), 10),
          families::separator(QStringLiteral("  ATC: ")),
          families::column(QStringLiteral("Atc"), 10),
          families::separator(QStringLiteral("  Minsan: ")),
          families::column(QStringLiteral("CodMin"), 10),
          families::separator(QStringLiteral("  Prezzo: \u20AC ")),
          families::whole(QStringLiteral("Prezzo")),
      },
      QStringLiteral("riepilogo"),
      1600,
      QStringLiteral("Riepilogo farmaci"),
      tags(),
      families::ListOrder::Archive,
      std::nullopt,
      QString::fromLatin1(families::kDrugPicker),
  };
  // A reference to the static is returned, not a copy, so all searches read the same table.
  return table;
}

void openDrugSearch(QWidget* owner, const QString& tag) {
  // The setup callback writes the caller's tag into the window's lblMemory.
  platform::runTransient<TfrmTrovaFarmaci>(owner, [&tag](TfrmTrovaFarmaci& search) { search.lblMemory->setText(tag); });
}

}  // namespace registers

// Every drug search passes the same static table to SearchWindow, and that table outlives any
// window built on it.
TfrmTrovaFarmaci::TfrmTrovaFarmaci(QWidget* owner) : SearchWindow(registers::drugSearchTable(), owner) {}
