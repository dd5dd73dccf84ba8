#include "common/decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using common::Decimal;
using common::normalisedAmount;
using common::normalisedQuantity;

Decimal dec(const char* text) {
  const auto d = Decimal::parse(QString::fromUtf8(text));
  if (!d) ADD_FAILURE() << "does not parse: " << text;
  return d.value_or(Decimal());
}

std::string text(const Decimal& d, int minDecimals = 0) { return d.toText(minDecimals).toStdString(); }

std::string text(const std::optional<Decimal>& d) { return d ? text(*d) : std::string("nullopt"); }

// ---- parse -------------------------------------------------------------------------------

struct ParseCase {
  const char* in;
  const char* out;  // toText() of the result, or nullptr when the text does not convert
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }

class DecimalParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, Case) {
  const ParseCase& c = GetParam();
  const auto d = Decimal::parse(QString::fromUtf8(c.in));
  if (c.out == nullptr) {
    EXPECT_FALSE(d.has_value()) << text(d);
  } else {
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(text(*d), c.out);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalParse,
    testing::Values(
        ParseCase{"0", "0"}, ParseCase{"12", "12"}, ParseCase{"12,5", "12,5"},
        ParseCase{"12,50", "12,5"}, ParseCase{"007", "7"}, ParseCase{"-3,25", "-3,25"},
        ParseCase{"+3,25", "3,25"}, ParseCase{"  1234,56  ", "1234,56"}, ParseCase{"1,", "1"},
        ParseCase{",5", "0,5"}, ParseCase{"-,5", "-0,5"}, ParseCase{"-0", "0"},
        ParseCase{"-0,000", "0"}, ParseCase{"1e3", "1000"}, ParseCase{"1,5E-2", "0,015"},
        ParseCase{"2,5e+1", "25"}, ParseCase{"0e999999999999", "0"}, ParseCase{"1e-400", "0"},
        ParseCase{"123456789012345678901234,5", "123456789012345678901234,5"},
        ParseCase{"99999999999999999999999999", "99999999999999999999999999"},
        ParseCase{"-99999999999999999999999999,999999999999",
                  "-99999999999999999999999999,999999999999"},
        // Beyond the twelfth decimal: half away from zero.
        ParseCase{"0,0000000000005", "0,000000000001"}, ParseCase{"0,0000000000004999", "0"},
        ParseCase{"-0,0000000000005", "-0,000000000001"}, ParseCase{"-0,0000000000004", "0"},
        ParseCase{"1,9999999999995", "2"}, ParseCase{"5e-13", "0,000000000001"},
        // Text that does not convert.
        ParseCase{"", nullptr}, ParseCase{"   ", nullptr}, ParseCase{",", nullptr},
        ParseCase{"-", nullptr}, ParseCase{"1.5", nullptr}, ParseCase{"1.000,50", nullptr},
        ParseCase{"1 000", nullptr}, ParseCase{"abc", nullptr}, ParseCase{"12a", nullptr},
        ParseCase{"--1", nullptr}, ParseCase{"+-1", nullptr}, ParseCase{"1e", nullptr},
        ParseCase{"1e+", nullptr}, ParseCase{"e5", nullptr}, ParseCase{"1,2,3", nullptr},
        ParseCase{"1,5-", nullptr}, ParseCase{"- 1", nullptr},
        // Out of range: 10^26 and beyond.
        ParseCase{"100000000000000000000000000", nullptr}, ParseCase{"1e26", nullptr},
        ParseCase{"-1e26", nullptr}, ParseCase{"1e999999999999", nullptr},
        ParseCase{"99999999999999999999999999,9999999999995", nullptr}));

// ---- rounded -----------------------------------------------------------------------------

struct RoundCase {
  const char* in;
  int d;
  const char* out;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << '"' << c.in << "\" d=" << c.d; }

class DecimalRounded : public testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounded, Case) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(text(dec(c.in).rounded(c.d)), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalRounded,
    testing::Values(
        RoundCase{"1,005", 2, "1,01"}, RoundCase{"0,015", 2, "0,02"}, RoundCase{"1,045", 2, "1,05"},
        RoundCase{"0,125", 2, "0,13"}, RoundCase{"3,14159", 4, "3,1416"}, RoundCase{"2,5", 0, "3"},
        RoundCase{"12,5", 0, "13"}, RoundCase{"7,25", -1, "7"}, RoundCase{"7,5", -3, "8"},
        RoundCase{"-5", 4, "-5"}, RoundCase{"-1,6", 0, "-2"}, RoundCase{"-0,015", 2, "-0,02"},
        RoundCase{"-2,5", 0, "-3"}, RoundCase{"-2,4999", 0, "-2"}, RoundCase{"-0,001", 2, "0"},
        RoundCase{"0,004999", 2, "0"}, RoundCase{"12,6", 0, "13"}, RoundCase{"1,23456", 4, "1,2346"},
        RoundCase{"0,00005", 4, "0,0001"}, RoundCase{"9,99995", 4, "10"},
        RoundCase{"1,000000000001", 12, "1,000000000001"},
        RoundCase{"1,000000000001", 20, "1,000000000001"},
        RoundCase{"1,000000000005", 11, "1,00000000001"},
        RoundCase{"1,0000000000005", 11, "1"},  // parsed as 1,000000000001: no double rounding
        RoundCase{"99999999999999999999999999,5", 0, "100000000000000000000000000"}));

// ---- toText ------------------------------------------------------------------------------

TEST(Decimal, ToText) {
  struct Case {
    const char* in;
    int minDecimals;
    const char* out;
  };
  const Case cases[] = {
      {"0", 0, "0"},          {"0", 2, "0,00"},       {"12,3", 2, "12,30"},
      {"12,345", 2, "12,345"}, {"12,30", 0, "12,3"},   {"-12,5", 2, "-12,50"},
      {"1000000", 2, "1000000,00"}, {"0,000000000001", 0, "0,000000000001"},
      {"-0,5", 0, "-0,5"},    {"5", -1, "5"},         {"1,5", 14, "1,50000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " min " + std::to_string(c.minDecimals));
    EXPECT_EQ(text(dec(c.in), c.minDecimals), c.out);
  }
}

TEST(Decimal, NeverShowsMinusZero) {
  EXPECT_EQ(dec("-0,001").rounded(2).toText(2), QStringLiteral("0,00"));
  EXPECT_EQ(dec("-0,0000000000001").toText(), QStringLiteral("0"));
  EXPECT_EQ(Decimal().toText(3), QStringLiteral("0,000"));
}

TEST(Decimal, FromIntAndPredicates) {
  EXPECT_EQ(Decimal::fromInt(42), dec("42"));
  EXPECT_EQ(Decimal::fromInt(-7).toText(), QStringLiteral("-7"));
  EXPECT_EQ(Decimal::fromInt(INT64_MAX).toText(), QStringLiteral("9223372036854775807"));
  EXPECT_EQ(Decimal::fromInt(INT64_MIN).toText(), QStringLiteral("-9223372036854775808"));
  EXPECT_TRUE(Decimal().isZero());
  EXPECT_TRUE(dec("-0").isZero());
  EXPECT_FALSE(dec("-0").isNegative());
  EXPECT_TRUE(dec("-0,000000000001").isNegative());
  EXPECT_FALSE(dec("0,000000000001").isZero());
}

TEST(Decimal, Compares) {
  EXPECT_EQ(dec("1,50"), dec("1,5"));
  EXPECT_LT(dec("-2"), dec("-1,999999999999"));
  EXPECT_GT(dec("0,1"), dec("0,099999999999"));
  EXPECT_NE(dec("0,1"), dec("0,10000000001"));
}

// ---- arithmetic --------------------------------------------------------------------------

TEST(Decimal, PlusAndMinusAreExact) {
  EXPECT_EQ(text(dec("0,1").plus(dec("0,2"))), "0,3");
  EXPECT_EQ(text(dec("1234,56").minus(dec("1234,57"))), "-0,01");
  EXPECT_EQ(text(dec("-5").plus(dec("5"))), "0");
  EXPECT_EQ(text(dec("99999999999999999999999999").plus(dec("0,999999999999"))),
            "99999999999999999999999999,999999999999");
}

TEST(Decimal, PlusAndMinusDetectOverflow) {
  const Decimal big = dec("99999999999999999999999999,999999999999");
  EXPECT_FALSE(big.plus(dec("0,000000000001")).has_value());
  EXPECT_FALSE(big.plus(big).has_value());
  EXPECT_FALSE(big.minus(dec("-1")).has_value());
  EXPECT_FALSE(dec("-99999999999999999999999999").minus(big).has_value());
  EXPECT_EQ(text(big.minus(big)), "0");
}

TEST(Decimal, Times) {
  struct Case {
    const char* a;
    const char* b;
    const char* out;
  };
  const Case cases[] = {
      {"1,5", "2", "3"},
      {"12,34", "-0,22", "-2,7148"},
      {"-3", "-4", "12"},
      {"0", "-7", "0"},
      {"0,000001", "0,000001", "0,000000000001"},
      {"0,0000005", "0,000001", "0,000000000001"},     // 5e-13: half, away from zero
      {"-0,0000005", "0,000001", "-0,000000000001"},
      {"0,0000004", "0,000001", "0"},
      {"10000000000000", "1000000000000", "10000000000000000000000000"},  // 1e25
      {"99999999999999999999999999,999999999999", "1", "99999999999999999999999999,999999999999"},
      {"3333333333333,333333333333", "3", "9999999999999,999999999999"},
      {"123456789,123456789", "987654321,987654321", "121932631356500531,347203169113"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " x " + c.b);
    EXPECT_EQ(text(dec(c.a).times(dec(c.b))), c.out);
    EXPECT_EQ(text(dec(c.b).times(dec(c.a))), c.out);
  }
}

TEST(Decimal, TimesDetectsOverflow) {
  const Decimal big = dec("99999999999999999999999999,999999999999");
  EXPECT_FALSE(dec("10000000000000").times(dec("10000000000000")).has_value());  // 1e26
  EXPECT_FALSE(big.times(big).has_value());
  EXPECT_FALSE(big.times(dec("-1,000000000001")).has_value());
  EXPECT_FALSE(dec("-99999999999999999999999999").times(dec("99999999999999999999999999")).has_value());
  // Large operands whose product is small are fine.
  EXPECT_EQ(text(big.times(dec("0,000000000001"))), "100000000000000");
}

// Products of operands with six decimals are exact; compare with a 128-bit reference.
TEST(Decimal, TimesMatchesExactReference) {
  std::mt19937_64 rng(20260515);
  std::uniform_int_distribution<long long> pick(-999999999999LL, 999999999999LL);
  const auto asText = [](__int128 v, int decimals) {
    const bool negative = v < 0;
    unsigned __int128 m = negative ? -static_cast<unsigned __int128>(v) : v;
    std::string digits;
    do {
      digits.insert(digits.begin(), char('0' + int(m % 10)));
      m /= 10;
    } while (m != 0);
    while (static_cast<int>(digits.size()) <= decimals) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - decimals, ',');
    return (negative ? "-" : "") + digits;
  };
  for (int i = 0; i < 2000; ++i) {
    const long long x = pick(rng), y = pick(rng);
    const auto a = Decimal::parse(QString::fromStdString(asText(x, 6)));
    const auto b = Decimal::parse(QString::fromStdString(asText(y, 6)));
    const auto expected = Decimal::parse(QString::fromStdString(asText(static_cast<__int128>(x) * y, 12)));
    ASSERT_TRUE(a && b && expected);
    const auto product = a->times(*b);
    ASSERT_TRUE(product.has_value());
    ASSERT_EQ(*product, *expected) << x << " x " << y;
  }
}

TEST(Decimal, DividedBy) {
  struct Case {
    const char* a;
    const char* b;
    const char* out;
  };
  const Case cases[] = {
      {"1", "3", "0,333333333333"},
      {"2", "3", "0,666666666667"},
      {"-1", "3", "-0,333333333333"},
      {"-2", "3", "-0,666666666667"},
      {"2", "-3", "-0,666666666667"},
      {"-2", "-3", "0,666666666667"},
      {"10", "4", "2,5"},
      {"100", "0,22", "454,545454545455"},
      {"0,000000000001", "2", "0,000000000001"},   // half: away from zero
      {"0,000000000001", "3", "0"},
      {"99999999999999999999999999", "99999999999999999999999999", "1"},
      {"1", "99999999999999999999999999", "0"},
      {"99999999999999999999999999", "0,1", nullptr},
      {"10000000000000", "0,000000000001", "10000000000000000000000000"},
      {"100000000000000", "0,000000000001", nullptr},
      {"1", "0", nullptr},
      {"0", "0", nullptr},
      {"0", "5", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(text(dec(c.a).dividedBy(dec(c.b))), c.out ? c.out : "nullopt");
  }
}

// ---- normalisation -----------------------------------------------------------------------

TEST(Decimal, NormalisedAmount) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"12,3", "12,30"},      {"1,23456", "1,2346"}, {"abc", "0,00"},   {"", "0,00"},
      {"1.5", "0,00"},        {"12", "12,00"},       {"1,005", "1,005"}, {"1,00005", "1,0001"},
      {" 7 ", "7,00"},        {"-0,00001", "0,00"},  {"-2,5", "-2,50"}, {"0012,50", "12,50"},
      {"1,99999", "2,00"},    {",", "0,00"},         {"1e2", "100,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(normalisedAmount(QString::fromUtf8(c.in)).toStdString(), c.out);
  }
}

TEST(Decimal, NormalisedQuantity) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"2,50", "2,5"}, {"abc", "0"}, {"", "0"},        {"007", "7"},       {"3,14159", "3,1416"},
      {"22", "22"},    {"1.5", "0"}, {"0,00004", "0"}, {"12,6", "12,6"},   {"-0,00004", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(normalisedQuantity(QString::fromUtf8(c.in)).toStdString(), c.out);
  }
}

}  // namespace
