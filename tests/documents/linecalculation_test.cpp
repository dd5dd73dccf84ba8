// The calculation of a document's lines and totals and the leaving rules of the line fields,
// without widgets: the number grammar of the line fields, the line amounts, the totals, the
// failure paths, and whether the save stores a text whole.
//
// Where a half is rounded, the tables expect it rounded away from zero on the exact decimal
// digits; the rows marked "away from zero" are those where rounding on binary doubles gave
// the other answer (",00035" gave 0,0003, "2,00005" gave 2,00, 1,8135 + 4,8415 gave a
// VAT-inclusive total of 6,65, a negative amount moved toward zero: -5 gave -4,9999), and
// "never an exponent" marks the rows where the number-to-text conversion of doubles wrote
// "1E15" (and an amount of 2E15 failed the calculation).
#include <gtest/gtest.h>

#include <optional>

#include "common/decimal.h"
#include "domain/documents/linecalculation.h"

// How a failed comparison prints the calculation's results.
namespace documents {
void PrintTo(const DocumentTotals& t, std::ostream* os) {
  *os << t.taxable.toStdString() << " / " << t.tax.toStdString() << " / " << t.withVat.toStdString() << " / "
      << t.exempt.toStdString() << " / " << t.grand.toStdString();
}
void PrintTo(const CalculationFailure& f, std::ostream* os) {
  *os << "line " << f.line << " field " << int(f.field) << " fault " << int(f.fault);
}
}  // namespace documents

namespace {

using common::Decimal;
using documents::CalculationFailure;
using documents::CalculationFault;
using documents::DocumentTotals;
using documents::LineField;
using documents::LineTexts;

QString u(const char* text) { return QString::fromUtf8(text); }

std::string shown(const std::optional<Decimal>& d) { return d ? d->toText().toStdString() : std::string("fails"); }

// ---- the grammar of the line fields --------------------------------------------------------

TEST(LineGrammar, ReadsTheLineFieldsTextsAndOnlyThose) {
  struct Case {
    const char* text;
    const char* loose;   // what the line fields read
    const char* strict;  // what every other caller reads, unchanged
  };
  const Case cases[] = {
      {",", "0", "fails"},          {"-,", "0", "fails"},        {"+,", "0", "fails"},
      {"12,", "12", "12"},          {",5", "0,5", "0,5"},        {" 12 ", "12", "12"},
      {"12E", "12", "fails"},       {"12e+", "12", "fails"},     {"1,5E", "1,5", "fails"},
      {",E5", "0", "fails"},        {"1E5", "100000", "100000"}, {"+5", "5", "5"},
      {"-2,5", "-2,5", "-2,5"},     {"1E-400", "0", "0"},        {"1E400", "fails", "fails"},
      {"12\t", "fails", "fails"},   {"1 2", "fails", "fails"},   {"1,2,3", "fails", "fails"},
      {"12.5", "fails", "fails"},   {"abc", "fails", "fails"},   {"", "fails", "fails"},
      {"   ", "fails", "fails"},    {"+", "fails", "fails"},     {"-", "fails", "fails"},
      {"E5", "fails", "fails"},     {",,", "fails", "fails"},    {"5,,", "fails", "fails"},
      {"1.000,50", "fails", "fails"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shown(Decimal::parse(u(c.text), Decimal::Syntax::Loose)), c.loose);
    EXPECT_EQ(shown(Decimal::parse(u(c.text))), c.strict);
  }
}

// ---- the leaving rules ---------------------------------------------------------------------

TEST(LeavingRules, QuantitiesDiscountsAndTheRate) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"", ""},
      {"5", "5"},
      {"5,", "5"},
      {",5", "0,5"},
      {",", "0"},
      {"007", "7"},
      {"1,50", "1,5"},
      {"100,00", "100"},
      {"22", "22"},
      {"1,2345", "1,2345"},
      {",12345", "0,1235"},
      {",00001", "0"},
      {",00025", "0,0003"},
      {",00035", "0,0004"},  // away from zero
      {",00045", "0,0005"},  // away from zero
      {",00055", "0,0006"},
      {",99995", "1"},
      {"1,23456", "1,2346"},
      {"1,00035", "1,0004"},
      {"0,00001", "0"},
      {"999999", "999999"},
      {"9999999999", "9999999999"},
      {"1,2,3", ""},
      {",,", ""},
      {"5,,", ""},
      {"   ", "   "},  // blanks only stay
      {" 5 ", "5"},
      {"5 5", ""},
      {"5\t", ""},
      {"\t", "\t"},  // a control character counts as blank
      {"+5", "5"},
      {"1E5", "100000"},
      {"1E6", "1000000"},
      {"1E15", "1000000000000000"},  // never an exponent
      {"1E400", ""},
      {"-5", "-5"},                   // away from zero: not -4,9999
      {"-1,00005", "-1,0001"},        // away from zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    EXPECT_EQ(documents::normalisedNumberText(u(c.before)).toStdString(), c.after);
    // A text in normal form stays as it is.
    EXPECT_EQ(documents::normalisedNumberText(u(c.after)).toStdString(), c.after);
  }
}

TEST(LeavingRules, Prices) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"12", "12,00"},
      {"12,5", "12,50"},
      {",5", "0,50"},
      {",05", "0,05"},
      {"12,", "12,00"},
      {",", "0,00"},
      {"0", "0,00"},
      {"007", "7,00"},
      {"12,3400", "12,34"},
      {"12,345", "12,345"},
      {"1,23456", "1,2346"},
      {"0,00001", "0,00"},
      {"0,00006", "0,0001"},
      {"1,00005", "1,0001"},
      {"2,00005", "2,0001"},  // away from zero
      {"", ""},
      {"   ", ""},
      {" 12 ", "12,00"},
      {"12\t", "0,00"},
      {"1 2", "0,00"},
      {"12.5", "0,00"},
      {"1,2,3", "0,00"},
      {"abc", "0,00"},
      {"9999999999", "9999999999,00"},
      {"1E15", "1000000000000000,00"},  // never an exponent
      {"-5", "-5,00"},                  // away from zero: not -4,9999
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    EXPECT_EQ(documents::normalisedPriceText(u(c.before)).toStdString(), c.after);
    EXPECT_EQ(documents::normalisedPriceText(u(c.after)).toStdString(), c.after);
  }
}

TEST(LeavingRules, TheCardsKeepTheirOwnEmptyAndFailureResults) {
  EXPECT_EQ(common::normalisedAmount(QString()), QStringLiteral("0,00"));
  EXPECT_EQ(common::normalisedAmount(QStringLiteral("abc")), QStringLiteral("0,00"));
  EXPECT_EQ(common::normalisedAmount(QStringLiteral("12E")), QStringLiteral("0,00"));
  EXPECT_EQ(common::normalisedQuantity(QString()), QStringLiteral("0"));
  EXPECT_EQ(common::normalisedQuantity(QStringLiteral("abc")), QStringLiteral("0"));
}

// ---- the calculation -----------------------------------------------------------------------

// A document of 30 lines, the given ones filled in from line 1.
std::vector<LineTexts> document(std::initializer_list<LineTexts> filled) {
  std::vector<LineTexts> lines(filled);
  lines.resize(30);
  return lines;
}

LineTexts line(const char* quantity, const char* price, const char* discount = "", const char* amount = "",
               bool exempt = false) {
  return {u(quantity), u(price), u(discount), u(amount), exempt};
}

DocumentTotals totals(const char* taxable, const char* tax, const char* withVat, const char* exempt, const char* grand) {
  return {u(taxable), u(tax), u(withVat), u(exempt), u(grand)};
}

const DocumentTotals kZeroTotals = totals("0,00", "0,00", "0,00", "0,00", "0,00");

TEST(LineAmounts, TheLineStepOnOneLine) {
  struct Case {
    const char* quantity;
    const char* price;
    const char* discount;
    const char* amount;    // the label afterwards (it showed "old" before)
    const char* quantityAfter;
    const char* priceAfter;
  };
  const Case cases[] = {
      {"2", "12,5", "", "25,00", "2", "12,5"},
      {"3", "0,1", "", "0,30", "3", "0,1"},
      {"1", "10", "15", "8,50", "1", "10"},
      {"7", "1,1", "", "7,70", "7", "1,1"},
      {"1,5", "2,25", "", "3,375", "1,5", "2,25"},
      {"3", "33,333", "", "99,999", "3", "33,333"},
      {"1", "1,23456", "", "1,2346", "1", "1,23456"},
      {"1", "10", "100", "0,00", "1", "10"},
      {"0", "5", "", "0,00", "0", "5"},
      {"", "7", "", "7,00", "1", "7"},
      {"4", "", "", "0,00", "4", "0,00"},
      {"", "", "10", "old", "", ""},      // skipped
      {"  ", " ", "10", "old", "  ", " "},  // blanks only: skipped, nothing written
      // Rows of our own.
      {" 2 ", "3", "", "6,00", " 2 ", "3"},  // read trimmed, left as typed
      {",", "5", "", "0,00", ",", "5"},
      {"1", "12,", "", "12,00", "1", "12,"},
      {"1", "12\t", "", "12,00", "1", "12\t"},  // the calculation trims control characters
      {"1", "0,00015", "", "0,0002", "1", "0,00015"},
      {"1", "10", "150", "-5,00", "1", "10"},             // away from zero: not -4,9999
      {"1", "1,00005", "200", "-1,0001", "1", "1,00005"},  // away from zero
      {"999999", "9999999999", "", "9999989999000001,00", "999999", "9999999999"},  // never an exponent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quantity) + " x " + c.price + " - " + c.discount);
    const auto result = documents::calculateDocument(document({line(c.quantity, c.price, c.discount, "old")}), QString());
    ASSERT_EQ(result.lines.size(), 30u);
    const bool skipped = std::string(c.amount) == "old";
    EXPECT_EQ(result.failure.has_value(), skipped) << "an old amount that does not convert stops the sums";
    EXPECT_EQ(result.lines[0].amount.toStdString(), c.amount);
    EXPECT_EQ(result.lines[0].quantity.toStdString(), c.quantityAfter);
    EXPECT_EQ(result.lines[0].price.toStdString(), c.priceAfter);
    EXPECT_EQ(result.lines[0].discount.toStdString(), c.discount);
  }
}

TEST(LineAmounts, RunningTheCalculationTwiceWritesTheSameTexts) {
  const auto first = documents::calculateDocument(
      document({line("", "7"), line("4", ""), line("1,5", "2,25", "10", "", true), line("", "", "5", "3,00")}),
      QString());
  const auto second = documents::calculateDocument(first.lines, first.rate);
  ASSERT_FALSE(first.failure);
  ASSERT_FALSE(second.failure);
  EXPECT_EQ(second.rate, QStringLiteral("0"));
  for (std::size_t i = 0; i < 30; ++i) {
    EXPECT_EQ(second.lines[i].quantity, first.lines[i].quantity);
    EXPECT_EQ(second.lines[i].price, first.lines[i].price);
    EXPECT_EQ(second.lines[i].amount, first.lines[i].amount);
  }
  EXPECT_EQ(second.totals, first.totals);
  // 7 + 0 + 3 (the skipped line's label) taxable, 3,0375 exempt.
  EXPECT_EQ(first.totals, totals("10,00", "0,00", "10,00", "3,04", "13,04"));
}

TEST(DocumentTotals, ThePartsExamplesAndOurOwn) {
  struct Case {
    const char* name;
    std::vector<LineTexts> lines;
    const char* rate;
    const char* rateAfter;
    DocumentTotals expected;
  };
  const Case cases[] = {
      {"one taxable line, one exempt, rate 22", document({line("1", "100"), line("1", "50", "", "", true)}), "22", "22",
       totals("100,00", "22,00", "122,00", "50,00", "172,00")},
      {"no line and no rate", document({}), "", "0", kZeroTotals},
      {"a rate of blanks", document({line("1", "10")}), "   ", "0", totals("10,00", "0,00", "10,00", "0,00", "10,00")},
      {"rate 0", document({line("1", "10")}), "0", "0", totals("10,00", "0,00", "10,00", "0,00", "10,00")},
      // Away from zero: the sum 6,655 gives 6,66 in every total.
      {"1,8135 + 4,8415 taxable", document({line("1", "1,8135"), line("1", "4,8415")}), "0", "0",
       totals("6,66", "0,00", "6,66", "0,00", "6,66")},
      {"1,8135 + 4,8415 exempt", document({line("1", "1,8135", "", "", true), line("1", "4,8415", "", "", true)}), "0", "0",
       totals("0,00", "0,00", "0,00", "6,66", "6,66")},
      {"every line exempt", document({line("2", "10", "", "", true), line("1", "5", "", "", true)}), "22", "22",
       totals("0,00", "0,00", "0,00", "25,00", "25,00")},
      {"0,125 taxable and 0,125 exempt", document({line("1", "0,125"), line("1", "0,125", "", "", true)}), "0", "0",
       totals("0,13", "0,00", "0,13", "0,13", "0,25")},
      {"the tax from the unrounded taxable sum", document({line("1", "0,125")}), "100", "100",
       totals("0,13", "0,13", "0,25", "0,00", "0,25")},
      {"each total rounded once", document({line("1", "0,0227")}), "22", "22",
       totals("0,02", "0,00", "0,03", "0,00", "0,03")},
      {"a skipped line adds what its label shows", document({line("1", "10"), line("", "", "", "12,50"),
                                                               line("", "", "", "1,25", true)}),
       "10", "10", totals("22,50", "2,25", "24,75", "1,25", "26,00")},
      {"a rate with decimals", document({line("3", "33,333")}), "4,5", "4,5",
       totals("100,00", "4,50", "104,50", "0,00", "104,50")},
      // Away from zero: -5 is no longer -4,99, -0,126 no longer -0,12.
      {"a discount above 100", document({line("1", "10", "150")}), "0", "0",
       totals("-5,00", "0,00", "-5,00", "0,00", "-5,00")},
      {"a negative sum", document({line("1", "0,126", "200")}), "0", "0",
       totals("-0,13", "0,00", "-0,13", "0,00", "-0,13")},
      // Never an exponent: the amount of 2E15 no longer fails the calculation.
      {"an amount of 10^15 and more", document({line("500000", "4000000000")}), "0", "0",
       totals("2000000000000000,00", "0,00", "2000000000000000,00", "0,00", "2000000000000000,00")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = documents::calculateDocument(c.lines, u(c.rate));
    EXPECT_FALSE(result.failure);
    EXPECT_EQ(result.rate.toStdString(), c.rateAfter);
    EXPECT_EQ(result.totals, c.expected);
  }
}

TEST(DocumentTotals, AFailureStopsWhereItHappensAndLeavesZeroTotals) {
  struct Case {
    const char* name;
    LineTexts failing;  // line 5
    const char* rate;
    CalculationFailure failure;
    const char* quantityAfter;  // of line 5
    const char* priceAfter;
    const char* amountAfter;
    bool linesAfterDone;  // whether line 6 was calculated
  };
  const Case cases[] = {
      {"a discount that does not convert", line("", "8", "abc", "old"), "22", {5, LineField::Discount, CalculationFault::NotANumber},
       "1", "8", "old", false},
      {"a price that does not convert", line("2", "12.50", "", "old"), "22", {5, LineField::Price, CalculationFault::NotANumber},
       "2", "12.50", "old", false},
      {"a quantity that does not convert, the price's default written", line("1.5", "", "", "old"), "22",
       {5, LineField::Quantity, CalculationFault::NotANumber}, "1.5", "0,00", "old", false},
      {"an old amount that does not convert on a skipped line", line("", "", "", "12.50"), "22",
       {5, LineField::Amount, CalculationFault::NotANumber}, "", "", "12.50", true},
      {"an amount too large to calculate", line("1E20", "1E10", "", "old"), "22",
       {5, LineField::Amount, CalculationFault::TooLarge}, "1E20", "1E10", "old", false},
      {"a rate that does not convert", line("1", "2"), "1,,5", {0, LineField::Rate, CalculationFault::NotANumber}, "1", "2",
       "2,00", true},
      {"a rate far too large", line("1", "9999999999", "", "", false), "1E20", {0, LineField::Rate, CalculationFault::TooLarge},
       "1", "9999999999", "9999999999,00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = document({line("1", "10"), line("2", "10"), line("3", "10"), line("4", "10"), c.failing,
                           line("", "6", "", "old 6"), line("7", "", "", "old 7")});
    const auto result = documents::calculateDocument(lines, u(c.rate));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(*result.failure, c.failure);
    EXPECT_EQ(result.totals, kZeroTotals);
    // The lines before have their amounts.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(result.lines[std::size_t(i)].amount, QStringLiteral("%1,00").arg(10 * (i + 1)));
    EXPECT_EQ(result.lines[4].quantity.toStdString(), c.quantityAfter);
    EXPECT_EQ(result.lines[4].price.toStdString(), c.priceAfter);
    EXPECT_EQ(result.lines[4].amount.toStdString(), c.amountAfter);
    // The lines after: calculated, or not visited (no default, the old amount).
    if (c.linesAfterDone) {
      EXPECT_EQ(result.lines[5].quantity, QStringLiteral("1"));
      EXPECT_EQ(result.lines[5].amount, QStringLiteral("6,00"));
      EXPECT_EQ(result.lines[6].price, QStringLiteral("0,00"));
    } else {
      EXPECT_EQ(result.lines[5].quantity, QString());
      EXPECT_EQ(result.lines[5].amount, QStringLiteral("old 6"));
      EXPECT_EQ(result.lines[6].price, QString());
      EXPECT_EQ(result.lines[6].amount, QStringLiteral("old 7"));
    }
    // The rate's "0" only once the totals are reached.
    EXPECT_EQ(result.rate.toStdString(), c.rate);
  }
}

TEST(DocumentTotals, AnEmptyRateBecomesZeroOnlyWhenTheTotalsAreReached) {
  auto failed = documents::calculateDocument(document({line("1", "x")}), QString());
  ASSERT_TRUE(failed.failure);
  EXPECT_EQ(failed.rate, QString());
  auto done = documents::calculateDocument(document({line("1", "1")}), QString());
  EXPECT_EQ(done.rate, QStringLiteral("0"));
}

// ---- what the save stores ------------------------------------------------------------------

TEST(SavedTexts, ACutThatChangesAValueIsToldApartFromOneThatDropsZeros) {
  struct Case {
    const char* text;
    int capacity;
    bool number;
    bool whole;
  };
  const Case cases[] = {
      {"9999999999,00", 10, true, true},   // the completion's zeros
      {"12345678,50", 10, true, true},     // "12345678,5"
      {"123456789,00", 10, true, true},    // "123456789," reads 123456789
      {"123456789,50", 10, true, false},
      {"1234567890,1234", 10, true, false},
      {"12345678901,00", 10, true, false},
      {"1000000", 6, true, false},
      {"100000", 6, true, true},
      {" 22 ", 2, true, true},             // the save trims first
      {"abcdefghijk", 10, true, false},
      {"12345678901234567890X", 20, false, false},
      {"12345678901234567890", 20, false, true},
      {"", 10, true, true},
      {" 1234567890 ", 10, false, true},   // too long only with its blanks
      {"\t12345678,50 ", 10, true, true},  // trimmed, then the completion's zero cut off
      {"\t123456789,50 ", 10, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(documents::storesWhole(u(c.text), c.capacity, c.number), c.whole);
  }
}

}  // namespace
