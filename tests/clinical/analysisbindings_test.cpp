// The clinical-test card's control of every field of the record, in the record's order, and
// what a new card shows in each.
#include <gtest/gtest.h>

#include "clinical/analysisbindings.h"
#include "common/recordlayout.h"

namespace {

// The table gives the 29 fields in the record's order and the control each one is bound to.
// Position i in the table must match position i in both the layout and the bindings, so
// reordering, adding or renaming a field fails here.
TEST(AnalysisBindings, EveryFieldOnItsControlClearedToItsNewCardText) {
  const struct {
    const char* field;
    const char* control;
  } table[] = {
      {"Laboratorio", "txtLaboratorio"},              {"Direttore", "txtDirettore"},
      {"Citta", "txtCitta"},                          {"Via", "txtVia"},
      {"Tel", "txtTel"},                              {"Email", "txtEmail"},
      {"Orario", "txtOrario"},                        {"Ritiro", "txtRitiro"},
      {"Contatto", "txtContatto"},                    {"Esame", "txtEsame"},
      {"Valori", "txtValori"},                        {"UM", "txtUM"},
      {"Materiali", "txtMateriali"},                  {"Procedura", "txtProcedura"},
      {"Tempi", "txtTempi"},                          {"Responsabile", "txtResponsabile"},
      {"Costo", "txtCosto"},                          {"Preparazione", "txtPreparazione"},
      {"Controindicazioni", "txtControindicazioni"},  {"Collaterali", "txtCollaterali"},
      {"Consigli", "txtConsigli"},                    {"Annotazioni", "txtAnnotazioni"},
      {"Mutuabile", "chkMutuabile"},                  {"File01", "lblFile01"},
      {"File02", "lblFile02"},                        {"File03", "lblFile03"},
      {"Desc01", "lblDesc01"},                        {"Desc02", "lblDesc02"},
      {"Desc03", "lblDesc03"},
  };
  const common::RecordLayout& layout = clinical::analysisLayout();
  // The size check comes first so that the loop can never index past the end of either the layout
  // or the table. ASSERT stops the test instead of going on with mismatched lengths.
  ASSERT_EQ(layout.fields().size(), std::size(table));
  const families::FieldBindings& bindings = clinical::analysisBindings();
  for (std::size_t i = 0; i < std::size(table); ++i) {
    // SCOPED_TRACE adds the field's name to any failure below, because an index alone does not say
    // which row broke.
    SCOPED_TRACE(table[i].field);
    const common::Field& f = layout.fields()[i];
    // This is an ASSERT because a wrong name at this position would make the control and cleared
    // checks for the row compare against the wrong field.
    ASSERT_EQ(f.name, QString::fromLatin1(table[i].field));
    // Bindings are looked up by the same integer position as the layout fields, not by field name.
    EXPECT_EQ(bindings.at(int(i)).control, QString::fromLatin1(table[i].control));
    // A new card shows "0,00" as its cost and nothing anywhere else.
    EXPECT_EQ(bindings.at(int(i)).cleared, f.name == QLatin1String("Costo") ? QStringLiteral("0,00") : QString());
  }
}

}  // namespace
