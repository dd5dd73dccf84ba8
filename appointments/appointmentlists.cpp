#include "appointments/appointmentlists.h"

#include <QLabel>

#include "domain/appointments/appointmentrecord.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "families/recordbrowser.h"
#include "platform/registry.h"

namespace appointments {

namespace {

using families::column;
using families::separator;
using families::whole;

QString bookInstance() { return QString::fromLatin1(kAppointmentBookInstance); }

// A fixed-condition list of the book: the year's archive, one mark compared with `value`, the
// common line sorted, and the whole appointment into the book's card with its position.
families::FilterListTable conditionList(const char* caption, const char* mark, const QString& value,
                                        const char* printTitle) {
  return families::FilterListTable{
      QString::fromUtf8(caption),
      bookArchivePath,
      &appointmentLayout(),
      families::flagIs(appointmentLayout(), QString::fromLatin1(mark), value),
      appointmentLine(),
      1600,
      QString::fromUtf8(printTitle),
      families::registerWindowTarget(bookInstance()),
      families::ListOrder::Sorted,
  };
}

}  // namespace

QString bookArchivePath() {
  QWidget* book = platform::StartupRegistry::find(bookInstance());
  if (!book) return {};
  auto* file = book->findChild<QLabel*>(QStringLiteral("lblFile"));
  // A register window may build its labels only when first asked for a control.
  if (!file)
    if (auto* form = qobject_cast<families::RecordBrowserForm*>(book))
      file = qobject_cast<QLabel*>(form->control(QStringLiteral("lblFile")));
  return file ? common::trimmed(file->text()) : QString();
}

families::LineFormat appointmentLine() {
  return {
      column(QStringLiteral("Conducente"), 30),   separator(QStringLiteral("  Data: ")),
      column(QStringLiteral("Data"), 10),         separator(QStringLiteral("  Ora: ")),
      column(QStringLiteral("Ora"), 5),           separator(QStringLiteral("  ")),
      column(QStringLiteral("Manutenzione"), 30), separator(QStringLiteral("  Tel. ")),
      column(QStringLiteral("Recapito"), 14),     separator(QStringLiteral("  Note: ")),
      whole(QStringLiteral("Note")),
  };
}

const families::FilterListTable& toPerformListTable() {
  static const families::FilterListTable table =
      conditionList(" Riepilogo prestazioni da effettuare", "Effettuata", common::noText(),
                    "Riepilogo prestazioni da effettuare");
  return table;
}

const families::FilterListTable& performedListTable() {
  static const families::FilterListTable table = conditionList(
      " Riepilogo prestazioni effettuate", "Effettuata", common::yesText(), "Riepilogo prestazioni effettuate");
  return table;
}

const families::FilterListTable& toConfirmListTable() {
  static const families::FilterListTable table =
      conditionList(" Riepilogo appuntamenti da confermare", "DaConfermare", common::yesText(),
                    "Riepilogo appuntamenti da confermare");
  return table;
}

const families::SearchWindowTable& appointmentSearchTable() {
  static const families::SearchWindowTable table{
      QStringLiteral(" Trova appuntamenti in archivio"),
      bookArchivePath,
      &appointmentLayout(),
      // The edits keep the names the book's card gave its fields once; the field each one is
      // matched against is the third column, not the edit's namesake (the mobile telephone is
      // in Colore, the doctor in Contatto, the service type in Manutenzione, the products in
      // Officina).
      families::searchCriteria({
          {"txtData", "Data appuntamento (gg/mm/aaaa):", "Data", "effData"},
          {"txtOra", "Ora appuntamento (hh:mm):", "Ora", "effOra"},
          {"txtConducente", "Paziente:", "Conducente", "effConducente"},
          {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"},
          {"txtManutenzione", "Tel. cellulare:", "Colore", "effManutenzione"},
          {"txtTarga", "Medico esecutore:", "Contatto", "effTarga"},
          {"txtMarca", "Tipologia prestazione:", "Manutenzione", "effMarca"},
          {"txtModello", "Prodotti utilizzati:", "Officina", "effModello"},
          {"txtDettagli", "Dettagli intervento:", "Dettagli", "effDettagli"},
          {"txtNote", "Note:", "Note", "effNote"},
      }),
      appointmentLine(),
      QStringLiteral("elenco"),
      1600,
      QStringLiteral("Riepilogo appuntamenti"),
      {
          // The whole appointment into the book's card, as its browsing loads one.
          {QString::fromLatin1(kAppointmentSearchTag), families::registerWindowTarget(bookInstance())},
      },
      families::ListOrder::Sorted,
  };
  return table;
}

}  // namespace appointments

TfrmConfermati::TfrmConfermati(QWidget* owner) : FilterListWindow(appointments::toPerformListTable(), owner) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : FilterListWindow(appointments::performedListTable(), owner) {}

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : FilterListWindow(appointments::toConfirmListTable(), owner) {}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner)
    : SearchWindow(appointments::appointmentSearchTable(), owner) {}
