#include "appointments/pickers.h"

#include "appointments/tfrmscadenzario.h"
#include "families/pickertargets.h"

namespace appointments {

void registerPickers() {
  // The patient's name, tax code and contacts; the card's stored names say "Veicolo" and
  // "Marca" for the e-mail and the home telephone.
  families::registerPickerTargets(
      QString::fromLatin1(families::kPatientPicker),
      {{TfrmScadenzario::patientTag(),
        {QStringLiteral("frmScadenzario"),
         {
             {QStringLiteral("txtConducente"), {QStringLiteral("Cognome"), QStringLiteral("Nome")}},
             {QStringLiteral("txtCodFisc"), {QStringLiteral("CodFisc")}},
             {QStringLiteral("txtRecapito"), {QStringLiteral("Recapito")}},
             {QStringLiteral("txtVeicolo"), {QStringLiteral("Email")}},
             {QStringLiteral("txtMarca"), {QStringLiteral("TelCasa")}},
             {QStringLiteral("txtModello"), {QStringLiteral("TelUff")}},
             {QStringLiteral("txtColore"), {QStringLiteral("TelCel")}},
             {QStringLiteral("txtAlimentazione"), {QStringLiteral("Fax")}},
             {QStringLiteral("txtTarga"), {QStringLiteral("Pagamento")}},
         },
         {}}}});
}

}  // namespace appointments
