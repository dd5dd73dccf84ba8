// The prescription record: its 48 counted fields at their offsets, on bytes.
#include <gtest/gtest.h>

#include <vector>

#include "common/recordlayout.h"
#include "domain/clinical/prescriptionrecord.h"

namespace {

// Each counted field takes its capacity plus one length byte. StudioMedico's 251 bytes start at 0,
// so IntRigo02 starts at 251. Sesso, with capacity 1, takes bytes 1749 and 1750, so DataNasc
// starts at 1751.
TEST(PrescriptionRecord, FortyEightCountedFieldsAtTheirOffsets) {
  struct Row {
    QString field;
    int capacity;
    int offset;
  };
  std::vector<Row> table = {
      {"StudioMedico", 250, 0}, {"IntRigo02", 250, 251}, {"IntRigo03", 250, 502}, {"IntRigo04", 250, 753},
      {"NumFatt", 30, 1004},    {"Data", 10, 1035},      {"Luogo", 50, 1046},     {"Medico", 50, 1097},
      {"CodFiscMed", 16, 1148}, {"Tipologia", 250, 1165}, {"Priorita", 30, 1416}, {"Quesito", 250, 1447},
      {"Paziente", 50, 1698},   {"Sesso", 1, 1749},      {"DataNasc", 10, 1751},  {"CodFisc", 16, 1762},
      {"Recapito", 30, 1779},   {"Tessera", 50, 1810},   {"Asl", 30, 1861},       {"Indirizzo", 250, 1892},
      {"Esenzione", 50, 2143},
  };
  // The seven prescription rows start 251 bytes apart, from 2194 to 3700.
  for (int k = 1; k <= 7; ++k) table.push_back({QStringLiteral("Presc0%1").arg(k), 250, 2194 + 251 * (k - 1)});
  for (int k = 1; k <= 7; ++k) table.push_back({QStringLiteral("Quant0%1").arg(k), 10, 3951 + 11 * (k - 1)});
  for (int k = 1; k <= 7; ++k) table.push_back({QStringLiteral("Nota0%1").arg(k), 50, 4028 + 51 * (k - 1)});
  // After Nota07, which ends at 4384, come the three File fields and the three Desc fields.
  for (int k = 1; k <= 3; ++k) table.push_back({QStringLiteral("File0%1").arg(k), 250, 4385 + 251 * (k - 1)});
  for (int k = 1; k <= 3; ++k) table.push_back({QStringLiteral("Desc0%1").arg(k), 250, 5138 + 251 * (k - 1)});
  const common::RecordLayout& layout = clinical::prescriptionLayout();
  ASSERT_EQ(layout.fields().size(), table.size());
  ASSERT_EQ(table.size(), 48u);
  // The last field, Desc03, starts at 5138 + 2 × 251 = 5640; adding its 251 bytes gives 5891.
  EXPECT_EQ(layout.size(), 5891);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const common::Field& f = layout.fields()[i];
    EXPECT_EQ(f.name, table[i].field) << i;
    EXPECT_EQ(f.capacity, table[i].capacity) << table[i].field.toStdString();
    EXPECT_EQ(f.offset, table[i].offset) << table[i].field.toStdString();
    EXPECT_EQ(f.kind, common::FieldKind::Counted);
  }
}

TEST(PrescriptionRecord, TextsAreStoredTrimmedAndCutToTheirCapacity) {
  const common::RecordLayout& layout = clinical::prescriptionLayout();
  common::RecordValues values(layout.fields().size());
  values[std::size_t(layout.indexOf(QStringLiteral("Paziente")))] = QStringLiteral("  Rossi Mario  ");
  values[std::size_t(layout.indexOf(QStringLiteral("Quant03")))] = QStringLiteral("12345678901");
  const QByteArray record = common::encodeRecord(layout, values);
  // "  Rossi Mario  " is trimmed to its 11 characters, so the length byte 0x0B precedes the text
  // at the field's offset.
  EXPECT_EQ(record.mid(1698, 12), QByteArray("\x0BRossi Mario"));
  // Quant03 starts at 3951 + 2 × 11 = 3973. Eleven digits are cut to its capacity of 10, so the
  // length byte is 0x0A.
  EXPECT_EQ(record.mid(3951 + 22, 11), QByteArray("\x0A" "1234567890"));
}

}  // namespace
