/*
 * Checks Crypt::Encrypt and Crypt::Decrypt against a fixed table of plain and scrambled pairs, in
 * both directions. Each plain character becomes two upper-case hex digits. Further tests cover how
 * the decoder treats lower-case digits, a trailing odd digit and non-hex pairs. They also check
 * long round trips, that each output byte depends on the earlier input, and that characters above
 * Latin-1 lose their high byte.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "domain/shell/crypt.h"

namespace {
using namespace std::literals;

// One table row: UTF-16 plain text and the hex text Encrypt must produce for it.
struct Case {
  std::u16string_view plain;
  const char* scrambled;
};

// Values worked out by hand from the running key 0x3B5E, x 0x9A73, + 0x71D4.
const Case kCases[] = {
    {u""sv, ""},
    {u"A"sv, "7A"},
    {u"a"sv, "5A"},
    {u"AB"sv, "7A01"},
    {u"BA"sv, "79E8"},
    {u"PASSWORD"sv, "6B9A375DE92C21D0"},
    {u"BROMWELDIPSOCK"sv, "79FB6B4F04B54B7C63649B304516"},
    {u"\u00C8\u00C9"sv, "F38D"},
    {u" X "sv, "1BAB00"},
    {u"\u0000\u00FF"sv, "3BBE"},
};

TEST(Crypt, EncryptAndDecryptTheTable) {
  for (const Case& c : kCases) {
    // The text is built from UTF-16 data with an explicit length, so the embedded U+0000 in the
    // last row is kept rather than ending the string.
    const QString plain = QString::fromUtf16(c.plain.data(), qsizetype(c.plain.size()));
    SCOPED_TRACE(c.scrambled);
    EXPECT_EQ(Crypt::Encrypt(plain), QLatin1String(c.scrambled));
    EXPECT_EQ(Crypt::Decrypt(QLatin1String(c.scrambled)), plain);
  }
}

TEST(Crypt, LowerCaseDigitsReadLikeUpperCase) {
  EXPECT_EQ(Crypt::Decrypt(QStringLiteral("79fb6b4f04b54b7c63649b304516")), QStringLiteral("BROMWELDIPSOCK"));
}

TEST(Crypt, OddDigitIsIgnored) {
  // Seven digits hold three full pairs, so three characters come back and the lone last digit is
  // dropped.
  EXPECT_EQ(Crypt::Decrypt(QStringLiteral("6B76584")), QStringLiteral("PAS"));
}

TEST(Crypt, ANonHexadecimalPairGivesNothing) {
  // A leading space and a minus sign count as non-hex as well, and each bad pair throws instead of
  // returning partial text.
  for (const char* bad : {"6B76G8", "6B7658ZZ", "G0", " 7A", "7A-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Crypt::Decrypt(QLatin1String(bad)), Crypt::ConversionError);
  }
}

TEST(Crypt, LongTextRoundTrips) {
  QString text;
  // (i × 37) mod 256 keeps every code within 0–255, which the store can give back. 300 characters
  // give 600 hex digits.
  for (int i = 0; i < 300; ++i) text += QChar(char16_t((i * 37) % 256));
  const QString scrambled = Crypt::Encrypt(text);
  EXPECT_EQ(scrambled.size(), 600);
  EXPECT_EQ(Crypt::Decrypt(scrambled), text);
}

TEST(Crypt, EachByteDependsOnEveryEarlierOne) {
  // Same first character, different second: the first pair agrees, the third differs.
  const QString a = Crypt::Encrypt(QStringLiteral("AAB"));
  const QString b = Crypt::Encrypt(QStringLiteral("ABB"));
  EXPECT_EQ(a.left(2), b.left(2));
  // mid(4, 2) is the third pair: it differs even though the third characters are equal, because
  // the second characters differ.
  EXPECT_NE(a.mid(4, 2), b.mid(4, 2));
}

TEST(Crypt, CharactersAboveLatin1KeepOnlyTheirLowByte) {
  // This is why the change dialog refuses them: the store could not give them back.
  EXPECT_EQ(Crypt::Encrypt(QStringLiteral("\u0141")), Crypt::Encrypt(QStringLiteral("A")));
  EXPECT_NE(Crypt::Decrypt(Crypt::Encrypt(QStringLiteral("\u0141"))), QStringLiteral("\u0141"));
}

}  // namespace
