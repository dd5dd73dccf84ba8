#include "clinical/pickers.h"

#include "clinical/tfrmprescrizioni.h"
#include "families/pickertargets.h"

namespace clinical {

namespace {

using families::CallerTag;
using families::RecordTarget;
using families::TargetControl;

// The report editor and the prescription editor take the same seven data of the patient;
// the last control is the payment for a report and the full address for a prescription.
RecordTarget patientInto(const QString& instance, const TargetControl& last) {
  return {instance,
          {
              {QStringLiteral("txtPaziente"), {QStringLiteral("Cognome"), QStringLiteral("Nome")}},
              {QStringLiteral("txtCodFisc"), {QStringLiteral("CodFisc")}},
              {QStringLiteral("txtSesso"), {QStringLiteral("Sesso")}},
              {QStringLiteral("txtDataNasc"), {QStringLiteral("DataNasc")}},
              {QStringLiteral("txtRecapito"), {QStringLiteral("Recapito")}},
              {QStringLiteral("txtTessera"), {QStringLiteral("Tessera")}},
              {QStringLiteral("txtAsl"), {QStringLiteral("Asl")}},
              last,
          },
          {}};
}

}  // namespace

void registerPickers() {
  const QStringList address{QStringLiteral("Indirizzo"), QStringLiteral("Cap"), QStringLiteral("ComuneRes"),
                            QStringLiteral("ProvRes")};
  families::registerPickerTargets(
      QString::fromLatin1(families::kPatientPicker),
      {
          {QStringLiteral("referti"),
           patientInto(QStringLiteral("frmReferti"), {QStringLiteral("txtPagamento"), {QStringLiteral("Pagamento")}})},
          {QStringLiteral("prescrizioni"),
           patientInto(QStringLiteral("frmPrescrizioni"), {QStringLiteral("txtIndirizzo"), address})},
      });
  // The name of the prescribed drug, and nothing else of its line.
  families::registerPickerTargets(QString::fromLatin1(families::kDrugPicker),
                                  families::lineTags(QStringLiteral("presc"), TfrmPrescrizioni::kRows,
                                                     QStringLiteral("frmPrescrizioni"),
                                                     {{QStringLiteral("txtPresc"), {QStringLiteral("Farmaco")}}}));
}

}  // namespace clinical
