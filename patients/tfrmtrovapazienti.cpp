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
using families::TargetControl;

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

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

// Controls of a picker target, each with the fields whose trimmed texts it receives.
QList<TargetControl> controls(std::initializer_list<std::pair<const char*, QStringList>> rows) {
  QList<TargetControl> out;
  for (const auto& [control, fields] : rows) out.append({s(control), fields});
  return out;
}

const QStringList kFullName{QStringLiteral("Cognome"), QStringLiteral("Nome")};

QList<TargetControl> documentCustomer() {
  return controls({
      {"txtCliente", kFullName},
      {"txtCodFiscCliente", {QStringLiteral("CodFisc")}},
      {"txtIvaCliente", {QStringLiteral("Iva")}},
      {"txtViaCliente", {QStringLiteral("Indirizzo")}},
      {"txtCapCliente", {QStringLiteral("Cap")}},
      {"txtCittaCliente", {QStringLiteral("ComuneRes")}},
      {"txtProvCliente", {QStringLiteral("ProvRes")}},
      {"memVeicolo", {QStringLiteral("Tessera")}},
  });
}

// The whole card into the patient window, which then names the card's position, so that
// its next save overwrites that card. Its section, page and focus stay as they are.
void loadIntoPatientWindow(QWidget* window, const common::RecordValues& values, qint64 position) {
  auto* patientWindow = qobject_cast<TfrmPazienti*>(window);
  if (!patientWindow) return;
  patientWindow->FillPatientForm(values);
  patientWindow->lblPosizione->setText(QString::number(position));
}

// The appointment book: the patient's name, tax code and contacts.
QList<TargetControl> appointmentBook() {
  return controls({
      {"txtConducente", kFullName},
      {"txtCodFisc", {QStringLiteral("CodFisc")}},
      {"txtRecapito", {QStringLiteral("Recapito")}},
      {"txtVeicolo", {QStringLiteral("Email")}},
      {"txtMarca", {QStringLiteral("TelCasa")}},
      {"txtModello", {QStringLiteral("TelUff")}},
      {"txtColore", {QStringLiteral("TelCel")}},
      {"txtAlimentazione", {QStringLiteral("Fax")}},
      {"txtTarga", {QStringLiteral("Pagamento")}},
  });
}

// The report editor and the prescription editor share their first seven controls; the
// last one is the payment for a report and the full address for a prescription.
QList<TargetControl> clinicalDocument(const char* lastControl, const QStringList& lastFields) {
  return controls({
      {"txtPaziente", kFullName},
      {"txtCodFisc", {QStringLiteral("CodFisc")}},
      {"txtSesso", {QStringLiteral("Sesso")}},
      {"txtDataNasc", {QStringLiteral("DataNasc")}},
      {"txtRecapito", {QStringLiteral("Recapito")}},
      {"txtTessera", {QStringLiteral("Tessera")}},
      {"txtAsl", {QStringLiteral("Asl")}},
      {lastControl, lastFields},
  });
}

CallerTag tag(const char* tag, const char* instance, QList<TargetControl> controls) {
  return {s(tag), RecordTarget{s(instance), std::move(controls), {}}};
}

QList<CallerTag> tags() {
  const QStringList address{QStringLiteral("Indirizzo"), QStringLiteral("Cap"), QStringLiteral("ComuneRes"),
                            QStringLiteral("ProvRes")};
  return {
      {QStringLiteral("pazienti"), RecordTarget{QStringLiteral("frmPazienti"), {}, loadIntoPatientWindow}},
      tag("scadenzario", "frmScadenzario", appointmentBook()),
      tag("preventivi", "frmPreventivi", documentCustomer()),
      tag("fatture", "frmFatture", documentCustomer()),
      tag("referti", "frmReferti", clinicalDocument("txtPagamento", {QStringLiteral("Pagamento")})),
      tag("prescrizioni", "frmPrescrizioni", clinicalDocument("txtIndirizzo", address)),
  };
}

}  // namespace

const families::SearchWindowTable& patientSearchTable() {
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
  };
  return table;
}

void openPatientSearch(QWidget* owner, const QString& tag) {
  platform::runTransient<TfrmTrovaPazienti>(owner,
                                            [&tag](TfrmTrovaPazienti& search) { search.lblMemory->setText(tag); });
}

}  // namespace patients

TfrmTrovaPazienti::TfrmTrovaPazienti(QWidget* owner) : SearchWindow(patients::patientSearchTable(), owner) {}
