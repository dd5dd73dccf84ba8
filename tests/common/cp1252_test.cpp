#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using common::cp1252Byte;
using common::fitsCp1252;
using common::fromCp1252;
using common::toCp1252;

QByteArray bytesOf(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

// The characters of 0x80 to 0x9F, written out independently of the implementation's table.
constexpr std::array<char16_t, 32> kExpectedHigh = {
    u'\u20AC', 0x0081,   u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0x008D,   u'\u017D', 0x008F,
    0x0090,   u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0x009D,   u'\u017E', u'\u0178',
};

TEST(Cp1252, EncodesEuroAndAccentedLetters) {
  EXPECT_EQ(toCp1252(QStringLiteral("€àè")), bytesOf({0x80, 0xE0, 0xE8}));
  EXPECT_EQ(toCp1252(QStringLiteral("Sì")), bytesOf({0x53, 0xEC}));
}

TEST(Cp1252, DecodesEuroAndAccentedLetters) {
  EXPECT_EQ(fromCp1252(bytesOf({0x80, 0xE0, 0xE8})), QStringLiteral("€àè"));
}

TEST(Cp1252, AsciiIsUnchanged) {
  const QByteArray ascii("Velkaro 3.0 [Accesso] Valore=1A2B\r\n");
  EXPECT_EQ(toCp1252(QString::fromLatin1(ascii)), ascii);
  EXPECT_EQ(fromCp1252(ascii), QString::fromLatin1(ascii));
}

TEST(Cp1252, EveryByteDecodesToItsCharacter) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    char16_t expected = static_cast<char16_t>(b);
    if (b >= 0x80 && b <= 0x9F) expected = kExpectedHigh[b - 0x80];
    const QString s = fromCp1252(bytesOf({b}));
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s.at(0).unicode(), expected);
  }
}

TEST(Cp1252, UndefinedBytesMapToControlCharacters) {
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(fromCp1252(bytesOf({b})).at(0).unicode(), b);
    EXPECT_EQ(toCp1252(QString(QChar(char16_t(b)))), bytesOf({b}));
  }
}

// Long texts are decoded many bytes at a time: a byte of 0x80 to 0x9F anywhere in them, in
// the middle of a run of plain bytes, at its edges or in the last few bytes, still gets its
// own character, and the plain bytes around it theirs.
TEST(Cp1252, LongTextsDecodeEveryByteWherever) {
  for (int length : {7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 47, 100}) {
    for (int at = 0; at < length; ++at) {
      for (int special : {0x80, 0x8D, 0x9F, 0xA0, 0xE0, 0x7F}) {
        SCOPED_TRACE(testing::Message() << length << " " << at << " " << special);
        QByteArray bytes;
        for (int i = 0; i < length; ++i) bytes.append(static_cast<char>(i == at ? special : 0x41 + i % 26));
        const QString text = fromCp1252(bytes);
        ASSERT_EQ(text.size(), length);
        for (int i = 0; i < length; ++i) {
          const int b = static_cast<unsigned char>(bytes[i]);
          const char16_t expected = b >= 0x80 && b <= 0x9F ? kExpectedHigh[b - 0x80] : static_cast<char16_t>(b);
          ASSERT_EQ(text.at(i).unicode(), expected) << "at " << i;
        }
        // The same into a buffer the caller holds, written up to the text's end and no further.
        std::vector<QChar> out(std::size_t(length) + 1, QChar(u'#'));
        EXPECT_EQ(common::fromCp1252(bytes.constData(), length, out.data()), out.data() + length);
        EXPECT_EQ(QString(out.data(), length), text);
        EXPECT_EQ(out.back(), QChar(u'#'));
      }
    }
  }
}

TEST(Cp1252, AllBytesRoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = fromCp1252(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_TRUE(fitsCp1252(text));
  EXPECT_EQ(toCp1252(text), all);
}

TEST(Cp1252, PointerAndSizeKeepsEmbeddedZeros) {
  const char data[] = {'a', '\0', 'b', '\x80'};
  const QString s = fromCp1252(data, 4);
  ASSERT_EQ(s.size(), 4);
  EXPECT_EQ(s.at(1).unicode(), 0);
  EXPECT_EQ(s.at(3), QChar(u'\u20AC'));
  EXPECT_TRUE(fromCp1252(data, 0).isEmpty());
  EXPECT_TRUE(fromCp1252(QByteArray()).isEmpty());
}

TEST(Cp1252, CharacterOutsideTheCodePageBecomesQuestionMark) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QString(QChar(u'\u0100')), "?"},                       // Latin A with macron
      {QString(QChar(u'\u20AD')), "?"},                       // kip sign, next to the euro
      {QString(QChar(u'\u0080')), "?"},                       // 0x80 is the euro, not U+0080
      {QString(QChar(u'\u009E')), "?"},                       // 0x9E is z caron, not U+009E
      {QStringLiteral("a\u4E2Db"), "a?b"},                    // CJK
      {QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x?y"},        // surrogate pair: one '?'
      {QString(QChar(u'\xD83D')), "?"},                       // lone high surrogate
      {QString(QChar(u'\xDE00')) + QLatin1Char('z'), "?z"},   // lone low surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdU16String().size());
    EXPECT_EQ(toCp1252(c.text), c.bytes);
    EXPECT_FALSE(fitsCp1252(c.text));
  }
  EXPECT_EQ(cp1252Byte(QChar(u'\u0100')), '?');
}

TEST(Cp1252, EverySpecialCharacterEncodesToItsByte) {
  for (int b = 0x80; b <= 0x9F; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(static_cast<unsigned char>(cp1252Byte(QChar(kExpectedHigh[b - 0x80]))), b);
  }
}

TEST(Cp1252, FitsCp1252) {
  EXPECT_TRUE(fitsCp1252(QString()));
  EXPECT_TRUE(fitsCp1252(QStringLiteral("Sì, è già l'€ – “ok”")));
  EXPECT_FALSE(fitsCp1252(QStringLiteral("Ω")));
}

}  // namespace

// A record's bytes are compared with a text as they decode, without decoding them.
TEST(Cp1252Compare, BytesAreTheTextTheyDecodeTo) {
  struct Case {
    const char16_t* text;
    QByteArray bytes;
    bool same;
  };
  const Case cases[] = {
      {u"", QByteArray(), true},
      {u"Però", QByteArray("Per\xF2"), true},
      {u"€ 5", QByteArray("\x80 5"), true},
      {u"\u0080 5", QByteArray("\x80 5"), false},  // the euro's byte is not the control character
      {u"\u0081", QByteArray("\x81"), true},       // an undefined byte is the control character
      {u"ab", QByteArray("abc"), false},
      {u"abc", QByteArray("abd"), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::sameAsCp1252(QStringView(c.text), c.bytes), c.same) << QString::fromUtf16(c.text).toStdString();
}

// Long texts are compared many characters at a time: a difference or a byte of 0x80 to 0x9F
// anywhere must still count, in texts of every length.
TEST(Cp1252Compare, ADifferenceAnywhereInTextsOfEveryLength) {
  for (int length = 1; length <= 40; ++length) {
    QByteArray bytes(length, 'a');
    for (int i = 0; i < length; ++i) bytes[i] = char('a' + i % 26);
    const QString text = QString::fromLatin1(bytes);
    EXPECT_TRUE(common::sameAsCp1252(text, bytes)) << length;
    for (int at = 0; at < length; ++at) {
      QString other = text;
      other[at] = QLatin1Char('!');
      EXPECT_FALSE(common::sameAsCp1252(other, bytes)) << length << " at " << at;
      QByteArray euro = bytes;
      euro[at] = '\x80';
      QString withEuro = text;
      withEuro[at] = QChar(0x20AC);
      EXPECT_TRUE(common::sameAsCp1252(withEuro, euro)) << length << " at " << at;
      withEuro[at] = QChar(0x80);
      EXPECT_FALSE(common::sameAsCp1252(withEuro, euro)) << length << " at " << at;
    }
  }
}
