// The checks behind the check dialogs, on tables of valid and invalid codes.
#include <gtest/gtest.h>

#include <QString>

#include "domain/checks/checks.h"

namespace {

using namespace dialogs;

struct Verdict {
  const char* text;  // UTF-8
  bool valid;
};

QString u(const char* text) { return QString::fromUtf8(text); }

TEST(TaxCode, ChecksTheCheckLetterOnly) {
  const Verdict cases[] = {
      {"RSSMRA85T10A562S", true},
      {"MRTMTT25D09F205Z", true},
      {"BNZVCN32S10E573Z", true},
      {"0123456789ABCDEP", true},   // letters and digits out of the code's layout
      {"@@@@@@@@@@@@@@@A", true},   // the seven codes between digits and letters weigh 0
      {"RSSMRA85T10A56:N", true},
      {"RSSMRA85T10A562T", false},  // wrong check letter
      {"RSSMRA85T10A562", false},   // 15 characters
      {"RSSMRA85T10A562SS", false}, // 17 characters
      {"", false},
      {"rssmra85t10a562s", false},  // the dialog capitalises before the check
  };
  for (const Verdict& c : cases) EXPECT_EQ(IsValidCodiceFiscale(u(c.text)), c.valid) << c.text;
}

TEST(TaxCode, ACharacterOutsideTheTablesIsWrongWhateverTheCheckLetter) {
  // A blank, a hyphen, a lower-case or accented letter, and the codes just outside 0 to Z.
  for (const char* inner : {" ", "-", "a", "\xC3\x80", "/", "[", "\xC3\xA9"}) {
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
      const QString code = QStringLiteral("RSSMRA85T10A") + u(inner) + QStringLiteral("62") + QChar(letter);
      ASSERT_EQ(code.size(), 16);
      EXPECT_FALSE(IsValidCodiceFiscale(code)) << code.toStdString();
    }
    // Also in the place of the check letter.
    EXPECT_FALSE(IsValidCodiceFiscale(QStringLiteral("RSSMRA85T10A562") + u(inner))) << inner;
  }
}

TEST(VatNumber, ChecksElevenDigitsByTheirCheckDigit) {
  const Verdict cases[] = {
      {"01234560017", true},  {"07431100150", true},  {"00000001206", true},  {"00000001214", true},
      {"00000000000", true},  {"12345670157", true},  {"01234560018", false}, {"01234560010", false},
      {"0123456001", false},  {"012345600170", false}, {"0123456001A", false}, {" 1234560017", false},
      {"", false},
      {"0123456001\xD9\xA7", false},  // an Arabic-Indic seven is a digit, but not 0 to 9
  };
  for (const Verdict& c : cases) EXPECT_EQ(IsValidPartitaIva(u(c.text)), c.valid) << c.text;
}

TEST(VatNumber, OfficesByTheirThreeDigitCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"001", "Torino"},         {"015", "Milano 1"},           {"040", "Forlì"},
      {"058", "Roma 1"},         {"096", "Monza (Milano 2)"},   {"097", "Prato (Firenze 2)"},
      {"099", "Chiavari (Genova 2)"}, {"101", "Bologna 2"},     {"102", "Napoli 2"},
      {"120", "Bologna 2"},      {"121", "Napoli 2"},           {"000", ""},
      {"103", ""},               {"119", ""},                   {"122", ""},
      {"999", ""},               {"1", ""},                     {"01", ""},
      {"0001", ""},              {" 01", ""},
  };
  for (const auto& [code, office] : cases) EXPECT_EQ(vatOfficeName(u(code)), u(office)) << code;
  // Every code from 001 to 102 names an office.
  for (int code = 1; code <= 102; ++code)
    EXPECT_FALSE(vatOfficeName(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty()) << code;
}

TEST(VatNumber, TheOfficeCodeIsTakenFromPositionsEightToTen) {
  EXPECT_EQ(SubstringFromTo(QStringLiteral("01234560017"), 8, 3), QStringLiteral("001"));
  EXPECT_EQ(SubstringFromTo(QStringLiteral("abc"), 2, 5), QStringLiteral("bc"));
  EXPECT_EQ(SubstringFromTo(QStringLiteral("abc"), 4, 1), QString());
  EXPECT_EQ(SubstringFromTo(QStringLiteral("abc"), 0, 2), QString());
  EXPECT_EQ(SubstringFromTo(QStringLiteral("abc"), 1, 0), QString());
}

TEST(Card, TypeCodeIsTheFirstDigitMinusTwoForAPassingNumber) {
  const std::pair<const char*, int> cases[] = {
      {"4111111111111111", 2},
      {"5555555555554444", 3},
      {"378282246310005", 1},
      {"30569309025904", 1},
      {"3530111333300000", 1},
      {"6011111111111117", 4},
      {"2000000000000006", 0},   // passes, first digit 2
      {"0000000000000000", -2},
      {"1000000000000008", -1},
      {"7000000000000005", 5},
      {"8000000000000003", 6},
      {"9000000000000001", 7},
      {"4111111111111112", 0},   // fails
      {"", 0},
      {"abc", 0},
      {"4111 1111 1111 1111", 2},     // other characters are skipped
      {"4111  1111  1111  1111", 0},  // ... but count among the first 20
      {"400000000000000000025", 2},   // the 21st digit is not looked at
  };
  for (const auto& [number, code] : cases) EXPECT_EQ(CardTypeCode(QString::fromLatin1(number)), code) << number;
}

TEST(Card, TypeNames) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {1, "30569309025904", "Diner's Club / Carte Blanche"},
      {1, "36", "Diner's Club / Carte Blanche"},
      {1, "38", "Diner's Club / Carte Blanche"},
      {1, "34", "American Express"},
      {1, "378282246310005", "American Express"},
      {1, "31", "JCB"},
      {1, "33", "JCB"},
      {1, "3530111333300000", "JCB"},
      {1, "32", ""},
      {1, "39", ""},
      {1, "3 5", ""},  // the first two characters, not the first two digits
      {2, "4", "Visa"},
      {3, "5", "MasterCard"},
      {4, "6", "Discover"},
      {0, "4", ""},
      {5, "7", ""},
      {-2, "0", ""},
  };
  for (const auto& [code, text, name] : cases) EXPECT_EQ(cardTypeName(code, u(text)), u(name)) << code << text;
}

TEST(Iban, LettersBecomeTheirNumbers) {
  EXPECT_EQ(IbanLettersToDigits(QStringLiteral("AZ9b-")), QStringLiteral("10359b-"));
  EXPECT_EQ(IbanLettersToDigits(QStringLiteral("IT60X")), QStringLiteral("182960") + QStringLiteral("33"));
}

TEST(Iban, RemainderOfTheRearrangedNumber) {
  const std::pair<const char*, int> cases[] = {
      {"IT60X0542811101000000123456", 1},
      {"it60x0542811101000000123456", 1},
      {"GB82WEST12345698765432", 1},
      {"IBANGB82WEST12345698765432", 1},   // the first "IBAN" is removed
      {"GB82WESTIBAN12345698765432", 1},   // wherever it stands
      {"IT60X0542811101000000123457", 28},
      {"IT60-0542811101000000123456", 0},  // a character left that is no digit
      {"IT60X05428111010000001234\xC3\xA0", 0},
      {"IT60 X0542811101000000123456", 0}, // a blank, when not removed first
      {"", 0},
  };
  for (const auto& [iban, remainder] : cases) EXPECT_EQ(IbanMod97(u(iban)), remainder) << iban;
}

TEST(Iban, ValidWhenTheRemainderIsOneWithBlanksRemoved) {
  EXPECT_TRUE(IsValidIban(QStringLiteral("IT60X0542811101000000123456")));
  EXPECT_TRUE(IsValidIban(QStringLiteral("IT60 X054 2811 1010 0000 0123 456")));
  EXPECT_TRUE(IsValidIban(QStringLiteral("IBAN GB82WEST12345698765432")));
  EXPECT_FALSE(IsValidIban(QStringLiteral("IT60X0542811101000000123457")));
  EXPECT_FALSE(IsValidIban(QStringLiteral("IT60-0542811101000000123456")));
  EXPECT_FALSE(IsValidIban(QString()));
}

}  // namespace
