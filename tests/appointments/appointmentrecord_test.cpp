// The appointment record: its 25 fields at their offsets, and the marks on bytes.
#include <gtest/gtest.h>

#include "common/recordlayout.h"
#include "domain/appointments/appointmentrecord.h"

namespace {

// Each field takes one length byte plus its capacity, so each offset is the previous offset plus
// the previous capacity plus one: Giorno at 0 with capacity 2 puts Mese at 3, and Mese's 10 puts
// Anno at 14.
TEST(AppointmentRecord, TwentyFiveFieldsAtTheirOffsets) {
  const struct {
    const char* field;
    int capacity;
    int offset;
  } table[] = {
      {"Giorno", 2, 0},            {"Mese", 10, 3},             {"Anno", 4, 14},
      {"Data", 10, 19},            {"OreApp", 2, 30},           {"MinutiApp", 2, 33},
      {"Ora", 5, 36},              {"Avviso", 3, 42},           {"Conducente", 50, 46},
      {"CodFisc", 16, 97},         {"Recapito", 50, 114},       {"Veicolo", 50, 165},
      {"Marca", 50, 216},          {"Modello", 50, 267},        {"Colore", 50, 318},
      {"Alimentazione", 50, 369},  {"Targa", 120, 420},         {"Manutenzione", 50, 541},
      {"Dettagli", 250, 592},      {"Officina", 250, 843},      {"Costo", 15, 1094},
      {"Contatto", 50, 1110},      {"Note", 250, 1161},         {"DaConfermare", 2, 1412},
      {"Effettuata", 2, 1415},
  };
  const common::RecordLayout& layout = appointments::appointmentLayout();
  // ASSERT rather than EXPECT, because the loop below indexes the layout by the table's rows and a
  // shorter layout would read past its end.
  ASSERT_EQ(layout.fields().size(), std::size(table));
  // The record ends right after Effettuata: 1415, plus its length byte, plus its capacity of 2,
  // gives 1418.
  EXPECT_EQ(layout.size(), 1418);
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const common::Field& f = layout.fields()[i];
    // The index or field name streamed after each check tells which row failed.
    EXPECT_EQ(f.name, QString::fromLatin1(table[i].field)) << i;
    EXPECT_EQ(f.capacity, table[i].capacity) << table[i].field;
    EXPECT_EQ(f.offset, table[i].offset) << table[i].field;
  }
}

TEST(AppointmentRecord, MarksAreStoredAsTheirThreeBytes) {
  const common::RecordLayout& layout = appointments::appointmentLayout();
  // One empty value per field; only the two marks, the fields at positions 23 and 24, are set.
  common::RecordValues values(layout.fields().size());
  values[23] = QStringLiteral("Sì");
  values[24] = QStringLiteral("No");
  const QByteArray record = common::encodeRecord(layout, values);
  // Each mark takes its three bytes, a length byte of 2 and then its two characters, so the six
  // bytes from offset 1412 cover DaConfermare and Effettuata back to back.
  EXPECT_EQ(record.mid(1412, 6), QByteArray("\x02S\xEC\x02No"));
}

}  // namespace
