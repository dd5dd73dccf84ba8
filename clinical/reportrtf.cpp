#include "clinical/reportrtf.h"

#include <vector>

#include "common/rtfdocument.h"
#include "families/controlfilledreport.h"
#include "families/generateddocument.h"

namespace clinical {

namespace {

// One piece of a write: fixed RTF text, or the value of a control.
using Piece = common::RtfPiece;
constexpr Piece F(const char* fixed) { return common::rtfFixed(fixed); }
constexpr Piece V(const char* control) { return common::rtfValue(control); }

// The rules between the parts of the document (62 underscores) and the signature line (27).
#define RULE "______________________________________________________________"
#define SIGNATURE_LINE "___________________________"

// A numbered section: its title, its text in plain type, an empty line.
#define SECTION(title, control) \
  {F(R"(\par \b )" title)}, {F(R"(\par \b0 )"), V(control)}, { F(R"(\par)") }

// The document after the opening font and colour tables, write by write; each write is its
// fixed fragments and control values joined in order.
const std::vector<std::vector<Piece>>& writes() {
  static const std::vector<std::vector<Piece>> list = {
      // The practice header, centred and bold.
      {F(R"(\viewkind4\uc1\pard\nowidctlpar\qc\b\f0\fs40 )"), V("txtStudioMedico")},
      {F(R"(\par \fs28 )"), V("txtIntRigo02")},
      {F(R"(\par )"), V("txtIntRigo03")},
      {F(R"(\par \fs24 )"), V("txtIntRigo04")},
      {F(R"(\par \pard\nowidctlpar\b0\fs28 )" RULE R"(\fs24)")},
      {F(R"(\par \pard\nowidctlpar\qc\fs28)")},
      // Number, date and times.
      {F(R"(\par \pard\nowidctlpar\qj\fs24 REFERTO N. \b )"), V("txtNumFatt"),
       F(R"(     -     \b0 DATA EMISSIONE: \b )"), V("txtData")},
      {F(R"(\par \b0)")},
      {F(R"(\par Ora inizio: \b )"), V("txtOraInizio"), F(R"(     -     \b0 Ora fine: \b )"), V("txtOraFine"),
       F(R"(\b0)")},
      {F(R"(\par \pard\nowidctlpar\fs28 )" RULE R"(\fs24)")},
      {F(R"(\par \pard\nowidctlpar\qj)")},
      // The patient sentence.
      {F(R"(\par In data odierna, il Paziente \b )"), V("txtPaziente"), F(R"(\b0 , sesso: \b )"), V("txtSesso"),
       F(R"(\b0 , data di nascita: \b )"), V("txtDataNasc"), F(R"(\b0 , codice fiscale: \b )"), V("txtCodFisc"),
       F(R"(\b0 , recapito preferenziale. \b )"), V("txtRecapito"), F(R"(\b0 , tessera sanitaria n. \b )"),
       V("txtTessera"), F(R"(\b0 , ASL di provenienza: \b )"), V("txtAsl"),
       F(R"(\b0 , \'e8 stato sottoposto ai seguenti esami medici: \b )"), V("txtTipologia"),
       F(R"(\b0 , come da richiesta n. \b )"), V("txtEstremiRic"),
       F(R"(\b0  rilasciata dal medico richiedente \b Dott.\b0  \b )"), V("txtMedicoRic"), F(R"(\b0 .)")},
      {F(R"(\par)")},
      {F(R"(\par Sulla base dei risultati degli stessi esami, si referta quanto segue:)")},
      {F(R"(\par \pard\nowidctlpar\fs28 )" RULE R"(\fs24)")},
      {F(R"(\par \pard\nowidctlpar\qj)")},
      // The six sections.
      SECTION("1. SINTOMI RISCONTRATI", "txtSintomi"),
      SECTION("2. REFERTO MEDICO", "txtReferto"),
      SECTION("3. ESAMI RICHIESTI", "txtEsami"),
      SECTION("4. INTERVENTI CONSIGLIATI", "txtInterventi"),
      SECTION("5. FARMACI PRESCRITTI", "txtFarmaci"),
      SECTION("6. CONCLUSIONI DIAGNOSTICHE", "txtDiagnosi"),
      {F(R"(\par \pard\nowidctlpar\fs28 )" RULE R"(\fs24)")},
      {F(R"(\par \pard\nowidctlpar\qj)")},
      // Place, date and signature.
      {F(R"(\par \b )"), V("txtLuogo"), F(R"(\b0 , \b )"), V("txtData"), F(R"(\b0 .)")},
      {F(R"(\par)")},
      {F(R"(\par \pard\nowidctlpar\qr\b IL MEDICO REFERTATORE)")},
      {F(R"(\par)")},
      {F(R"(\par )" SIGNATURE_LINE)},
      {F(R"(\par (\i Dott. )"), V("txtMedicoRef"), F(R"(\i0 ))")},
      {F(R"(\par \cf1\f1)")},
      {F(R"(\par })")},
  };
  return list;
}

#undef SECTION
#undef SIGNATURE_LINE
#undef RULE

}  // namespace

QString reportDocumentQuestion() {
  return QStringLiteral(
      "Questa procedura esporterà il presente referto in un documento in formato RTF.\r\n\r\nSi conferma la "
      "creazione del file?");
}

QString reportDocumentWrittenQuestion() {
  return QStringLiteral("Il file del referto è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
}

QByteArray reportDocument(const std::function<QString(const QString& control)>& valueOf) {
  common::RtfText document;
  document.fixed(common::rtfOpening());
  for (const std::vector<Piece>& write : writes()) document.pieces(write, valueOf);
  return document.bytes();
}

void writeReportDocument(QWidget* editor) {
  const families::ControlSource source(editor);
  families::writeGeneratedDocument(
      editor, reportDocumentQuestion(), reportDocumentFileName(),
      [&source] { return reportDocument([&source](const QString& control) { return source.text(control); }); },
      reportDocumentWrittenQuestion());
}

}  // namespace clinical
