/*
 * Checks common::Decimal, which reads comma-decimal texts in Strict or Loose syntax, rounds,
 * writes and recognises its own text, and adds, multiplies and divides, reporting overflow as an
 * empty optional. It also checks the amount and quantity normalisers. Table cases come first.
 * After them, the reference namespace works the same answers on 128-bit integer units: it reads
 * texts digit by digit and uses bit-by-bit long division. Decimal is compared with it over edge
 * lists and seeded random inputs. The helpers dec and text turn parse failures into test failures
 * and results into strings, so every comparison is between texts.
 */
#include "common/decimal.h"

#include <gtest/gtest.h>

#include <vector>

#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace {

using common::Decimal;
using common::normalisedAmount;
using common::normalisedQuantity;

// Parses a literal that must be valid. On failure it records a non-fatal failure and returns the
// default Decimal, which the predicates test shows is zero, so the case carries on.
Decimal dec(const char* text) {
  const auto d = Decimal::parse(QString::fromUtf8(text));
  if (!d) ADD_FAILURE() << "does not parse: " << text;
  return d.value_or(Decimal());
}

// Gives results as std::string so gtest prints them readably; minDecimals is passed straight to
// toText.
std::string text(const Decimal& d, int minDecimals = 0) { return d.toText(minDecimals).toStdString(); }

// An empty optional becomes the word "nullopt", so overflow and refusals compare as text against
// expected strings and the reference's text.
std::string text(const std::optional<Decimal>& d) { return d ? text(*d) : std::string("nullopt"); }

// ---- parse -------------------------------------------------------------------------------

struct ParseCase {
  const char* in;
  const char* out;  // toText() of the result, or nullptr when the text does not convert
};

// Makes gtest name each parameterised case by its input text.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }

class DecimalParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, Case) {
  const ParseCase& c = GetParam();
  const auto d = Decimal::parse(QString::fromUtf8(c.in));
  if (c.out == nullptr) {
    // Streams the unexpected value, if there is one, into the failure message.
    EXPECT_FALSE(d.has_value()) << text(d);
  } else {
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(text(*d), c.out);
  }
}

// Each input's expected toText: trailing decimal zeros and leading whole zeros drop, and "+" and
// "-0" vanish. Only a comma marks decimals, and an exponent moves it, so "1,5E-2" moves the comma
// two places left to give 0,015.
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
  // Number of decimals to keep. The cases show a negative count rounds like zero: 7,25 at -1 gives
  // 7.
  int d;
  const char* out;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << '"' << c.in << "\" d=" << c.d; }

class DecimalRounded : public testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounded, Case) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(text(dec(c.in).rounded(c.d)), c.out);
}

// Ties round away from zero at every position: 2,5 gives 3, -2,5 gives -3, and 9,99995 at four
// decimals carries into 10. The last case rounds up to 10^26, a value parse itself refuses.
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
  // minDecimals pads with zeros but never cuts: 12,345 with two stays 12,345, and a negative
  // minimum acts as none.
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

// A text is recognised as the value's text without making it: exactly the text toText gives,
// nothing shorter, longer or differing in one place.
TEST(Decimal, IsTextOnlyForTheTextItGives) {
  struct Case {
    const char* in;
    int minDecimals;
    const char* same;
    std::vector<const char*> others;
  };
  // Each list of others holds near misses of the accepted text: a zero dropped or added, a wrong
  // or explicit sign, a point for the comma, or one changed digit.
  const Case cases[] = {
      {"0", 0, "0", {"", "0,0", "-0", "00"}},
      {"12,3", 2, "12,30", {"12,3", "12,300", "12.30", "-12,30", "13,30"}},
      {"-12,5", 2, "-12,50", {"12,50", "-12,5", "-12,51", "+12,50"}},
      {"1000000", 2, "1000000,00", {"1000000", "1000000,0", "100000,00"}},
      {"1,5", 14, "1,50000000000000", {"1,5000000000000", "1,500000000000000"}},
      {"-99999999999999999999999999,999999999999", 0, "-99999999999999999999999999,999999999999",
       {"-99999999999999999999999999,999999999998"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " min " + std::to_string(c.minDecimals));
    EXPECT_TRUE(dec(c.in).isText(QString::fromLatin1(c.same), c.minDecimals));
    for (const char* other : c.others) EXPECT_FALSE(dec(c.in).isText(QString::fromLatin1(other), c.minDecimals)) << other;
  }
}

TEST(Decimal, NeverShowsMinusZero) {
  // -0,001 rounds to zero at two decimals, and that zero is written without a sign.
  // -0,0000000000001 already parses to zero, being under half of the twelfth decimal.
  EXPECT_EQ(dec("-0,001").rounded(2).toText(2), QStringLiteral("0,00"));
  EXPECT_EQ(dec("-0,0000000000001").toText(), QStringLiteral("0"));
  EXPECT_EQ(Decimal().toText(3), QStringLiteral("0,000"));
}

TEST(Decimal, FromIntAndPredicates) {
  // Both 64-bit extremes convert exactly, well inside the 10^26 bound.
  EXPECT_EQ(Decimal::fromInt(42), dec("42"));
  EXPECT_EQ(Decimal::fromInt(-7).toText(), QStringLiteral("-7"));
  EXPECT_EQ(Decimal::fromInt(INT64_MAX).toText(), QStringLiteral("9223372036854775807"));
  EXPECT_EQ(Decimal::fromInt(INT64_MIN).toText(), QStringLiteral("-9223372036854775808"));
  EXPECT_TRUE(Decimal().isZero());
  // A parsed minus zero is plain zero: isZero holds and isNegative does not. One unit of the
  // twelfth decimal is negative with a minus and nonzero without one.
  EXPECT_TRUE(dec("-0").isZero());
  EXPECT_FALSE(dec("-0").isNegative());
  EXPECT_TRUE(dec("-0,000000000001").isNegative());
  EXPECT_FALSE(dec("0,000000000001").isZero());
}

TEST(Decimal, Compares) {
  // Comparison is by value, so a trailing zero makes no difference, while a difference in the last
  // decimals does.
  EXPECT_EQ(dec("1,50"), dec("1,5"));
  EXPECT_LT(dec("-2"), dec("-1,999999999999"));
  EXPECT_GT(dec("0,1"), dec("0,099999999999"));
  EXPECT_NE(dec("0,1"), dec("0,10000000001"));
}

// ---- arithmetic --------------------------------------------------------------------------

TEST(Decimal, PlusAndMinusAreExact) {
  // Sums keep every decimal up to the twelfth: 0,1 plus 0,2 gives 0,3 exactly, and adding
  // 0,999999999999 to the largest whole value reaches the largest value.
  EXPECT_EQ(text(dec("0,1").plus(dec("0,2"))), "0,3");
  EXPECT_EQ(text(dec("1234,56").minus(dec("1234,57"))), "-0,01");
  EXPECT_EQ(text(dec("-5").plus(dec("5"))), "0");
  EXPECT_EQ(text(dec("99999999999999999999999999").plus(dec("0,999999999999"))),
            "99999999999999999999999999,999999999999");
}

TEST(Decimal, PlusAndMinusDetectOverflow) {
  // The largest value, one twelfth-decimal unit below 10^26. Any step past it in either sign gives
  // an empty optional, while big minus big is zero.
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
  // Each case runs in both operand orders. Products round to twelve decimals half away from zero:
  // 0,0000005 x 0,000001 is 5e-13 and becomes one unit, while 4e-13 becomes zero.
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
  // 10^13 squared is 10^26, the first value out of range.
  EXPECT_FALSE(dec("10000000000000").times(dec("10000000000000")).has_value());  // 1e26
  EXPECT_FALSE(big.times(big).has_value());
  EXPECT_FALSE(big.times(dec("-1,000000000001")).has_value());
  EXPECT_FALSE(dec("-99999999999999999999999999").times(dec("99999999999999999999999999")).has_value());
  // Large operands whose product is small are fine.
  EXPECT_EQ(text(big.times(dec("0,000000000001"))), "100000000000000");
}

// Products of operands with six decimals are exact; compare with a 128-bit reference.
TEST(Decimal, TimesMatchesExactReference) {
  // The fixed seed makes every run draw the same pairs.
  std::mt19937_64 rng(20260515);
  std::uniform_int_distribution<long long> pick(-999999999999LL, 999999999999LL);
  // Writes an integer count of 10^-decimals as comma text. It pads with leading zeros to at least
  // decimals+1 digits, so the whole part is never empty, then inserts the comma before the last
  // decimals digits: 5 with six decimals becomes 0,000005.
  const auto asText = [](__int128 v, int decimals) {
    const bool negative = v < 0;
    // Negating in unsigned arithmetic keeps even the most negative value from overflowing.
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
    // Counts up to 999999999999 millionths are magnitudes below 10^6. Their exact product has
    // twelve decimals and stays in range, so times must match it with no rounding.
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
  // Quotients round to twelve decimals half away from zero, so 2/3 ends in 7. A quotient of 10^26
  // or more gives nullopt, and so does a zero divisor even over zero; 0 over a nonzero value is 0.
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
  // Texts that do not parse, including a point as decimal mark, become 0,00. Others are rounded to
  // four decimals and shown with at least two: 1,23456 gives 1,2346, 1,005 stays, 12 becomes
  // 12,00, and -0,00001 becomes an unsigned zero.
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
  // Quantities round to four decimals like amounts but with no minimum, so 2,50 gives 2,5 and a
  // refused text gives 0.
  const Case cases[] = {
      {"2,50", "2,5"}, {"abc", "0"}, {"", "0"},        {"007", "7"},       {"3,14159", "3,1416"},
      {"22", "22"},    {"1.5", "0"}, {"0,00004", "0"}, {"12,6", "12,6"},   {"-0,00004", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(normalisedQuantity(QString::fromUtf8(c.in)).toStdString(), c.out);
  }
}

// ---- the short ways against the long way -------------------------------------------------
//
// Short numbers are read into a 64-bit number, products and quotients of small magnitudes are
// divided by 10^12 in 64-bit pieces, and whole divisors divide the magnitude alone. Each answer
// is compared here with a plain reference worked digit by digit on the exact units (value x
// 10^12): a string of digits for the reading, bit-by-bit long division for the arithmetic.

namespace reference {

using i128 = __int128;
using u128 = unsigned __int128;

// A reference value is its integer count of 10^-12 units.
constexpr int kScale = 12;

u128 pow10(int n) {
  u128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
const u128 kLimit = pow10(38);  // units of magnitude 10^38 (values 10^26) and beyond fail
// Absolute value as unsigned, negated in unsigned arithmetic so even the most negative i128 has a
// magnitude.
u128 magnitude(i128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

// Applies the range bound and then the sign. A zero magnitude gives 0 whichever the sign, so no
// minus zero arises.
std::optional<i128> make(u128 mag, bool negative) {
  if (mag >= kLimit) return std::nullopt;
  return negative ? -i128(mag) : i128(mag);
}

// The number grammar: blanks (U+0020), a sign, digits with one comma, an exponent, blanks.
std::optional<i128> parse(const std::u16string& s, bool loose) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  // True only for an ASCII digit inside the string, so digits of other scripts make the text fail.
  const auto digit = [&](std::size_t k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
  while (i < n && s[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  std::string digits;  // significant digits
  // decimals counts digits after the comma; count counts all digits on both sides, zeros included.
  long long decimals = 0, count = 0;
  bool comma = false;
  // Leading zeros are counted but not stored, while later zeros are: "0012,340" stores 12340 with
  // three decimals.
  for (; digit(i); ++i, ++count)
    if (!digits.empty() || s[i] != u'0') digits.push_back(char(s[i]));
  if (i < n && s[i] == u',') {
    comma = true;
    for (++i; digit(i); ++i, ++count, ++decimals)
      if (!digits.empty() || s[i] != u'0') digits.push_back(char(s[i]));
  }
  // Strict needs at least one digit, while loose also takes a bare comma, which reads as zero.
  if (count == 0 && !(comma && loose)) return std::nullopt;
  long long exponent = 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) expNegative = s[i++] == u'-';
    const std::size_t start = i;
    for (; digit(i); ++i)
      if (exponent < 1000000) exponent = exponent * 10 + (s[i] - u'0');
    // Loose takes an "e" with no digits as exponent 0, while strict refuses it.
    if (i == start && !loose) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  while (i < n && s[i] == u' ') ++i;
  // Any character left over, such as a point, a tab or a second comma, refuses the text.
  if (i != n) return std::nullopt;
  if (digits.empty()) return i128(0);
  // Places the significant digits move left to become units. "1,5E-2" has digits 15, one decimal
  // and exponent -2, so the shift is 9 and the value is 15 x 10^9 units. A negative shift drops
  // that many trailing digits.
  const long long shift = exponent + kScale - decimals;
  const long long len = static_cast<long long>(digits.size());
  const long long keep = shift < 0 ? len + shift : len;
  // Even the first significant digit lies more than one place below a unit, so the value is under
  // a tenth of a unit and rounds to zero.
  if (keep < 0) return i128(0);
  // A unit count of 39 or more digits is at least 10^38 and out of range. Checking the length
  // before building also keeps the u128 from wrapping.
  if (keep + (shift > 0 ? shift : 0) > 38) return std::nullopt;
  u128 mag = 0;
  for (long long k = 0; k < keep; ++k) mag = mag * 10 + u128(digits[std::size_t(k)] - '0');
  if (shift > 0) mag *= pow10(int(shift));
  // The first dropped digit rounds the magnitude, so halves go away from zero. In
  // "0,0000000000005" no digit is kept, and its 5 rounds up to one unit.
  if (keep < len && digits[std::size_t(keep)] >= '5') ++mag;
  return make(mag, negative);
}

// (hi x 2^128 + lo) / d rounded half away from zero, by long division one bit at a time;
// nullopt when the quotient needs more than 128 bits. d below 2^127.
std::optional<u128> roundedQuotient(u128 hi, u128 lo, u128 d) {
  // The quotient fits in 128 bits only when the high half is below d.
  if (hi >= d) return std::nullopt;
  u128 rem = hi, q = 0;
  // rem stays below d, so with d below 2^127 shifting rem left never loses a bit.
  for (int bit = 127; bit >= 0; --bit) {
    rem = (rem << 1) | ((lo >> bit) & 1);
    q <<= 1;
    if (rem >= d) {
      rem -= d;
      q |= 1;
    }
  }
  // Compares rem with d - rem rather than doubling rem, which could overflow. A remainder of at
  // least half of d rounds the magnitude up.
  if (rem >= d - rem) {
    if (q == ~u128(0)) return std::nullopt;
    ++q;
  }
  return q;
}

// a x b as two 128-bit halves, by shift and add.
void product(u128 a, u128 b, u128& hi, u128& lo) {
  hi = lo = 0;
  // Walks b from its top bit, doubling the 256-bit sum and adding a for each set bit. A carry out
  // of lo shows up as lo ending smaller than before.
  for (int bit = 127; bit >= 0; --bit) {
    hi = (hi << 1) | (lo >> 127);
    lo <<= 1;
    if ((b >> bit) & 1) {
      const u128 before = lo;
      lo += a;
      if (lo < before) ++hi;
    }
  }
}

std::optional<i128> times(i128 a, i128 b) {
  u128 hi = 0, lo = 0;
  product(magnitude(a), magnitude(b), hi, lo);
  // A product of two unit counts carries 24 decimals, and dividing by 10^12 brings it back to
  // twelve. For 1,5 x 2, 1,5e12 x 2e12 is 3e24, and over 10^12 that gives 3e12 units, which is 3.
  const auto q = roundedQuotient(hi, lo, pow10(kScale));
  if (!q) return std::nullopt;
  return make(*q, (a < 0) != (b < 0));
}

std::optional<i128> dividedBy(i128 a, i128 b) {
  if (b == 0) return std::nullopt;
  u128 hi = 0, lo = 0;
  // Scaling the dividend by 10^12 keeps twelve decimals in the quotient: 1/3 is 10^24 over 3 x
  // 10^12, giving 333333333333 units with a remainder under half. Divisors under 10^38 stay below
  // 2^127 as roundedQuotient requires.
  product(magnitude(a), pow10(kScale), hi, lo);
  const auto q = roundedQuotient(hi, lo, magnitude(b));
  if (!q) return std::nullopt;
  return make(*q, (a < 0) != (b < 0));
}

i128 rounded(i128 a, int d) {
  // Twelve or more decimals change nothing, and a negative count rounds like zero, to whole units.
  if (d >= kScale) return a;
  const u128 factor = pow10(kScale - (d < 0 ? 0 : d));
  // The dereference is sound because the high half is zero and factor is at least ten. For 7,25 at
  // -1, 7,25e12 units over 10^12 rounds to 7, and times 10^12 gives back 7.
  const u128 q = *roundedQuotient(0, magnitude(a), factor);
  return a < 0 ? -i128(q * factor) : i128(q * factor);
}

std::string text(i128 v, int minDecimals) {
  u128 m = magnitude(v);
  std::string digits;
  // The loop produces at least thirteen digits, so after taking the last twelve as decimals the
  // whole part has a digit. For 12,3 the digits 12300000000000 split into 12 and 300000000000,
  // which trims to 3.
  for (int k = 0; k <= kScale || m != 0; ++k) {
    digits.insert(digits.begin(), char('0' + int(m % 10)));
    m /= 10;
  }
  std::string whole = digits.substr(0, digits.size() - kScale);
  std::string decimals = digits.substr(digits.size() - kScale);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  while (int(decimals.size()) < minDecimals) decimals.push_back('0');
  // v is negative only when it is nonzero, so zero never gets a minus.
  return (v < 0 ? "-" : "") + whole + (decimals.empty() ? "" : "," + decimals);
}

std::string text(const std::optional<i128>& v) { return v ? text(*v, 0) : std::string("nullopt"); }

}  // namespace reference

// Texts where the short and the long reading part ways: the 19th and 20th digit, the 12th and
// 13th decimal, leading zeros, exponents, the bound of 10^26, signs and blanks.
const char* const kEdgeTexts[] = {
    "0", "-0", "+0", "0,0", ",0", "0,", ",", "-,", " , ", "5", "-5", "123,45", "-123,45", " 123,45 ",
    "  -0012,3400  ", "007", "0000000000000000000000000000001", "0,000000000001", "0,0000000000005",
    "0,0000000000004999999", "-0,0000000000005", "0,0000000000015", "1,0000000000005",
    "1234567,123456789012", "1234567,1234567890125", "1234567890123456789", "12345678901234567890",
    "9999999999999999999", "10000000000000000000", "18446744073709551615", "18446744073709551616",
    "18446744,073709551615", "18446744,073709551616", "-18446744,073709551616", "1844674407,3709551616",
    "9223372036854775807", "-9223372036854775808", "0000000000000000000,1", "000000000000000000,01",
    "99999999999999999999999999", "-99999999999999999999999999", "99999999999999999999999999,999999999999",
    "99999999999999999999999999,9999999999994", "99999999999999999999999999,9999999999995",
    "100000000000000000000000000", "-100000000000000000000000000", "0,00000000000000000000000000000000000000001",
    "1e0", "1E3", "1e25", "1e26", "-1e26", "9,99999999999999e25", "1e-12", "5e-13", "4,9e-13", "-5e-13",
    "1,5E-2", "123e", "123e+", "123e-", "e", "1ee1", "1e1,5", "0e999999", "1e-999999999", "00001e-3",
    "12345678901234567890123456789012345678,9e-12", "123456789012345678901234567890123456789e-13",
    "1.5", "1 5", "\t1", "1\t", "+-1", "--1", "-", "+", "", "   ", "1,2,3", "١٢", "１２",
};

// Runs every edge text in both syntaxes. Both sides become text, so a refusal matches only a
// refusal.
TEST(Decimal, ReadsEveryTextAsTheReference) {
  for (const char* t : kEdgeTexts) {
    const QString s = QString::fromUtf8(t);
    for (const bool loose : {false, true}) {
      SCOPED_TRACE(std::string("\"") + t + (loose ? "\" loose" : "\" strict"));
      const auto d = Decimal::parse(s, loose ? Decimal::Syntax::Loose : Decimal::Syntax::Strict);
      EXPECT_EQ(text(d), reference::text(reference::parse(s.toStdU16String(), loose)));
    }
  }
}

TEST(Decimal, ReadsRandomTextsAsTheReference) {
  std::mt19937_64 rng(20261213);
  // Repeated characters weight the draws toward zeros, nines, commas and blanks. The last index is
  // left out because the literal ends in its terminating zero.
  const char16_t alphabet[] = u"00000123456789999,,  -+eE";
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 2);
  // Up to 45 characters, enough to pass the 38-digit unit bound.
  std::uniform_int_distribution<int> length(0, 45);
  for (int i = 0; i < 20000; ++i) {
    std::u16string s;
    for (int k = length(rng); k > 0; --k) s.push_back(alphabet[pick(rng)]);
    const QString q = QString::fromStdU16String(s);
    // Odd draws are read loosely and even ones strictly.
    const bool loose = i % 2 == 1;
    const auto d = Decimal::parse(q, loose ? Decimal::Syntax::Loose : Decimal::Syntax::Strict);
    ASSERT_EQ(text(d), reference::text(reference::parse(s, loose))) << q.toStdString() << (loose ? " loose" : "");
  }
}

// Values around the edges of the 64-bit paths: magnitudes (in units) just below and above 2^64,
// products just below and above 2^128, halves at the twelfth decimal, whole divisors, 10^26.
const char* const kEdgeValues[] = {
    "0", "1", "-1", "2", "100", "-100", "0,000000000001", "-0,000000000001", "0,0000005", "0,000001",
    "0,5", "-0,5", "1,5", "123,45", "-123,45", "22", "12,34", "0,22", "3", "7",
    "18446744,073709551615", "18446744,073709551616", "-18446744,073709551615", "18446744,073709551617",
    "9223372,036854775807", "4294967295", "4294967296", "4294967297", "-4294967295",
    "13043817825,332782212349", "13043817825,332782212350", "18446744073709,551615",
    "99999999999999999999999999,999999999999", "-99999999999999999999999999,999999999999",
    "10000000000000", "9999999999999,999999999999", "0,999999999999", "123456789,123456789",
    "1234567,1234567895", "-2469135,5", "0,0000000000005e1",
};

TEST(Decimal, ComputesEveryPairAsTheReference) {
  for (const char* x : kEdgeValues) {
    const Decimal a = dec(x);
    // Edge values are valid strict texts, so the reference result may be dereferenced. The
    // assertion checks that both readings agree before any arithmetic.
    const reference::i128 ra = *reference::parse(QString::fromUtf8(x).toStdU16String(), false);
    ASSERT_EQ(text(a), reference::text(ra, 0)) << x;
    // Rounding is checked at every count from -1 to 13 and written with that many decimals, so
    // padding is compared as well.
    for (int d = -1; d <= 13; ++d)
      EXPECT_EQ(a.rounded(d).toText(d < 0 ? 0 : d).toStdString(), reference::text(reference::rounded(ra, d), d < 0 ? 0 : d))
          << x << " rounded to " << d;
    // Covers every ordered pair, including zero divisors and products past the bound.
    for (const char* y : kEdgeValues) {
      const Decimal b = dec(y);
      const reference::i128 rb = *reference::parse(QString::fromUtf8(y).toStdU16String(), false);
      EXPECT_EQ(text(a.times(b)), reference::text(reference::times(ra, rb))) << x << " x " << y;
      EXPECT_EQ(text(a.dividedBy(b)), reference::text(reference::dividedBy(ra, rb))) << x << " / " << y;
    }
  }
}

TEST(Decimal, ComputesRandomValuesAsTheReference) {
  std::mt19937_64 rng(20261214);
  // Magnitudes spread over every size up to 2^127, with either sign.
  const auto value = [&rng] {
    // Picking a bit width first spreads magnitudes over all sizes. The shift keeps the top bits of
    // a 128-bit draw, and the remainder folds anything at or past 10^38 units back into range.
    const int bits = int(rng() % 128);
    reference::u128 m = (reference::u128(rng()) << 64) | rng();
    m = bits == 0 ? 0 : m >> (128 - bits);
    if (m >= reference::kLimit) m %= reference::kLimit;
    return (rng() & 1) ? -reference::i128(m) : reference::i128(m);
  };
  for (int i = 0; i < 20000; ++i) {
    // Every third divisor is a whole number from 0 to 999 (units times 10^12), which reaches whole
    // divisors and, at 0, division by zero.
    const reference::i128 ra = value(), rb = i % 3 == 0 ? reference::i128(rng() % 1000) * reference::pow10(12) : value();
    const Decimal a = dec(reference::text(ra, 0).c_str());
    const Decimal b = dec(reference::text(rb, 0).c_str());
    // Rounding counts run from -1 to 12.
    const int d = int(rng() % 14) - 1;
    // Reading the reference's own text must give back the same value, compared here with a minimum
    // of three decimals.
    ASSERT_EQ(text(a, 3), reference::text(ra, 3));
    ASSERT_EQ(text(a.rounded(d)), reference::text(reference::rounded(ra, d), 0)) << text(a) << " rounded to " << d;
    ASSERT_EQ(text(a.times(b)), reference::text(reference::times(ra, rb))) << text(a) << " x " << text(b);
    ASSERT_EQ(text(a.dividedBy(b)), reference::text(reference::dividedBy(ra, rb))) << text(a) << " / " << text(b);
  }
}

// The short ways written out: a few answers as texts.
TEST(Decimal, ShortWaysGiveTheseTexts) {
  // Just under 2^64 units squared, far past 64 bits, divided back to twelve decimals.
  EXPECT_EQ(text(dec("18446744,073709551615").times(dec("18446744,073709551615"))), "340282366920938,463426481119");
  EXPECT_EQ(text(dec("-18446744,073709551616").times(dec("0,5"))), "-9223372,036854775808");
  EXPECT_EQ(text(dec("0,000000000003").times(dec("0,5"))), "0,000000000002");  // half: away from zero
  EXPECT_EQ(text(dec("-0,000000000003").times(dec("0,5"))), "-0,000000000002");
  // 493,8 divided by the whole number 100 is 4,938.
  EXPECT_EQ(text(dec("246,9").times(dec("2")).value().dividedBy(dec("100"))), "4,938");
  // 5e-14 is under half a unit and rounds to zero, while 5e-13 is exactly half and rounds away
  // from zero.
  EXPECT_EQ(text(dec("0,000000000005").dividedBy(dec("100"))), "0");
  EXPECT_EQ(text(dec("0,00000000005").dividedBy(dec("100"))), "0,000000000001");
  EXPECT_EQ(text(dec("-0,00000000005").dividedBy(dec("100"))), "-0,000000000001");
  EXPECT_EQ(text(dec("99999999999999999999999999,999999999999").dividedBy(dec("4294967295"))),
            "23283064370807973,754314699619");
  // Rounding 89 to one decimal carries into 9, shown with two decimals as 90.
  EXPECT_EQ(text(dec("12345678901234567,89").rounded(1), 2), "12345678901234567,90");
  EXPECT_EQ(text(dec("1234567890123456789")), "1234567890123456789");
  EXPECT_EQ(text(dec("0000000000000000000,1")), "0,1");
  EXPECT_EQ(dec("123,4500").toText(0), QStringLiteral("123,45"));
  // minDecimals only pads, so a value with more decimals keeps them all.
  EXPECT_EQ(dec("-0,000000000123").toText(2), QStringLiteral("-0,000000000123"));
  EXPECT_EQ(dec("10,000000000001").toText(3), QStringLiteral("10,000000000001"));
}

}  // namespace
