// The appointment book's card: each of the record's 25 fields on its explicit control, in the
// record's order.
#include <gtest/gtest.h>

#include "appointments/appointmentbindings.h"
#include "common/recordlayout.h"

namespace {

// The table mirrors the layout row by row: field name, the control it is bound to and that
// control's kind, so a field added, dropped or moved in the layout fails at its index.
TEST(AppointmentBindings, TwentyFiveFieldsOnTheirControls) {
  const struct {
    const char* field;
    const char* control;
    families::ControlKind kind;
  } table[] = {
      {"Giorno", "txtGiorno", families::ControlKind::Combo},
      {"Mese", "txtMese", families::ControlKind::Combo},
      {"Anno", "lblAnno", families::ControlKind::Label},
      {"Data", "lblData", families::ControlKind::Label},
      {"OreApp", "txtOreApp", families::ControlKind::Combo},
      {"MinutiApp", "txtMinutiApp", families::ControlKind::Combo},
      {"Ora", "lblOra", families::ControlKind::Label},
      {"Avviso", "txtAvviso", families::ControlKind::LineEdit},
      {"Conducente", "txtConducente", families::ControlKind::LineEdit},
      {"CodFisc", "txtCodFisc", families::ControlKind::LineEdit},
      {"Recapito", "txtRecapito", families::ControlKind::LineEdit},
      {"Veicolo", "txtVeicolo", families::ControlKind::LineEdit},
      {"Marca", "txtMarca", families::ControlKind::LineEdit},
      {"Modello", "txtModello", families::ControlKind::LineEdit},
      {"Colore", "txtColore", families::ControlKind::LineEdit},
      {"Alimentazione", "txtAlimentazione", families::ControlKind::LineEdit},
      {"Targa", "txtTarga", families::ControlKind::LineEdit},
      {"Manutenzione", "txtManutenzione", families::ControlKind::LineEdit},
      {"Dettagli", "txtDettagli", families::ControlKind::LineEdit},
      {"Officina", "txtOfficina", families::ControlKind::LineEdit},
      {"Costo", "txtCosto", families::ControlKind::LineEdit},
      {"Contatto", "txtContatto", families::ControlKind::LineEdit},
      {"Note", "txtNote", families::ControlKind::LineEdit},
      {"DaConfermare", "chkDaConfermare", families::ControlKind::CheckBox},
      {"Effettuata", "chkEffettuata", families::ControlKind::CheckBox},
  };
  const common::RecordLayout& layout = appointments::appointmentLayout();
  // Sizes must match before the loop, which indexes layout.fields() by the table's position.
  ASSERT_EQ(layout.fields().size(), std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const common::Field& f = layout.fields()[i];
    // ASSERT ends the test at the first name out of place, since every later row would then be off
    // by one.
    ASSERT_EQ(f.name, QString::fromLatin1(table[i].field)) << i;
    // The binding is looked up by the layout's field name; a field with no binding gives null,
    // which is checked before b is read.
    const families::FieldBinding* b = appointments::appointmentBindings().of(f.name);
    ASSERT_TRUE(b) << table[i].field;
    EXPECT_EQ(b->control, QString::fromLatin1(table[i].control)) << table[i].field;
    // Labels for Anno, Data and Ora, combos for day, month, hour and minutes, line edits for the
    // text fields, check boxes for the last two.
    EXPECT_EQ(b->kind, table[i].kind) << table[i].field;
  }
}

}  // namespace
