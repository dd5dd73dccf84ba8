#include "common/decimal.h"

#include <array>
#include <string>

namespace common {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// 10^n for n = 0..38, as unsigned 128-bit numbers.
constexpr std::array<u128, 39> makePowers() {
  std::array<u128, 39> p{};
  p[0] = 1;
  for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<u128, 39> kPow10 = makePowers();

// The largest magnitude of units a result may have: 10^38 - 1 (values below 10^26).
// It keeps every magnitude below 2^127, so negation never overflows.
constexpr u128 kMaxUnits = kPow10[38] - 1;
constexpr u128 kScaleFactor = kPow10[Decimal::kScale];

u128 magnitude(i128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

std::optional<i128> signedUnits(u128 mag, bool negative) {
  if (mag > kMaxUnits) return std::nullopt;
  const i128 v = static_cast<i128>(mag);
  return negative ? -v : v;
}

// An unsigned 256-bit number as two 128-bit halves, just enough for products and quotients.
struct U256 {
  u128 hi = 0;
  u128 lo = 0;
};

U256 multiply(u128 a, u128 b) {
  const u128 mask = ~std::uint64_t(0);
  const u128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
  const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // middle = (p00 >> 64) + low64(p01) + low64(p10): fits in 66 bits
  const u128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
  U256 r;
  r.lo = (middle << 64) | (p00 & mask);
  r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  return r;
}

// n / d with the remainder, d non-zero and below 2^127 (so 2 * remainder never overflows).
// False when the quotient does not fit in 128 bits.
bool divide(const U256& n, u128 d, u128& quotient, u128& remainder) {
  if (n.hi >= d) return false;  // the quotient would need more than 128 bits
  u128 rem = n.hi;
  u128 q = 0;
  for (int bit = 127; bit >= 0; --bit) {
    rem = (rem << 1) | ((n.lo >> bit) & 1);
    q <<= 1;
    if (rem >= d) {
      rem -= d;
      q |= 1;
    }
  }
  quotient = q;
  remainder = rem;
  return true;
}

// quotient rounded half away from zero (on magnitudes: up when 2 * remainder >= divisor).
bool roundedQuotient(const U256& n, u128 d, u128& result) {
  u128 q = 0, r = 0;
  if (n.hi == 0) {
    // Most products and scaled dividends fit in 128 bits: the machine's division is enough.
    q = n.lo / d;
    r = n.lo % d;
  } else if (!divide(n, d, q, r)) {
    return false;
  }
  if (r >= d - r) {  // 2r >= d without overflow
    if (q == ~u128(0)) return false;
    ++q;
  }
  result = q;
  return true;
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }
bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

Decimal Decimal::fromInt(std::int64_t units) {
  return Decimal(static_cast<i128>(units) * static_cast<i128>(kScaleFactor));
}

std::optional<Decimal> Decimal::parse(QStringView text, Syntax syntax) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && isBlank(text.at(i))) ++i;

  bool negative = false;
  if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
    negative = text.at(i) == QLatin1Char('-');
    ++i;
  }

  // Significant digits (leading zeros dropped) and the count of decimals among them; a
  // number's few digits stay in the string's own buffer.
  std::string digits;
  int decimals = 0;
  int digitCount = 0;
  bool comma = false;
  while (i < n && isDigit(text.at(i))) {
    if (!(digits.empty() && text.at(i) == QLatin1Char('0'))) digits.push_back(char(text.at(i).unicode()));
    ++digitCount;
    ++i;
  }
  if (i < n && text.at(i) == QLatin1Char(',')) {
    comma = true;
    ++i;
    while (i < n && isDigit(text.at(i))) {
      // A leading zero among the decimals is not kept but still counts as a decimal.
      if (!(digits.empty() && text.at(i) == QLatin1Char('0'))) digits.push_back(char(text.at(i).unicode()));
      ++decimals;
      ++digitCount;
      ++i;
    }
  }
  // The loose syntax takes a comma without digits for zero.
  if (digitCount == 0 && !(comma && syntax == Syntax::Loose)) return std::nullopt;

  // Exponent, kept within a bound far beyond any representable value.
  long long exponent = 0;
  if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
    ++i;
    bool expNegative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
      expNegative = text.at(i) == QLatin1Char('-');
      ++i;
    }
    const qsizetype start = i;
    while (i < n && isDigit(text.at(i))) {
      if (exponent < 1000000) exponent = exponent * 10 + (text.at(i).unicode() - u'0');
      ++i;
    }
    if (i == start && syntax != Syntax::Loose) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }

  while (i < n && isBlank(text.at(i))) ++i;
  if (i != n) return std::nullopt;
  if (digits.empty()) return Decimal();  // zero, whatever the sign and exponent

  // units = digits x 10^shift
  const long long shift = exponent + kScale - decimals;
  const long long len = static_cast<long long>(digits.size());
  long long keep = len;  // how many leading digits form the integer part of units
  bool roundUp = false;
  if (shift < 0) {
    keep = len + shift;
    if (keep < 0) return Decimal();  // far below the last decimal
    roundUp = keep < len && digits[std::size_t(keep)] >= '5';
  }
  if (keep + (shift > 0 ? shift : 0) > 38) return std::nullopt;  // 10^38 or more units

  u128 mag = 0;
  for (long long k = 0; k < keep; ++k) mag = mag * 10 + u128(digits[std::size_t(k)] - '0');
  if (shift > 0) mag *= kPow10[shift];
  if (roundUp) ++mag;
  const auto units = signedUnits(mag, negative);
  if (!units) return std::nullopt;
  return Decimal(*units);
}

Decimal Decimal::rounded(int d) const {
  if (d >= kScale) return *this;
  if (d < 0) d = 0;
  const u128 factor = kPow10[kScale - d];
  const u128 mag = magnitude(units_);
  u128 q = mag / factor;
  const u128 r = mag % factor;
  if (r >= factor - r) ++q;  // half away from zero
  // At most 10^38 units after rounding up: still below 2^127.
  const i128 v = static_cast<i128>(q * factor);
  return Decimal(units_ < 0 ? -v : v);
}

QString Decimal::toText(int minDecimals) const {
  const u128 mag = magnitude(units_);
  u128 whole = mag / kScaleFactor;
  std::uint64_t frac = static_cast<std::uint64_t>(mag % kScaleFactor);

  // The whole part's digits, from the right (at most 26 of them).
  char16_t wholeDigits[40];
  int first = 40;
  while (whole > ~std::uint64_t(0)) {
    wholeDigits[--first] = char16_t(u'0' + int(whole % 10));
    whole /= 10;
  }
  std::uint64_t small = static_cast<std::uint64_t>(whole);
  do {
    wholeDigits[--first] = char16_t(u'0' + int(small % 10));
    small /= 10;
  } while (small != 0);

  // The decimals, without the zeros beyond those wanted.
  char16_t fracDigits[kScale];
  for (int k = kScale - 1; k >= 0; --k) {
    fracDigits[k] = char16_t(u'0' + int(frac % 10));
    frac /= 10;
  }
  const int wanted = minDecimals < 0 ? 0 : minDecimals;
  int keep = kScale;
  while (keep > wanted && keep > 0 && fracDigits[keep - 1] == u'0') --keep;
  const int decimals = keep > wanted ? keep : wanted;

  QString out;
  out.reserve(1 + (40 - first) + 1 + decimals);
  if (units_ < 0) out.append(QLatin1Char('-'));
  out.append(reinterpret_cast<const QChar*>(wholeDigits + first), 40 - first);
  if (decimals > 0) {
    out.append(QLatin1Char(','));
    const int shown = keep < kScale ? keep : kScale;
    out.append(reinterpret_cast<const QChar*>(fracDigits), shown);
    for (int k = shown; k < decimals; ++k) out.append(QLatin1Char('0'));
  }
  return out;
}

std::optional<Decimal> Decimal::plus(const Decimal& other) const {
  i128 sum = 0;
  if (__builtin_add_overflow(units_, other.units_, &sum)) return std::nullopt;
  if (magnitude(sum) > kMaxUnits) return std::nullopt;
  return Decimal(sum);
}

std::optional<Decimal> Decimal::minus(const Decimal& other) const {
  i128 diff = 0;
  if (__builtin_sub_overflow(units_, other.units_, &diff)) return std::nullopt;
  if (magnitude(diff) > kMaxUnits) return std::nullopt;
  return Decimal(diff);
}

std::optional<Decimal> Decimal::times(const Decimal& other) const {
  const bool negative = (units_ < 0) != (other.units_ < 0);
  const U256 product = multiply(magnitude(units_), magnitude(other.units_));
  u128 mag = 0;
  if (!roundedQuotient(product, kScaleFactor, mag)) return std::nullopt;
  const auto units = signedUnits(mag, negative);
  if (!units) return std::nullopt;
  return Decimal(*units);
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& other) const {
  if (other.units_ == 0) return std::nullopt;
  const bool negative = (units_ < 0) != (other.units_ < 0);
  const U256 scaled = multiply(magnitude(units_), kScaleFactor);
  // A divisor's magnitude could exceed kMaxUnits only through rounded(); it stays below 2^127.
  u128 mag = 0;
  if (!roundedQuotient(scaled, magnitude(other.units_), mag)) return std::nullopt;
  const auto units = signedUnits(mag, negative);
  if (!units) return std::nullopt;
  return Decimal(*units);
}

namespace {

// Whether a line field's text holds nothing but blanks and control characters.
bool blankLine(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0x20) return false;
  return true;
}

}  // namespace

QString normalisedAmount(const QString& text, NormalForm form) {
  if (form == NormalForm::Line && blankLine(text)) return QString();
  const auto value = Decimal::parse(text, form == NormalForm::Line ? Decimal::Syntax::Loose : Decimal::Syntax::Strict);
  if (!value) return QStringLiteral("0,00");
  return value->rounded(4).toText(2);
}

QString normalisedQuantity(const QString& text, NormalForm form) {
  if (form == NormalForm::Line && blankLine(text)) return text;
  const auto value = Decimal::parse(text, form == NormalForm::Line ? Decimal::Syntax::Loose : Decimal::Syntax::Strict);
  if (!value) return form == NormalForm::Line ? QString() : QStringLiteral("0");
  return value->rounded(4).toText(0);
}

}  // namespace common
