// The three register records pinned field by field (offset and capacity), their sizes and
// the bytes of the yes/no marks.
#include <gtest/gtest.h>

#include "common/recordlayout.h"
#include "domain/registers/registerrecords.h"

namespace {

// Pins the three register layouts against fixed tables of field name, offset and capacity, checks
// each record size, and checks the bytes a yes/no mark is stored as. Every field is Counted and
// starts one byte past the previous field's end, so it takes its capacity plus one byte. For
// example, Ditta at 0 with capacity 50 is followed by Titolare at 51. FieldAt is one row of such a
// table, and expectLayout walks a layout against it.
struct FieldAt {
  const char* name;
  int offset;
  int capacity;
};

// The field count is asserted rather than expected because the loop indexes fields() by the
// position in expected, and a shorter layout would be read out of range.
void expectLayout(const common::RecordLayout& layout, const std::vector<FieldAt>& expected, int size) {
  EXPECT_EQ(layout.size(), size);
  ASSERT_EQ(layout.fields().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const common::Field& f = layout.fields()[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(f.name, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(f.offset, expected[i].offset);
    EXPECT_EQ(f.capacity, expected[i].capacity);
    // Every field in all three tables must be Counted.
    EXPECT_EQ(f.kind, common::FieldKind::Counted);
  }
}

// The last field, Desc03 at 3392 with capacity 250, ends at 3392 + 250 + 1 = 3643, which is the
// supplier record size.
TEST(RegisterRecords, SupplierFieldsLieWhereTheArchiveHasThem) {
  expectLayout(registers::supplierLayout(),
               {{"Ditta", 0, 50},        {"Titolare", 51, 120},   {"Recapito", 172, 50},     {"IndirizzoRes", 223, 50},
                {"ProvRes", 274, 2},     {"ComuneRes", 277, 50},  {"CapRes", 328, 5},        {"Pagamento", 334, 250},
                {"TelCasa", 585, 30},    {"TelUff", 616, 30},     {"TelCel", 647, 30},       {"Fax", 678, 30},
                {"Email", 709, 50},      {"CodFisc", 760, 16},    {"Carta", 777, 30},        {"ScadeCarta", 808, 30},
                {"PartitaIva", 839, 11}, {"Iban", 851, 27},       {"Articoli", 879, 250},    {"Offerte", 1130, 250},
                {"Ordine", 1381, 250},   {"Questioni", 1632, 250}, {"Note", 1883, 250},      {"Ricontatta", 2134, 2},
                {"File01", 2137, 250},   {"File02", 2388, 250},   {"File03", 2639, 250},     {"Desc01", 2890, 250},
                {"Desc02", 3141, 250},   {"Desc03", 3392, 250}},
               registers::kSupplierRecordSize);
  // The constant is also pinned to a literal, so the layout and the constant cannot drift together
  // unnoticed.
  EXPECT_EQ(registers::kSupplierRecordSize, 3643);
}

TEST(RegisterRecords, PriceListFieldsLieWhereTheArchiveHasThem) {
  expectLayout(registers::priceListLayout(),
               {{"Descrizione", 0, 55},     {"Prezzo", 56, 10},       {"Tipologia", 67, 50},   {"Tempi", 118, 250},
                {"Supplementi", 369, 20},   {"Personale", 390, 250},  {"Note", 641, 250},      {"Marca", 892, 50},
                {"Collocazione", 943, 120}, {"Giacenza", 1064, 15},   {"Sottoscorta", 1080, 15}, {"Costo", 1096, 15},
                {"Valore", 1112, 15},       {"Fornitore", 1128, 250}, {"Ordine", 1379, 250},   {"File01", 1630, 250},
                {"File02", 1881, 250},      {"File03", 2132, 250},    {"Desc01", 2383, 250},   {"Desc02", 2634, 250},
                {"Desc03", 2885, 250}},
               registers::kPriceListRecordSize);
  // The last field, Desc03, gives 2885 + 250 + 1 = 3136.
  EXPECT_EQ(registers::kPriceListRecordSize, 3136);
}

TEST(RegisterRecords, DrugFieldsLieWhereTheArchiveHasThem) {
  expectLayout(registers::drugLayout(),
               {{"Farmaco", 0, 50},          {"Produttore", 51, 50},         {"Principio", 102, 120},
                {"Composizione", 223, 250},  {"Categoria", 474, 50},         {"TipoRic", 525, 50},
                {"CodMin", 576, 30},         {"Classe", 607, 30},            {"NotaAifa", 638, 50},
                {"Atc", 689, 20},            {"Forma", 710, 50},             {"Regime", 761, 50},
                {"Durata", 812, 50},         {"Periodo", 863, 50},           {"DosaggioBam", 914, 50},
                {"DosaggioAdu", 965, 50},    {"DosaggioAnz", 1016, 50},      {"Conservazione", 1067, 50},
                {"Confezione", 1118, 50},    {"Prezzo", 1169, 15},           {"Indicazioni", 1185, 250},
                {"Controindicazioni", 1436, 250}, {"Interazioni", 1687, 250}, {"Avvertenze", 1938, 250},
                {"Annotazioni", 2189, 250},  {"DaOrdinare", 2440, 2},        {"File01", 2443, 250},
                {"File02", 2694, 250},       {"File03", 2945, 250},          {"Desc01", 3196, 250},
                {"Desc02", 3447, 250},       {"Desc03", 3698, 250}},
               registers::kDrugRecordSize);
  // The last field, Desc03, gives 3698 + 250 + 1 = 3949.
  EXPECT_EQ(registers::kDrugRecordSize, 3949);
}

// Only the supplier and drug records have a mark. Each mark is encoded once as yesText and once as
// noText with every other field empty, and the three bytes at its offset are compared with fixed
// bytes.
TEST(RegisterRecords, YesNoMarksAreStoredAsTheirThreeBytes) {
  struct Mark {
    const common::RecordLayout& layout;
    const char* field;
    int offset;
  };
  for (const Mark& m : {Mark{registers::supplierLayout(), "Ricontatta", 2134}, Mark{registers::drugLayout(), "DaOrdinare", 2440}}) {
    SCOPED_TRACE(m.field);
    common::RecordValues values(m.layout.fields().size());
    values[m.layout.indexOf(QString::fromLatin1(m.field))] = common::yesText();
    EXPECT_EQ(common::encodeRecord(m.layout, values).mid(m.offset, 3), QByteArray("\x02\x53\xEC", 3));
    // The same values are reused with only the mark changed, so any difference in those bytes
    // comes from the mark alone.
    values[m.layout.indexOf(QString::fromLatin1(m.field))] = common::noText();
    EXPECT_EQ(common::encodeRecord(m.layout, values).mid(m.offset, 3), QByteArray("\x02\x4E\x6F", 3));
  }
}

}  // namespace
