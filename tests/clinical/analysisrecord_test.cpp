// The clinical-test record: its 29 counted fields at their offsets, the controls that show
// them, and the mark and cost on bytes.
#include <gtest/gtest.h>

#include "clinical/analysisbindings.h"

namespace {

TEST(AnalysisRecord, TwentyNineCountedFieldsAtTheirOffsets) {
  const struct {
    const char* field;
    int capacity;
    int offset;
    const char* control;
  } table[] = {
      {"Laboratorio", 50, 0, "txtLaboratorio"},        {"Direttore", 50, 51, "txtDirettore"},
      {"Citta", 50, 102, "txtCitta"},                  {"Via", 50, 153, "txtVia"},
      {"Tel", 50, 204, "txtTel"},                      {"Email", 50, 255, "txtEmail"},
      {"Orario", 250, 306, "txtOrario"},               {"Ritiro", 120, 557, "txtRitiro"},
      {"Contatto", 120, 678, "txtContatto"},           {"Esame", 50, 799, "txtEsame"},
      {"Valori", 50, 850, "txtValori"},                {"UM", 50, 901, "txtUM"},
      {"Materiali", 250, 952, "txtMateriali"},         {"Procedura", 250, 1203, "txtProcedura"},
      {"Tempi", 50, 1454, "txtTempi"},                 {"Responsabile", 50, 1505, "txtResponsabile"},
      {"Costo", 15, 1556, "txtCosto"},                 {"Preparazione", 250, 1572, "txtPreparazione"},
      {"Controindicazioni", 250, 1823, "txtControindicazioni"},
      {"Collaterali", 250, 2074, "txtCollaterali"},   {"Consigli", 250, 2325, "txtConsigli"},
      {"Annotazioni", 250, 2576, "txtAnnotazioni"},   {"Mutuabile", 2, 2827, "chkMutuabile"},
      {"File01", 250, 2830, "lblFile01"},              {"File02", 250, 3081, "lblFile02"},
      {"File03", 250, 3332, "lblFile03"},              {"Desc01", 250, 3583, "lblDesc01"},
      {"Desc02", 250, 3834, "lblDesc02"},              {"Desc03", 250, 4085, "lblDesc03"},
  };
  const common::RecordLayout& layout = clinical::analysisLayout();
  ASSERT_EQ(layout.fields().size(), std::size(table));
  EXPECT_EQ(layout.size(), 4336);
  const families::FieldBindings& bindings = clinical::analysisBindings();
  for (std::size_t i = 0; i < std::size(table); ++i) {
    SCOPED_TRACE(table[i].field);
    const common::Field& f = layout.fields()[i];
    EXPECT_EQ(f.name, QString::fromLatin1(table[i].field));
    EXPECT_EQ(f.capacity, table[i].capacity);
    EXPECT_EQ(f.offset, table[i].offset);
    EXPECT_EQ(f.kind, common::FieldKind::Counted);
    EXPECT_EQ(bindings.at(int(i)).control, QString::fromLatin1(table[i].control));
    // A new card shows "0,00" as its cost and nothing anywhere else.
    EXPECT_EQ(bindings.at(int(i)).cleared, f.name == QLatin1String("Costo") ? QStringLiteral("0,00") : QString());
  }
  EXPECT_EQ(clinical::analysisTextFields().size(), 22);
  EXPECT_EQ(clinical::analysisTextFields().last(), QStringLiteral("Annotazioni"));
}

TEST(AnalysisRecord, TheMarkAndTheCostOnBytes) {
  const common::RecordLayout& layout = clinical::analysisLayout();
  common::RecordValues values(layout.fields().size());
  values[std::size_t(layout.indexOf(QStringLiteral("Costo")))] = QStringLiteral("12,50");
  values[std::size_t(layout.indexOf(QStringLiteral("Mutuabile")))] = QStringLiteral("Sì");
  values[std::size_t(layout.indexOf(QStringLiteral("Desc03")))] = QString(250, QLatin1Char('x'));
  const QByteArray bytes = common::encodeRecord(layout, values);
  ASSERT_EQ(bytes.size(), 4336);
  EXPECT_EQ(bytes.mid(1556, 16), QByteArray("\x05" "12,50", 6) + QByteArray(10, '\0'));
  EXPECT_EQ(bytes.mid(2827, 3), QByteArray("\x02\x53\xEC", 3));
  EXPECT_EQ(bytes.mid(4085, 2), QByteArray("\xFAx", 2));  // 250 characters fill the last field
  EXPECT_EQ(bytes.right(1), QByteArray("x"));
}

}  // namespace
