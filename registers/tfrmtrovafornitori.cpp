/*
 * Defines the supplier line format, the supplier search's table and the function that opens the
 * search. supplierLine is public so another list can reuse the first three columns with a
 * different last field. The search itself ends the line with Note. The table is built once in a
 * function-local static and shared by every TfrmTrovaFornitori. Its second tag does not load a
 * whole card: it fills two named fields of frmServizi from the chosen supplier.
 */
#include "registers/tfrmtrovafornitori.h"

#include <QLabel>

#include "platform/modal.h"
#include "domain/registers/registerrecords.h"

namespace registers {

// Ditta and Titolare get a column of 30 each, separated by two spaces. Recapito gets 20, after the
// label "Tel.". lastField is appended whole, without a column width, after two more spaces.
families::LineFormat supplierLine(const QString& lastField) {
  return {
      families::column(QStringLiteral("Ditta"), 30),
      families::separator(QStringLiteral("  ")),
      families::column(QStringLiteral("Titolare"), 30),
      families::separator(QStringLiteral("  Tel. ")),
      families::column(QStringLiteral("Recapito"), 20),
      families::separator(QStringLiteral("  ")),
      families::whole(lastField),
  };
}

const families::SearchWindowTable& supplierSearchTable() {
  // The table is built on the first call and reused afterwards. Unlike the drug and price-list
  // tables, this initializer stops after the tags. The criterion labelled "Città:" searches
  // ComuneRes, and the one labelled "Via / Piazza e numero civico:" searches IndirizzoRes.
  static const families::SearchWindowTable table{
      QStringLiteral(" Trova fornitori in archivio"),
      supplierArchivePath,
      &supplierLayout(),
      families::searchCriteria({
          {"txtDitta", "Denominazione Ditta:", "Ditta", "effDitta"},
          {"txtTitolare", "Titolare o responsabile:", "Titolare", "effTitolare"},
          {"txtPartitaIva", "Partita IVA:", "PartitaIva", "effPartitaIva"},
          {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"},
          {"txtIndirizzoRes", "Via / Piazza e numero civico:", "IndirizzoRes", "effIndirizzoRes"},
          {"txtComuneRes", "Città:", "ComuneRes", "effComuneRes"},
          {"txtArticoli", "Articoli forniti:", "Articoli", "effArticoli"},
          {"txtOfferte", "Offerte e sconti:", "Offerte", "effOfferte"},
          {"txtQuestioni", "Questioni in sospeso:", "Questioni", "effQuestioni"},
          {"txtNote", "Note:", "Note", "effNote"},
      }),
      supplierLine(QStringLiteral("Note")),
      QStringLiteral("riepilogo"),
      1600,
      QStringLiteral("Riepilogo fornitori"),
      {
          // The whole card into the supplier window, with its position.
          {QStringLiteral("fornitori"), families::registerWindowTarget(QStringLiteral("frmFornitori"))},
          // The supplier of the article on screen in the price list; nothing else there changes.
          {QStringLiteral("servizi"),
           {QStringLiteral("frmServizi"),
            {{QStringLiteral("txtFornitore"), {QStringLiteral("Ditta")}},
             {QStringLiteral("txtOrdine"), {QStringLiteral("Ordine")}}},
            {}}},
      },
  };
  // Every supplier search shares this one static table through the returned reference.
  return table;
}

// The caller's tag goes into lblMemory, so the same window serves both the supplier register and
// the price-list article.
void openSupplierSearch(QWidget* owner, const QString& tag) {
  platform::runTransient<TfrmTrovaFornitori>(owner,
                                             [&tag](TfrmTrovaFornitori& search) { search.lblMemory->setText(tag); });
}

}  // namespace registers

// The constructor passes the shared static table to SearchWindow. Nothing else is set up here.
TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner) : SearchWindow(registers::supplierSearchTable(), owner) {}
