/*
 * Checks the patient record layout against fixed byte positions: each field's offset and capacity,
 * the record size of 46,020 bytes, the order of fields, and encoding and decoding of whole
 * records. Single fields sit in kSingleFields, and repeated rows sit in kRowFields as a first
 * offset plus a step. expectField looks each name up in patientLayout(). A field starts with a
 * length byte before its characters, so its size is capacity + 1, and a row's step equals that
 * size.
 */
#include "domain/patients/patientrecord.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <iterator>
#include <utility>

#include "common/programfolder.h"
#include "common/recordlayout.h"

namespace {

using common::RecordValues;
using patients::patientLayout;

struct Expected {
  const char* name;
  int offset;
  int capacity;
};

// The fields written out one by one, with their offsets and capacities.
constexpr Expected kSingleFields[] = {
    // Personal data.
    {"Cognome", 0, 50}, {"Nome", 51, 50}, {"CodFisc", 102, 16}, {"Sesso", 119, 1}, {"DataNasc", 121, 10},
    {"ComuneNasc", 132, 50}, {"ProvNasc", 183, 2}, {"Iva", 186, 11}, {"Indirizzo", 198, 50}, {"Cap", 249, 5},
    {"ComuneRes", 255, 50}, {"ProvRes", 306, 2}, {"TelCasa", 309, 30}, {"TelUff", 340, 30},
    {"TelCel", 371, 30}, {"Fax", 402, 30}, {"Recapito", 433, 30}, {"Email", 464, 50}, {"Orari", 515, 250},
    {"Iban", 766, 27}, {"Intestatario", 794, 50}, {"Professione", 845, 50}, {"Carta", 896, 50},
    {"ScadeCarta", 947, 30}, {"Pagamento", 978, 120}, {"Medico", 1099, 50}, {"Tessera", 1150, 50},
    {"Note", 1201, 250}, {"Privacy", 1452, 50},
    // Anamnesis.
    {"Peso", 41659, 20}, {"Altezza", 41680, 20}, {"Gruppo", 41701, 20}, {"Asl", 41722, 30},
    {"Disfunzioni", 41753, 250}, {"Protesi", 42004, 250}, {"Handicap", 42255, 250},
    {"Interventi", 42506, 250}, {"Vaccinazioni", 42757, 250}, {"Malattie", 43008, 250},
    {"Patologie", 43259, 250}, {"Terapie", 43510, 250}, {"Farmaci", 43761, 250}, {"Allergie", 44012, 250},
    {"Raccomandazioni", 44263, 250},
};

// Numbered rows: row n is at first + step * (n - 1).
struct ExpectedRows {
  const char* prefix;
  int count;
  int first;
  int step;
  int capacity;
};

// For example, the DataPrest rows step by 11 from 6651. DataPrest96 is at 6651 + 11 × 95 = 7696
// and ends at 7706, right before OraPrest01 at 7707.
constexpr ExpectedRows kRowFields[] = {
    {"InizioTerap", 18, 1503, 11, 10}, {"FineTerap", 18, 1701, 11, 10}, {"Terapia", 18, 1899, 251, 250},
    {"Costo", 18, 6417, 13, 12},       {"DataPrest", 96, 6651, 11, 10}, {"OraPrest", 96, 7707, 6, 5},
    {"TipoPrest", 96, 8283, 251, 250}, {"ImpPrest", 96, 32379, 13, 12}, {"Dente", 32, 33627, 251, 250},
    {"File", 3, 44514, 251, 250},      {"Desc", 3, 45267, 251, 250},
};

// Pads the number to two digits, so ("Dente", 3) gives "Dente03" and ("DataPrest", 96) gives
// "DataPrest96".
QString numbered(const char* prefix, int n) {
  return QLatin1String(prefix) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// ASSERT_NE returns only from this helper, so a missing name fails the test but the loop goes on
// with the next field.
void expectField(const QString& name, int offset, int capacity) {
  const common::Field* f = patientLayout().field(name);
  ASSERT_NE(f, nullptr) << name.toStdString();
  EXPECT_EQ(f->offset, offset) << name.toStdString();
  EXPECT_EQ(f->capacity, capacity) << name.toStdString();
  EXPECT_EQ(f->kind, common::FieldKind::Counted) << name.toStdString();
}

// The 538 fields are 44 single fields plus 494 numbered rows: 4 × 18, 4 × 96, 32 and 2 × 3.
TEST(PatientRecordTest, SizeAndFieldCount) {
  EXPECT_EQ(patientLayout().size(), patients::kPatientRecordSize);
  EXPECT_EQ(patientLayout().size(), 46020);
  EXPECT_EQ(patientLayout().fields().size(), 538u);
}

TEST(PatientRecordTest, SingleFieldOffsets) {
  for (const Expected& e : kSingleFields) expectField(QLatin1String(e.name), e.offset, e.capacity);
}

TEST(PatientRecordTest, RowFieldOffsets) {
  int fields = 0;
  for (const ExpectedRows& r : kRowFields) {
    for (int n = 1; n <= r.count; ++n) expectField(numbered(r.prefix, n), r.first + r.step * (n - 1), r.capacity);
    fields += r.count;
  }
  EXPECT_EQ(fields + int(std::size(kSingleFields)), 538);
}

TEST(PatientRecordTest, BlockBoundaries) {
  // Gives a field's last byte, offset + size − 1, or −1 for an unknown name. Privacy starts at
  // 1452 and takes 51 bytes, so it ends at 1502, just before InizioTerap01 at 1503.
  const auto end = [](const char* name) {
    const common::Field* f = patientLayout().field(QLatin1String(name));
    return f ? f->offset + f->size() - 1 : -1;
  };
  EXPECT_EQ(end("Privacy"), 1502);
  EXPECT_EQ(end("Costo18"), 6650);
  EXPECT_EQ(end("ImpPrest96"), 33626);
  EXPECT_EQ(end("Dente32"), 41658);
  EXPECT_EQ(end("Raccomandazioni"), 44513);
  EXPECT_EQ(end("Desc03"), 46019);
  // In record order: the fields follow one another in the order of the blocks.
  const auto& fields = patientLayout().fields();
  EXPECT_EQ(fields.front().name, QStringLiteral("Cognome"));
  // There are 29 personal fields before this one. Four blocks of 18 bring DataPrest01 to 101, four
  // of 96 bring Dente01 to 485, 32 teeth bring Peso to 517, and 15 anamnesis fields bring File01
  // to 532.
  EXPECT_EQ(fields[29].name, QStringLiteral("InizioTerap01"));
  EXPECT_EQ(fields[101].name, QStringLiteral("DataPrest01"));
  EXPECT_EQ(fields[485].name, QStringLiteral("Dente01"));
  EXPECT_EQ(fields[517].name, QStringLiteral("Peso"));
  EXPECT_EQ(fields[532].name, QStringLiteral("File01"));
  EXPECT_EQ(fields.back().name, QStringLiteral("Desc03"));
}

TEST(PatientRecordTest, ArchiveInTheProgramFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  common::setProgramFolder(dir.path());
  EXPECT_EQ(patients::patientArchivePath(), dir.path() + QStringLiteral("/Pazienti.pro"));
  // The program folder is process-wide state, so it is reset before later tests read it.
  common::setProgramFolder(QString());
}

// A card with only the surname is stored whole, and nothing of the card encoded before it
// (every field full) can be found in it.
TEST(PatientRecordTest, CardIsEncodedAfresh) {
  const auto& layout = patientLayout();
  RecordValues full;
  // Every field is filled to capacity with X, then the surname is replaced. The X count is the
  // record size less the 538 length bytes and the surname's 50 bytes.
  for (const common::Field& f : layout.fields()) full.push_back(QString(f.capacity, QLatin1Char('X')));
  full[0] = QStringLiteral("Bianchi");
  const QByteArray first = common::encodeRecord(layout, full);
  EXPECT_EQ(first.count('X'), layout.size() - 538 - 50);

  RecordValues surname(layout.fields().size());
  surname[0] = QStringLiteral(" Ros ");
  const QByteArray second = common::encodeRecord(layout, surname);
  ASSERT_EQ(second.size(), 46020);
  // Only the first four bytes are nonzero, a length byte and three characters. So the spaces
  // around " Ros " are not stored, and nothing of the full card remains.
  QByteArray expected(46020, '\0');
  expected.replace(0, 4, QByteArray::fromHex("03526F73"));
  EXPECT_EQ(second, expected);
}

TEST(PatientRecordTest, LongAttachmentNameIsCut) {
  const auto& layout = patientLayout();
  RecordValues values(layout.fields().size());
  const int file = layout.indexOf(QStringLiteral("File02"));
  values[size_t(file)] = QString(300, QLatin1Char('a')) + QStringLiteral(".pdf");
  const QByteArray record = common::encodeRecord(layout, values);
  const int offset = layout.fields()[size_t(file)].offset;
  // The 304 characters are cut to their first 250 with length byte 250. The byte at offset + 251,
  // File03's length byte, stays zero, so the cut does not spill over.
  EXPECT_EQ(static_cast<unsigned char>(record[offset]), 250);
  EXPECT_EQ(record.mid(offset + 1, 250), QByteArray(250, 'a'));
  EXPECT_EQ(record[offset + 251], '\0');  // File03's length byte
  EXPECT_EQ(common::decodeRecord(layout, record)[size_t(file)], QString(250, QLatin1Char('a')));
}

}  // namespace
