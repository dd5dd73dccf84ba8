#include "documents/pickers.h"

#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "families/pickertargets.h"

namespace documents {

namespace {

using families::RecordTarget;
using families::TargetControl;

// The customer's header of an editor, with the patient's health card in the vehicle's memo.
RecordTarget customerOf(const DocumentKind& kind) {
  return {QString::fromLatin1(kind.editorInstance),
          {
              {QStringLiteral("txtCliente"), {QStringLiteral("Cognome"), QStringLiteral("Nome")}},
              {QStringLiteral("txtCodFiscCliente"), {QStringLiteral("CodFisc")}},
              {QStringLiteral("txtIvaCliente"), {QStringLiteral("Iva")}},
              {QStringLiteral("txtViaCliente"), {QStringLiteral("Indirizzo")}},
              {QStringLiteral("txtCapCliente"), {QStringLiteral("Cap")}},
              {QStringLiteral("txtCittaCliente"), {QStringLiteral("ComuneRes")}},
              {QStringLiteral("txtProvCliente"), {QStringLiteral("ProvRes")}},
              {QStringLiteral("memVeicolo"), {QStringLiteral("Tessera")}},
          },
          {}};
}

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

}  // namespace

void registerPickers() {
  for (const DocumentKind* kind : {&quoteKind(), &invoiceKind()}) {
    families::registerPickerTargets(QString::fromLatin1(families::kPatientPicker),
                                    {{QString::fromLatin1(kind->tag), customerOf(*kind)}});
    families::registerPickerTargets(QString::fromLatin1(families::kPriceListPicker),
                                    families::lineTags(QString::fromLatin1(kind->articleTagPrefix), kDocumentLines,
                                                       QString::fromLatin1(kind->editorInstance), articleLine()));
  }
}

}  // namespace documents
