// The appointment record: its 25 fields at their offsets, each on its explicit control.
#include <gtest/gtest.h>

#include "appointments/appointmentbindings.h"

namespace {

TEST(AppointmentRecord, TwentyFiveFieldsAtTheirOffsetsOnTheirControls) {
  const struct {
    const char* field;
    int capacity;
    int offset;
    const char* control;
    families::ControlKind kind;
  } table[] = {
      {"Giorno", 2, 0, "txtGiorno", families::ControlKind::Combo},
      {"Mese", 10, 3, "txtMese", families::ControlKind::Combo},
      {"Anno", 4, 14, "lblAnno", families::ControlKind::Label},
      {"Data", 10, 19, "lblData", families::ControlKind::Label},
      {"OreApp", 2, 30, "txtOreApp", families::ControlKind::Combo},
      {"MinutiApp", 2, 33, "txtMinutiApp", families::ControlKind::Combo},
      {"Ora", 5, 36, "lblOra", families::ControlKind::Label},
      {"Avviso", 3, 42, "txtAvviso", families::ControlKind::LineEdit},
      {"Conducente", 50, 46, "txtConducente", families::ControlKind::LineEdit},
      {"CodFisc", 16, 97, "txtCodFisc", families::ControlKind::LineEdit},
      {"Recapito", 50, 114, "txtRecapito", families::ControlKind::LineEdit},
      {"Veicolo", 50, 165, "txtVeicolo", families::ControlKind::LineEdit},
      {"Marca", 50, 216, "txtMarca", families::ControlKind::LineEdit},
      {"Modello", 50, 267, "txtModello", families::ControlKind::LineEdit},
      {"Colore", 50, 318, "txtColore", families::ControlKind::LineEdit},
      {"Alimentazione", 50, 369, "txtAlimentazione", families::ControlKind::LineEdit},
      {"Targa", 120, 420, "txtTarga", families::ControlKind::LineEdit},
      {"Manutenzione", 50, 541, "txtManutenzione", families::ControlKind::LineEdit},
      {"Dettagli", 250, 592, "txtDettagli", families::ControlKind::LineEdit},
      {"Officina", 250, 843, "txtOfficina", families::ControlKind::LineEdit},
      {"Costo", 15, 1094, "txtCosto", families::ControlKind::LineEdit},
      {"Contatto", 50, 1110, "txtContatto", families::ControlKind::LineEdit},
      {"Note", 250, 1161, "txtNote", families::ControlKind::LineEdit},
      {"DaConfermare", 2, 1412, "chkDaConfermare", families::ControlKind::CheckBox},
      {"Effettuata", 2, 1415, "chkEffettuata", families::ControlKind::CheckBox},
  };
  const common::RecordLayout& layout = appointments::appointmentLayout();
  ASSERT_EQ(layout.fields().size(), std::size(table));
  EXPECT_EQ(layout.size(), 1418);
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const common::Field& f = layout.fields()[i];
    EXPECT_EQ(f.name, QString::fromLatin1(table[i].field)) << i;
    EXPECT_EQ(f.capacity, table[i].capacity) << table[i].field;
    EXPECT_EQ(f.offset, table[i].offset) << table[i].field;
    const families::FieldBinding* b = appointments::appointmentBindings().of(f.name);
    ASSERT_TRUE(b) << table[i].field;
    EXPECT_EQ(b->control, QString::fromLatin1(table[i].control)) << table[i].field;
    EXPECT_EQ(b->kind, table[i].kind) << table[i].field;
  }
}

TEST(AppointmentRecord, MarksAreStoredAsTheirThreeBytes) {
  const common::RecordLayout& layout = appointments::appointmentLayout();
  common::RecordValues values(layout.fields().size());
  values[23] = QStringLiteral("Sì");
  values[24] = QStringLiteral("No");
  const QByteArray record = common::encodeRecord(layout, values);
  EXPECT_EQ(record.mid(1412, 6), QByteArray("\x02S\xEC\x02No"));
}

}  // namespace
