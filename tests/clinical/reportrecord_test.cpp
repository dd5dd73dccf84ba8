// The report record: its 35 zero-terminated fields at their offsets, and texts kept exactly
// as typed through a record on bytes.
#include <gtest/gtest.h>

#include "common/recordlayout.h"
#include "domain/clinical/reportrecord.h"

namespace {

using common::Field;

// Each field takes its capacity plus one byte for its terminator, so every offset is the previous
// offset plus capacity plus one: StudioMedico at 0 with 250 gives IntRigo02 at 251, and Desc03 at
// 27048 with 250 ends the record at 27299.
TEST(ReportRecord, ThirtyFiveTerminatedFieldsAtTheirOffsets) {
  const struct {
    const char* field;
    int capacity;
    int offset;
  } table[] = {
      {"StudioMedico", 250, 0},     {"IntRigo02", 250, 251},      {"IntRigo03", 250, 502},
      {"IntRigo04", 250, 753},      {"NumFatt", 30, 1004},        {"Data", 10, 1035},
      {"Luogo", 50, 1046},          {"OraInizio", 5, 1097},       {"OraFine", 5, 1103},
      {"EstremiRic", 120, 1109},    {"MedicoRic", 50, 1230},      {"Tipologia", 120, 1281},
      {"Importo", 15, 1402},        {"Paziente", 50, 1418},       {"Sesso", 1, 1469},
      {"DataNasc", 10, 1471},       {"CodFisc", 16, 1482},        {"Recapito", 30, 1499},
      {"Tessera", 50, 1530},        {"Asl", 30, 1581},            {"Pagamento", 120, 1612},
      {"MedicoRef", 50, 1733},      {"Sintomi", 4000, 1784},      {"Referto", 4000, 5785},
      {"Esami", 4000, 9786},        {"Interventi", 4000, 13787},  {"Farmaci", 4000, 17788},
      {"Diagnosi", 4000, 21789},    {"Emergenza", 2, 25790},      {"File01", 250, 25793},
      {"File02", 250, 26044},       {"File03", 250, 26295},       {"Desc01", 250, 26546},
      {"Desc02", 250, 26797},       {"Desc03", 250, 27048},
  };
  const common::RecordLayout& layout = clinical::reportLayout();
  // ASSERT rather than EXPECT, because the loop below indexes fields() by the table's rows and
  // would read past a shorter list.
  ASSERT_EQ(layout.fields().size(), std::size(table));
  EXPECT_EQ(layout.size(), 27299);
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const Field& f = layout.fields()[i];
    // The name check streams the row index and the others stream the field name, so each failure
    // points at its row.
    EXPECT_EQ(f.name, QString::fromLatin1(table[i].field)) << i;
    EXPECT_EQ(f.capacity, table[i].capacity) << table[i].field;
    EXPECT_EQ(f.offset, table[i].offset) << table[i].field;
    EXPECT_EQ(f.kind, common::FieldKind::Terminated) << table[i].field;
  }
}

// Values are encoded one byte per character and must decode unchanged, including spaces, CR LF and
// a no-break space; only a value longer than its capacity loses its tail.
TEST(ReportRecord, TextsAreStoredAsTypedAndReadBackWhole) {
  const common::RecordLayout& layout = clinical::reportLayout();
  // indexOf returns a signed index, cast here so it can index RecordValues directly.
  const auto at = [&](const char* name) { return std::size_t(layout.indexOf(QString::fromLatin1(name))); };
  // One empty value per field, so every field not set below is encoded as empty.
  common::RecordValues values(layout.fields().size());
  values[at("Paziente")] = QStringLiteral("  Rossi Mario  ");
  values[at("Referto")] = QStringLiteral("Riga uno\r\nRiga\u00A0due ");
  values[at("Emergenza")] = QStringLiteral("Sì");
  values[at("NumFatt")] = QString(30, QLatin1Char('9'));       // exactly its capacity
  values[at("Luogo")] = QString(51, QLatin1Char('x'));         // one too many: cut
  values[at("Sintomi")] = QString(3998, QLatin1Char('s')) + QStringLiteral("\r\n");  // 4,000 stored whole
  const QByteArray record = common::encodeRecord(layout, values);
  // ASSERT, since every mid() below reads at fixed offsets of a full-size record.
  ASSERT_EQ(record.size(), 27299);
  // "  Rossi Mario  " is 15 characters, so its terminator is the sixteenth byte, at 1433; the
  // leading and trailing spaces are kept.
  EXPECT_EQ(record.mid(1418, 16), QByteArray("  Rossi Mario  \0", 16));
  // Referto holds 19 characters: "Riga uno", CR LF, "Riga", the no-break space as the single byte
  // 0xA0, then "due "; the twentieth byte is its terminator.
  EXPECT_EQ(record.mid(5785, 20), QByteArray("Riga uno\r\nRiga\xA0" "due \0", 20));
  // Emergenza has capacity 2, so "Sì" fills it, with ì as the single byte 0xEC, and the terminator
  // takes the third byte.
  EXPECT_EQ(record.mid(25790, 3), QByteArray("S\xEC\0", 3));
  // Thirty nines fill NumFatt exactly, and its terminator still fits in byte 1034, just before
  // Data at 1035.
  EXPECT_EQ(record.mid(1004, 31), QByteArray(30, '9') + QByteArray(1, '\0'));
  const common::RecordValues back = common::decodeRecord(layout, record);
  EXPECT_EQ(back[at("Paziente")], values[at("Paziente")]);
  EXPECT_EQ(back[at("Referto")], values[at("Referto")]);
  EXPECT_EQ(back[at("NumFatt")], values[at("NumFatt")]);
  // The fifty-first character was dropped during encoding, so only the first 50 come back.
  EXPECT_EQ(back[at("Luogo")], QString(50, QLatin1Char('x')));
  // At 4000 characters, CR LF included, Sintomi fills its capacity and still decodes whole.
  EXPECT_EQ(back[at("Sintomi")], values[at("Sintomi")]);
  // The bytes after a terminator are zeros, whatever was there before.
  EXPECT_EQ(record.mid(1418 + 16, 51 - 16), QByteArray(51 - 16, '\0'));
}

TEST(ReportRecord, AFieldWithoutItsTerminatorIsTakenWhole) {
  const common::RecordLayout& layout = clinical::reportLayout();
  // An all-zero record, so every field except the one written below decodes as empty.
  QByteArray record(27299, '\0');
  record.replace(1469, 2, "MF");  // Sesso, capacity 1: no zero byte in its two bytes
  // With no zero byte in Sesso's two-byte slot, decoding reads up to the end of the slot. DataNasc
  // at 1471 begins with a zero, so nothing from it is added.
  const common::RecordValues back = common::decodeRecord(layout, record);
  EXPECT_EQ(back[std::size_t(layout.indexOf(QStringLiteral("Sesso")))], QStringLiteral("MF"));
}

}  // namespace
