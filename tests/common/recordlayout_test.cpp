/*
 * Tests for the fixed-size binary record format. Field specs become a layout with packed offsets,
 * and each text is encoded into its field and decoded back. A counted field holds a length byte
 * and then its capacity in bytes. A terminated field holds the text and a zero, capacity plus one
 * bytes. Texts are stored in Windows-1252, with '?' for characters it lacks. The layout checks
 * come first, then each text kind alone, then whole records, where encodeRecord and decodeRecord
 * take one value per field in layout order.
 */
#include "common/recordlayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

using common::decodeCountedText;
using common::decodeRecord;
using common::decodeTerminatedText;
using common::encodeCountedText;
using common::encodeRecord;
using common::encodeTerminatedText;
using common::FieldKind;
using common::RecordLayout;
using common::RecordValues;

// QByteArray::fromHex skips characters that are not hex digits, so the spaces grouping the
// expected bytes below are ignored.
QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }

// ---- layouts -----------------------------------------------------------------------------

TEST(RecordLayoutTest, RowsAreNumberedWithTwoDigits) {
  // rows(prefix, first, last, capacity[, kind]) makes one spec per number from first to last
  // inclusive, so 1 to 96 gives 96 specs, each name padded to two digits.
  const auto specs = common::rows(QStringLiteral("DataPrest"), 1, 96, 10);
  ASSERT_EQ(specs.size(), 96u);
  EXPECT_EQ(specs.front().name, QStringLiteral("DataPrest01"));
  EXPECT_EQ(specs[8].name, QStringLiteral("DataPrest09"));
  EXPECT_EQ(specs[9].name, QStringLiteral("DataPrest10"));
  EXPECT_EQ(specs.back().name, QStringLiteral("DataPrest96"));
  for (const auto& s : specs) {
    EXPECT_EQ(s.capacity, 10);
    EXPECT_EQ(s.kind, FieldKind::Counted);
  }
  // Numbers 3 to 4 give two specs, and the optional last argument sets the kind of every one of
  // them.
  const auto terminated = common::rows(QStringLiteral("Riga"), 3, 4, 80, FieldKind::Terminated);
  ASSERT_EQ(terminated.size(), 2u);
  EXPECT_EQ(terminated[0].name, QStringLiteral("Riga03"));
  EXPECT_EQ(terminated[1].kind, FieldKind::Terminated);
}

// Each field takes capacity + 1 bytes: a counted field adds its length byte and a terminated one
// its zero. Here A takes 2, B 6, C 3 and D 256, so the offsets run 0, 2, 8, 11 and the record is
// 267 bytes.
TEST(RecordLayoutTest, OffsetsFollowTheOrderWithNoGaps) {
  const RecordLayout layout({{QStringLiteral("A"), 1},
                             {QStringLiteral("B"), 5},
                             {QStringLiteral("C"), 2, FieldKind::Terminated},
                             {QStringLiteral("D"), 255}});
  EXPECT_EQ(layout.size(), 2 + 6 + 3 + 256);
  ASSERT_EQ(layout.fields().size(), 4u);
  const int offsets[] = {0, 2, 8, 11};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(layout.fields()[i].offset, offsets[i]) << i;
  ASSERT_NE(layout.field(QStringLiteral("C")), nullptr);
  EXPECT_EQ(layout.field(QStringLiteral("C"))->offset, 8);
  EXPECT_EQ(layout.field(QStringLiteral("C"))->size(), 3);
  EXPECT_EQ(layout.indexOf(QStringLiteral("D")), 3);
  // Names are matched exactly.
  EXPECT_EQ(layout.field(QStringLiteral("c")), nullptr);
  EXPECT_EQ(layout.indexOf(QStringLiteral("E")), -1);
}

// Each bad spec alone is enough to make the constructor throw: a repeated name, a null name, or a
// capacity of zero.
TEST(RecordLayoutTest, RefusesFieldsItCannotStore) {
  using Specs = std::vector<common::FieldSpec>;
  EXPECT_THROW(RecordLayout(Specs{{QStringLiteral("A"), 3}, {QStringLiteral("A"), 4}}), std::invalid_argument);
  EXPECT_THROW(RecordLayout(Specs{{QString(), 3}}), std::invalid_argument);
  EXPECT_THROW(RecordLayout(Specs{{QStringLiteral("A"), 0}}), std::invalid_argument);
  // A length byte cannot count past 255; a terminated text has no such limit.
  EXPECT_THROW(RecordLayout(Specs{{QStringLiteral("A"), 256}}), std::invalid_argument);
  // A terminated text of capacity 1000 gives 1000 + 1 bytes for its zero.
  EXPECT_EQ(RecordLayout(Specs{{QStringLiteral("A"), 1000, FieldKind::Terminated}}).size(), 1001);
}

// ---- counted text ------------------------------------------------------------------------

struct CountedCase {
  // Shown as the case's name in failure output through PrintTo.
  const char* what;
  QString text;
  int capacity;
  QByteArray bytes;
};

// Lets gtest print a failing parameter by its description instead of dumping the whole struct.
void PrintTo(const CountedCase& c, std::ostream* os) { *os << c.what; }

class CountedTextBytes : public testing::TestWithParam<CountedCase> {};

TEST_P(CountedTextBytes, EncodesToTheseBytes) {
  const CountedCase& c = GetParam();
  // Both sides are compared as spaced hex, so a failure shows readable bytes.
  EXPECT_EQ(encodeCountedText(c.text, c.capacity).toHex(' '), c.bytes.toHex(' ')) << c.what;
}

// In every case the output is one length byte and then exactly capacity bytes, zero-filled after
// the text. Trimming drops characters up to U+0020 from both ends before the text is cut to
// capacity. That is why "  Ab cd" keeps "Ab " with its trailing blank, and why an empty or
// all-blank text at capacity 3 gives four zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountedTextBytes,
    testing::Values(
        CountedCase{"yes", common::yesText(), common::kYesNoCapacity, hex("0253EC")},
        CountedCase{"no", common::noText(), common::kYesNoCapacity, hex("024E6F")},
        CountedCase{"empty", QString(), 3, hex("00000000")},
        CountedCase{"blanks only", QStringLiteral(" \t\r\n "), 3, hex("00000000")},
        CountedCase{"trimmed, zeros after", QStringLiteral("  Ros\t\r\n"), 7, hex("03526F7300000000")},
        CountedCase{"control characters trimmed", QStringLiteral("\x01" "A\x1F"), 2, hex("014100")},
        CountedCase{"no-break space kept", QStringLiteral("\u00A0A"), 2, hex("02A041")},
        CountedCase{"cut to capacity", QStringLiteral("Bianchi"), 3, hex("03426961")},
        CountedCase{"cut after the trim keeps a blank", QStringLiteral("  Ab cd"), 3, hex("03416220")},
        CountedCase{"inner blanks kept", QStringLiteral("De Luca"), 8, hex("07446520 4C756361 00")},
        CountedCase{"Windows-1252 letters", QStringLiteral("€ àè"), 5, hex("048020E0E8 00")},
        CountedCase{"missing characters as '?'", QStringLiteral("Łódź"), 4, hex("043FF3643F")},
        CountedCase{"a surrogate pair is one '?'", QStringLiteral("\U0001F600x"), 3, hex("023F7800")}));

// 300 characters are cut to the largest capacity, 255, which still fits the length byte.
TEST(CountedTextTest, FullCapacityOf255) {
  const QByteArray bytes = encodeCountedText(QString(300, QLatin1Char('x')), 255);
  ASSERT_EQ(bytes.size(), 256);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 255);
  EXPECT_EQ(bytes.mid(1), QByteArray(255, 'x'));
}

// A shorter text stored where a longer one was leaves zeros, never the remains of the
// longer one: each record is encoded afresh.
TEST(CountedTextTest, ShorterTextAfterLongerLeavesZeros) {
  // Cognome takes 1 + 50 bytes, so Nome begins at offset 51, where the expected record places its
  // length byte and text.
  const RecordLayout layout({{QStringLiteral("Cognome"), 50}, {QStringLiteral("Nome"), 50}});
  const QByteArray first = encodeRecord(layout, {QStringLiteral("Bianchi"), QStringLiteral("Giovanni")});
  const QByteArray second = encodeRecord(layout, {QStringLiteral("Ros"), QStringLiteral("Ugo")});
  EXPECT_EQ(first.left(8).toHex(' '), hex("07426961 6E636869").toHex(' '));
  EXPECT_EQ(second.left(8).toHex(' '), hex("03526F7300000000").toHex(' '));
  QByteArray expected(layout.size(), '\0');
  expected.replace(0, 4, hex("03526F73"));
  expected.replace(51, 4, hex("0355676F"));
  EXPECT_EQ(second, expected);
}

// The decoder reads only as many bytes as the length byte counts, so the bytes after the text are
// ignored and a zero length gives a null QString.
TEST(CountedTextTest, DecodesTheCountedCharacters) {
  EXPECT_EQ(decodeCountedText(hex("0253EC").constData(), 2), QStringLiteral("Sì"));
  EXPECT_EQ(decodeCountedText(hex("03526F73 6E636869").constData(), 7), QStringLiteral("Ros"));
  EXPECT_EQ(decodeCountedText(hex("00414243").constData(), 3), QString());
  // Stored blanks come back: the window trims, not the record.
  EXPECT_EQ(decodeCountedText(hex("03416220").constData(), 3), QStringLiteral("Ab "));
  // Bytes that Windows-1252 leaves without a letter come back as the code point of the same
  // number, as the last two expected characters show.
  EXPECT_EQ(decodeCountedText(hex("038081 9D").constData(), 3), QStringLiteral("€\u0081\u009D"));
}

// The decoder takes the smaller of the length byte and the capacity. A length of 9 at capacity 3
// reads 3 bytes, and 255 at capacity 2 reads 2.
TEST(CountedTextTest, LengthByteAboveCapacityIsClamped) {
  // The bytes after the field must not be read.
  EXPECT_EQ(decodeCountedText(hex("09414243 5A5A5A5A5A5A").constData(), 3), QStringLiteral("ABC"));
  EXPECT_EQ(decodeCountedText(hex("FF4142 5A").constData(), 2), QStringLiteral("AB"));
}

// ---- terminated text ---------------------------------------------------------------------

TEST(TerminatedTextTest, StoredAsGivenThenZero) {
  // Terminated texts are not trimmed: " ab " at capacity 5 fills 4 of the 6 bytes and leaves 2
  // zeros.
  EXPECT_EQ(encodeTerminatedText(QStringLiteral(" ab "), 5).toHex(' '), hex("20616220 0000").toHex(' '));
  // A text longer than the capacity is cut to it, and the final zero is still written.
  EXPECT_EQ(encodeTerminatedText(QStringLiteral("abcdef"), 3).toHex(' '), hex("61626300").toHex(' '));
  EXPECT_EQ(encodeTerminatedText(QString(), 2).toHex(' '), hex("000000").toHex(' '));
  // The line break is kept byte for byte. The 10 characters leave 3 zeros in the 13-byte field.
  EXPECT_EQ(encodeTerminatedText(QStringLiteral("Già\r\nfatto"), 12).toHex(' '),
            hex("4769E00D0A666174746F000000").toHex(' '));
}

// Decoding stops at the first zero, and without one it reads the full capacity + 1 bytes of the
// field.
TEST(TerminatedTextTest, DecodesUpToTheZeroOrTheWholeField) {
  EXPECT_EQ(decodeTerminatedText(hex("61620063").constData(), 3), QStringLiteral("ab"));
  EXPECT_EQ(decodeTerminatedText(hex("00616263").constData(), 3), QString());
  // No terminator within the field: the whole field, nothing past it.
  EXPECT_EQ(decodeTerminatedText(hex("61626364 00").constData(), 3), QStringLiteral("abcd"));
  // At capacity 1 the field is 2 bytes, so both letters are read and the bytes after them are not.
  EXPECT_EQ(decodeTerminatedText(hex("E8E9 5A5A").constData(), 1), QStringLiteral("èé"));
}

// Plain characters are copied several at a time: a character that is not the same byte in
// Windows-1252 must be written as its own byte wherever it falls in a text of any length,
// with the plain ones before and after it unchanged.
TEST(TerminatedTextTest, OneOddCharacterAnywhereInTextsOfEveryLength) {
  // A character paired with the single byte expected for it in the encoded text.
  struct Odd {
    QString text;  // one character as typed
    char byte;     // what the archive holds for it
  };
  // The list mixes characters that Windows-1252 holds with ones it lacks. The emoji is two UTF-16
  // units, yet it must still give a single '?'.
  const Odd odds[] = {
      {QStringLiteral("€"), '\x80'}, {QStringLiteral("œ"), '\x9C'}, {QStringLiteral("à"), '\xE0'},
      {QStringLiteral("ÿ"), '\xFF'}, {QStringLiteral("一"), '?'},     {QString::fromUcs4(U"😀", 1), '?'},
      {QStringLiteral("\u0085"), '?'},
  };
  // Every odd character is tried at every position of every text length from 1 to 26.
  for (const Odd& odd : odds) {
    for (int length = 1; length <= 26; ++length) {
      for (int at = 0; at < length; ++at) {
        QString text(length, QLatin1Char('a'));
        // The filler is a distinct letter per position, so a shifted or doubled byte changes the
        // output.
        for (int i = 0; i < length; ++i) text[i] = QLatin1Char(char('a' + i % 26));
        QByteArray expected = text.toLatin1();
        // Replacing one unit with the two-unit emoji lengthens the text, but the expected bytes
        // stay length long because the pair becomes one byte.
        text.replace(at, 1, odd.text);
        expected[at] = odd.byte;
        // Capacity length + 2 gives length + 3 bytes, so three zeros follow the text.
        expected.append(QByteArray(3, '\0'));
        EXPECT_EQ(encodeTerminatedText(text, length + 2), expected)
            << "length " << length << ", odd character at " << at << ": " << odd.text.toStdString();
      }
    }
  }
}

// ---- whole records -----------------------------------------------------------------------

TEST(RecordTest, RoundTripGivesTheStoredTexts) {
  // The field sizes are 6, 7, 3 and 5 bytes, 21 in all, which the size assertion and the expected
  // hex follow.
  const RecordLayout layout({{QStringLiteral("Nome"), 5},
                             {QStringLiteral("Testo"), 6, FieldKind::Terminated},
                             {QStringLiteral("Flag"), 2},
                             {QStringLiteral("Vuoto"), 4}});
  // One value per field, in layout order. The counted name is trimmed and then cut to 5
  // characters, while the terminated text keeps its blanks and its line break.
  const RecordValues in = {QStringLiteral("  Maria Rosa "), QStringLiteral(" riga\n"), common::yesText(), QString()};
  const QByteArray record = encodeRecord(layout, in);
  ASSERT_EQ(record.size(), layout.size());
  EXPECT_EQ(record.toHex(' '), hex("054D61726961 2072696761 0A 00 0253EC 0000000000").toHex(' '));
  const RecordValues out = decodeRecord(layout, record);
  const RecordValues expected = {QStringLiteral("Maria"), QStringLiteral(" riga\n"), QStringLiteral("Sì"), QString()};
  EXPECT_EQ(out, expected);
}

// Two counted fields of capacity 3 make an 8-byte layout.
TEST(RecordTest, WrongNumberOfValuesOrShortRecordIsRefused) {
  const RecordLayout layout({{QStringLiteral("A"), 3}, {QStringLiteral("B"), 3}});
  EXPECT_THROW(encodeRecord(layout, {QStringLiteral("x")}), std::invalid_argument);
  EXPECT_THROW(encodeRecord(layout, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}),
               std::invalid_argument);
  // A record one byte short of the layout is refused, and an all-zero record of the right size
  // decodes to null texts.
  EXPECT_THROW(decodeRecord(layout, QByteArray(7, '\0')), std::invalid_argument);
  EXPECT_EQ(decodeRecord(layout, QByteArray(8, '\0')), (RecordValues{QString(), QString()}));
}

}  // namespace
