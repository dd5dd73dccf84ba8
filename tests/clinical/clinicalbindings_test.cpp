// The report and prescription editors' control of every field of their records, in the
// records' order.
#include <gtest/gtest.h>

#include <utility>

#include "clinical/prescriptionbindings.h"
#include "clinical/reportbindings.h"
#include "common/recordlayout.h"

namespace {

// Walks the report layout and the table together, row by row, so a field out of order fails as
// well as a wrong control.
TEST(ReportBindings, EveryFieldOnItsControl) {
  const struct {
    const char* field;
    const char* control;
  } table[] = {
      {"StudioMedico", "txtStudioMedico"}, {"IntRigo02", "txtIntRigo02"},   {"IntRigo03", "txtIntRigo03"},
      {"IntRigo04", "txtIntRigo04"},       {"NumFatt", "txtNumFatt"},       {"Data", "txtData"},
      {"Luogo", "txtLuogo"},               {"OraInizio", "txtOraInizio"},   {"OraFine", "txtOraFine"},
      {"EstremiRic", "txtEstremiRic"},     {"MedicoRic", "txtMedicoRic"},   {"Tipologia", "txtTipologia"},
      {"Importo", "txtImporto"},           {"Paziente", "txtPaziente"},     {"Sesso", "txtSesso"},
      {"DataNasc", "txtDataNasc"},         {"CodFisc", "txtCodFisc"},       {"Recapito", "txtRecapito"},
      {"Tessera", "txtTessera"},           {"Asl", "txtAsl"},               {"Pagamento", "txtPagamento"},
      {"MedicoRef", "txtMedicoRef"},       {"Sintomi", "txtSintomi"},       {"Referto", "txtReferto"},
      {"Esami", "txtEsami"},               {"Interventi", "txtInterventi"}, {"Farmaci", "txtFarmaci"},
      {"Diagnosi", "txtDiagnosi"},         {"Emergenza", "chkEmergenza"},   {"File01", "lblFile01"},
      {"File02", "lblFile02"},             {"File03", "lblFile03"},         {"Desc01", "lblDesc01"},
      {"Desc02", "lblDesc02"},             {"Desc03", "lblDesc03"},
  };
  const common::RecordLayout& layout = clinical::reportLayout();
  // The counts must match first, so a field added to the layout without a row here stops the test
  // before the loop.
  ASSERT_EQ(layout.fields().size(), std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const common::Field& f = layout.fields()[i];
    // ASSERT stops at the first misplaced name, since every later row would be shifted by it; the
    // index is printed with the failure.
    ASSERT_EQ(f.name, QString::fromLatin1(table[i].field)) << i;
    // Emergenza binds to a check box and the attachments to labels; every other report field binds
    // to a txt edit.
    EXPECT_EQ(clinical::reportBindings().controlOf(f.name), QString::fromLatin1(table[i].control)) << table[i].field;
  }
}

TEST(PrescriptionBindings, AttachmentsOnLabelsEveryOtherFieldOnAnEdit) {
  // A few fields checked by name before the rule below is applied to every field of the layout.
  const std::pair<const char*, const char*> named[] = {
      {"StudioMedico", "txtStudioMedico"}, {"CodFiscMed", "txtCodFiscMed"}, {"Esenzione", "txtEsenzione"},
      {"Presc07", "txtPresc07"},           {"Quant01", "txtQuant01"},       {"Nota04", "txtNota04"},
      {"File01", "lblFile01"},             {"Desc03", "lblDesc03"},
  };
  for (const auto& [field, control] : named)
    EXPECT_EQ(clinical::prescriptionBindings().controlOf(QString::fromLatin1(field)), QString::fromLatin1(control)) << field;
  const common::RecordLayout& layout = clinical::prescriptionLayout();
  // The prescription layout must hold 48 fields for the rule to cover them all.
  ASSERT_EQ(layout.fields().size(), 48u);
  for (const common::Field& f : layout.fields()) {
    const QString control = clinical::prescriptionBindings().controlOf(f.name);
    // Names starting File or Desc go to lbl labels and every other field to a txt edit: Nota04
    // gives txtNota04, Desc03 gives lblDesc03.
    EXPECT_EQ(control, (f.name.startsWith(QLatin1String("File")) || f.name.startsWith(QLatin1String("Desc"))
                            ? QStringLiteral("lbl")
                            : QStringLiteral("txt")) +
                           f.name);
  }
}

}  // namespace
