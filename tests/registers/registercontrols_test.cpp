// The register windows' control of every field of the three records, and the number and link
// helpers the registers rely on.
#include <gtest/gtest.h>

#include <utility>

#include "platform/input.h"
#include "platform/opener.h"
#include "registers/registerbindings.h"

namespace {

// Checks three helpers against fixed tables of input and expected output. controlNameOf gives the
// control name for a record field, wholeNumberText turns typed text into a whole number, and
// mailtoLink builds a mailto link from an address. Each loop streams the input on failure, so the
// failing row is named.
TEST(RegisterRecords, EveryFieldHasItsControl) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ditta", "txtDitta"},           {"ProvRes", "txtProvRes"},   {"Ricontatta", "chkRicontatta"},
      {"DaOrdinare", "chkDaOrdinare"}, {"File01", "lblFile01"},     {"Desc03", "lblDesc03"},
      {"Prezzo", "txtPrezzo"},         {"Fornitore", "txtFornitore"}, {"Farmaco", "txtFarmaco"},
  };
  // The prefix follows the kind of control: txt for edits, chk for the two yes/no marks, and lbl
  // for the attachment file and description slots.
  for (const auto& [field, control] : cases)
    EXPECT_EQ(registers::controlNameOf(QString::fromLatin1(field)), QString::fromLatin1(control)) << field;
}

// Comma is the decimal separator, so 2,5 rounds to 3 and -2,5 to -3. Blank or unparsable text,
// including text with a second comma, gives 0.
TEST(RegisterNumbers, WholeNumbersRoundHalfAwayFromZeroOnExactDecimals) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"},       {"   ", "0"},    {"007", "7"},     {"2,5", "3"},   {"-2,5", "-3"}, {"-2", "-2"},
      {"abc", "0"},    {"1,2,3", "0"},  {",", "0"},       {"1e3", "1000"}, {" 12 ", "12"},
      {"9007199254740993", "9007199254740993"},  // beyond the whole numbers a double holds exactly
      {"1e20", "100000000000000000000"},          // never an exponent form
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(platform::wholeNumberText(QString::fromUtf8(typed)), QString::fromLatin1(expected)) << typed;
}

// The address is trimmed. Space, quote, ?, & and % are percent-encoded and ò becomes its UTF-8
// bytes %C3%B2, while @ and = stay as typed.
TEST(RegisterLinks, AnEmailAddressBecomesAPercentEncodedMailtoLink) {
  const std::pair<const char*, const char*> cases[] = {
      {"mario@posta.example", "mailto:mario@posta.example"},
      {"  mario@posta.example ", "mailto:mario@posta.example"},
      {"", "mailto:"},
      {"a b\"c@x.it", "mailto:a%20b%22c@x.it"},
      {"x@y.it?subject=Ciao&body=%", "mailto:x@y.it%3Fsubject=Ciao%26body=%25"},
      {"niccolò@posta.it", "mailto:niccol%C3%B2@posta.it"},
  };
  for (const auto& [address, link] : cases) EXPECT_EQ(platform::mailtoLink(QString::fromUtf8(address)), QString::fromLatin1(link)) << address;
}

}  // namespace
