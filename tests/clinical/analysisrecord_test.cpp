// The clinical-test record: its 29 counted fields at their offsets, its text fields, and the
// mark and cost on bytes.
#include <gtest/gtest.h>

#include "common/recordlayout.h"
#include "domain/clinical/analysisrecord.h"

namespace {

// Each counted field takes one count byte plus its capacity, so the next offset is offset +
// capacity + 1: Laboratorio at 0 with 50 leads to 51, and Desc03 at 4085 with 250 ends at 4336,
// the record size.
TEST(AnalysisRecord, TwentyNineCountedFieldsAtTheirOffsets) {
  const struct {
    const char* field;
    int capacity;
    int offset;
  } table[] = {
      {"Laboratorio", 50, 0},            {"Direttore", 50, 51},             {"Citta", 50, 102},
      {"Via", 50, 153},                  {"Tel", 50, 204},                  {"Email", 50, 255},
      {"Orario", 250, 306},              {"Ritiro", 120, 557},              {"Contatto", 120, 678},
      {"Esame", 50, 799},                {"Valori", 50, 850},               {"UM", 50, 901},
      {"Materiali", 250, 952},           {"Procedura", 250, 1203},          {"Tempi", 50, 1454},
      {"Responsabile", 50, 1505},        {"Costo", 15, 1556},               {"Preparazione", 250, 1572},
      {"Controindicazioni", 250, 1823},  {"Collaterali", 250, 2074},        {"Consigli", 250, 2325},
      {"Annotazioni", 250, 2576},        {"Mutuabile", 2, 2827},            {"File01", 250, 2830},
      {"File02", 250, 3081},             {"File03", 250, 3332},             {"Desc01", 250, 3583},
      {"Desc02", 250, 3834},             {"Desc03", 250, 4085},
  };
  const common::RecordLayout& layout = clinical::analysisLayout();
  // Asserted rather than expected, so a table of the wrong length stops the test before the loop
  // indexes past the layout's fields.
  ASSERT_EQ(layout.fields().size(), std::size(table));
  EXPECT_EQ(layout.size(), 4336);
  for (std::size_t i = 0; i < std::size(table); ++i) {
    SCOPED_TRACE(table[i].field);
    const common::Field& f = layout.fields()[i];
    EXPECT_EQ(f.name, QString::fromLatin1(table[i].field));
    EXPECT_EQ(f.capacity, table[i].capacity);
    EXPECT_EQ(f.offset, table[i].offset);
    EXPECT_EQ(f.kind, common::FieldKind::Counted);
  }
  // Twenty-two text fields, ending at Annotazioni, the field just before Mutuabile in the table
  // above.
  EXPECT_EQ(clinical::analysisTextFields().size(), 22);
  EXPECT_EQ(clinical::analysisTextFields().last(), QStringLiteral("Annotazioni"));
}

TEST(AnalysisRecord, TheMarkAndTheCostOnBytes) {
  const common::RecordLayout& layout = clinical::analysisLayout();
  // One value per field; the fields not set below stay default-constructed strings.
  common::RecordValues values(layout.fields().size());
  values[std::size_t(layout.indexOf(QStringLiteral("Costo")))] = QStringLiteral("12,50");
  values[std::size_t(layout.indexOf(QStringLiteral("Mutuabile")))] = QStringLiteral("Sì");
  values[std::size_t(layout.indexOf(QStringLiteral("Desc03")))] = QString(250, QLatin1Char('x'));
  const QByteArray bytes = common::encodeRecord(layout, values);
  ASSERT_EQ(bytes.size(), 4336);
  // Costo takes 16 bytes from 1556: the count 5, the five characters of "12,50", then 10 zero
  // bytes filling the rest of its capacity of 15.
  EXPECT_EQ(bytes.mid(1556, 16), QByteArray("\x05" "12,50", 6) + QByteArray(10, '\0'));
  // Mutuabile's three bytes: the count 2, then one byte for each character of the mark.
  EXPECT_EQ(bytes.mid(2827, 3), QByteArray("\x02\x53\xEC", 3));
  EXPECT_EQ(bytes.mid(4085, 2), QByteArray("\xFAx", 2));  // 250 characters fill the last field
  // The record's last byte is the 250th character of Desc03, so a full last field reaches exactly
  // the end.
  EXPECT_EQ(bytes.right(1), QByteArray("x"));
}

}  // namespace
