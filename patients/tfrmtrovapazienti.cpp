/*
 * Describes the patient search as a single table passed to the general search window. The table
 * holds the archive, the ten criteria, the columns of each result line, the print title and the
 * callers' tags. TfrmTrovaPazienti only hands this table to SearchWindow. openPatientSearch opens
 * it with the caller's tag in lblMemory. The tag "pazienti" sends the chosen card to
 * loadIntoPatientWindow.
 */
#include "patients/tfrmtrovapazienti.h"

#include <QLabel>

#include "domain/patients/patientrecord.h"
#include "patients/tfrmpazienti.h"
#include "platform/modal.h"

namespace patients {

namespace {

using families::CallerTag;
using families::RecordTarget;
using families::SearchCriterion;

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// Each row gives the edit name, its caption, the archive field it searches and its highlight name.
// The rows' order is the criteria's order.
QList<SearchCriterion> criteria() {
  struct Row {
    const char* edit;
    const char* caption;
    const char* field;
    const char* highlight;
  };
  static const Row rows[] = {
      {"txtCognome", "Cognome:", "Cognome", "effCampo01"},
      {"txtNome", "Nome:", "Nome", "effCampo02"},
      {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCampo09"},
      {"txtIva", "Partita IVA:", "Iva", "effCampo10"},
      {"txtDataNasc", "Data di nascita:", "DataNasc", "effCampo05"},
      {"txtComuneNasc", "Comune di nascita:", "ComuneNasc", "effCampo06"},
      {"txtComuneRes", "Comune di residenza:", "ComuneRes", "effCampo07"},
      {"txtTessera", "Tessera sanitaria n.", "Tessera", "effCampo08"},
      {"txtOrari", "Giorni e orari preferiti per appuntamenti:", "Orari", "effCampo03"},
      {"txtNote", "Note:", "Note", "effCampo04"},
  };
  QList<SearchCriterion> out;
  for (const Row& r : rows) out.append({s(r.edit), s(r.caption), s(r.field), s(r.highlight)});
  return out;
}

// Surname and given name shown together in one 30-wide column.
const QStringList kFullName{QStringLiteral("Cognome"), QStringLiteral("Nome")};

// The whole card into the patient window, which then names the card's position, so that
// its next save overwrites that card. Its section, page and focus stay as they are.
void loadIntoPatientWindow(QWidget* window, const common::RecordValues& values, qint64 position) {
  // If the window is not the patient window, nothing happens.
  auto* patientWindow = qobject_cast<TfrmPazienti*>(window);
  if (!patientWindow) return;
  patientWindow->FillPatientForm(values);
  // The position shown in lblPosizione tells the patient window which card its next save replaces.
  patientWindow->lblPosizione->setText(QString::number(position));
}

// The picker's own tag; the callers of other areas enter theirs under kPatientPicker.
QList<CallerTag> tags() {
  return {{QStringLiteral("pazienti"), RecordTarget{QStringLiteral("frmPazienti"), {}, loadIntoPatientWindow}}};
}

}  // namespace

const families::SearchWindowTable& patientSearchTable() {
  // Built on the first call and shared afterwards, so criteria() and tags() run once.
  static const families::SearchWindowTable table{
      QStringLiteral(" Trova pazienti in archivio"),
      patientArchivePath,
      &patientLayout(),
      criteria(),
      {
          families::column(kFullName, 30),
          families::separator(QStringLiteral("  Tel. ")),
          families::column(QStringLiteral("Recapito"), 15),
          families::separator(QStringLiteral("  C.F. ")),
          families::column(QStringLiteral("CodFisc"), 16),
          families::separator(QStringLiteral("  Note: ")),
          families::whole(QStringLiteral("Note")),
      },
      QStringLiteral("riepilogo"),
      1600,
      QStringLiteral("Riepilogo pazienti in archivio"),
      tags(),
      families::ListOrder::Archive,
      std::nullopt,
      QString::fromLatin1(families::kPatientPicker),
  };
  return table;
}

void openPatientSearch(QWidget* owner, const QString& tag) {
  // The tag is set before the window is shown, so the search knows where to send the chosen card.
  platform::runTransient<TfrmTrovaPazienti>(owner,
                                            [&tag](TfrmTrovaPazienti& search) { search.lblMemory->setText(tag); });
}

}  // namespace patients

TfrmTrovaPazienti::TfrmTrovaPazienti(QWidget* owner) : SearchWindow(patients::patientSearchTable(), owner) {}
