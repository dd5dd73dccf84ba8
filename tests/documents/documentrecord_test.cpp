// The document record of quotes and pro-forma invoices: its 246 fields at their offsets, the
// known offsets of a few fields, and a saved record's bytes.
#include <gtest/gtest.h>

#include "domain/documents/documentrecord.h"

namespace {

// Every test here reads the same document layout, so the helper only saves repeating the call.
const common::RecordLayout& layout() { return documents::documentLayout(); }

TEST(DocumentRecord, TheHeaderTheThirtyLinesColumnByColumnTheTotalsAndTheNoteLast) {
  // Each field is one length byte followed by its capacity, packed end to end: the last field,
  // Saldata, starts at 4923 and ends at 4923 + 1 + 2 = 4926.
  EXPECT_EQ(layout().size(), 4926);
  ASSERT_EQ(layout().fields().size(), 246u);
  const struct {
    const char* field;
    int offset;
    int capacity;
  } spots[] = {
      {"NumFatt", 0, 30},         {"Data", 31, 20},          {"Ditta", 52, 50},
      {"CapDitta", 154, 12},      {"ProvDitta", 218, 2},     {"CodFiscDitta", 252, 30},
      {"Cliente", 385, 50},       {"ProvCliente", 551, 2},   {"Iban", 769, 50},
      {"Veicolo", 820, 50},       {"Targa", 1075, 50},       {"Quant01", 1126, 6},
      {"Quant30", 1329, 6},       {"Codice01", 1336, 20},    {"Desc01", 1966, 55},
      {"Desc30", 3590, 55},       {"Prezzo01", 3646, 10},    {"PercSconto01", 3976, 6},
      {"Importo01", 4186, 10},    {"Importo30", 4505, 10},   {"Es01", 4516, 2},
      {"Es30", 4603, 2},          {"TotImponibile", 4606, 10}, {"PercIva", 4617, 10},
      {"TotFattura", 4661, 10},   {"Note", 4672, 250},       {"Saldata", 4923, 2},
  };
  // Each line field is laid out column by column, all thirty Quant fields before the first Codice.
  // For example, Quant takes 1 + 6 = 7 bytes, so Quant30 sits at 1126 + 29 * 7 = 1329 and Codice01
  // follows at 1336.
  for (const auto& s : spots) {
    const common::Field* f = layout().field(QString::fromLatin1(s.field));
    // ASSERT stops this case before a missing field is dereferenced; the field name is printed
    // with it.
    ASSERT_TRUE(f) << s.field;
    EXPECT_EQ(f->offset, s.offset) << s.field;
    EXPECT_EQ(f->capacity, s.capacity) << s.field;
  }
  EXPECT_EQ(layout().fields().back().name, QStringLiteral("Saldata"));
}

TEST(DocumentRecord, ASavedRecordHoldsLengthBytesCutTextsMarksAndZerosAfterTexts) {
  // Each slot starts empty, so every field not set below is encoded with length zero.
  common::RecordValues values(layout().fields().size());
  const auto set = [&](const char* field, const QString& text) {
    values[std::size_t(layout().indexOf(QString::fromLatin1(field)))] = text;
  };
  set("Cliente", QString(60, QLatin1Char('R')));  // cut to its 50 characters
  set("Quant30", QStringLiteral(" 2 "));
  set("Es30", QStringLiteral("Sì"));
  set("Saldata", QStringLiteral("No"));
  const QByteArray record = common::encodeRecord(layout(), values);
  ASSERT_EQ(record.size(), 4926);
  // The length byte is 50, not 60: the stored length counts only the characters kept after the
  // cut.
  EXPECT_EQ(record.mid(385, 51), QByteArray(1, 50) + QByteArray(50, 'R'));
  // The blanks around the quantity are not stored: the length byte is 1, then "2", then zeros fill
  // the remaining five bytes of capacity.
  EXPECT_EQ(record.mid(1329, 7), QByteArray("\x01" "2\0\0\0\0\0", 7));
  // "Sì" takes two bytes, with ì as the single byte 0xEC.
  EXPECT_EQ(record.mid(4603, 3), QByteArray("\x02S\xEC"));
  EXPECT_EQ(record.mid(4923, 3), QByteArray("\x02No"));
}

}  // namespace
