#include "common/decimal.h"

#include <array>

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

// 5^n for n = 0..12: 10^n = 2^n x 5^n, and 5^12 is below 2^28.
constexpr std::array<std::uint32_t, Decimal::kScale + 1> makeFives() {
  std::array<std::uint32_t, Decimal::kScale + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= Decimal::kScale; ++i) p[i] = p[i - 1] * 5;
  return p;
}
constexpr std::array<std::uint32_t, Decimal::kScale + 1> kPow5 = makeFives();

u128 magnitude(i128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

struct QuotientRemainder {
  u128 quotient = 0;
  std::uint64_t remainder = 0;
};

// n / d with the remainder for a divisor below 2^32, on 64-bit divisions only: the machine
// has no 128-bit division, and the library's general one is slow. The number is divided in
// 32-bit pieces from the top, as on paper; each step divides remainder x 2^32 + piece, which
// is below d x 2^32 and so fits in 64 bits, and each step's quotient fits in 32 bits.
inline QuotientRemainder divideSmall(u128 n, std::uint32_t d) {
  const auto hi = static_cast<std::uint64_t>(n >> 64);
  const auto lo = static_cast<std::uint64_t>(n);
  if (hi == 0) return {lo / d, lo % d};  // most amounts: one division
  constexpr std::uint64_t low32 = 0xffffffffu;
  std::uint64_t step = hi >> 32;
  const std::uint64_t q3 = step / d;
  step = ((step % d) << 32) | (hi & low32);
  const std::uint64_t q2 = step / d;
  step = ((step % d) << 32) | (lo >> 32);
  const std::uint64_t q1 = step / d;
  step = ((step % d) << 32) | (lo & low32);
  const std::uint64_t q0 = step / d;
  const u128 quotient = (u128((q3 << 32) | q2) << 64) | ((q1 << 32) | q0);
  return {quotient, step % d};
}

// n / 10^k with the remainder, k = 0..12. 10^k = 2^k x 5^k, and dividing by 2^k then by 5^k
// gives the same quotient: a shift and a division by a divisor below 2^28. The remainder is
// the one of 5^k put back above the k bits shifted out. With a constant k the compiler turns
// the divisions into multiplications.
inline QuotientRemainder divideByPow10(u128 n, int k) {
  const QuotientRemainder byFive = divideSmall(n >> k, kPow5[std::size_t(k)]);
  const std::uint64_t shiftedOut = static_cast<std::uint64_t>(n) & ((std::uint64_t(1) << k) - 1);
  return {byFive.quotient, (byFive.remainder << k) | shiftedOut};
}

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

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The significant digits of a number text (its leading zeros dropped), read one by one:
// their count, the first 38 of them as a number (38 digits stay below 10^38 < 2^127), and
// the 39th, the one that decides the rounding when all 38 are kept.
class SignificantDigits {
public:
  void take(unsigned digit) {
    if (count_ == 0 && digit == 0) return;  // a leading zero
    if (count_ < 19) {
      small_ = small_ * 10 + digit;  // 19 digits stay below 10^19 < 2^64
    } else if (count_ < 38) {
      head_ = (count_ == 19 ? u128(small_) : head_) * 10 + digit;
    } else if (count_ == 38) {
      next_ = digit;
    }
    ++count_;
  }
  long long count() const { return count_; }
  // How many of the first digits first() holds: all of them, at most 38.
  int stored() const { return count_ < 38 ? int(count_) : 38; }
  u128 first() const { return count_ <= 19 ? u128(small_) : head_; }
  unsigned next() const { return next_; }

private:
  long long count_ = 0;
  std::uint64_t small_ = 0;
  u128 head_ = 0;
  unsigned next_ = 0;
};

}  // namespace

Decimal Decimal::fromInt(std::int64_t units) {
  return Decimal(static_cast<i128>(units) * static_cast<i128>(kScaleFactor));
}

std::optional<Decimal> Decimal::parse(QStringView text, Syntax syntax) {
  const char16_t* p = text.utf16();
  const char16_t* const end = p + text.size();
  while (p != end && *p == u' ') ++p;

  bool negative = false;
  if (p != end && (*p == u'+' || *p == u'-')) {
    negative = *p == u'-';
    ++p;
  }

  // Most numbers have at most 19 digits, at most 12 decimals and no exponent: their digits,
  // leading zeros and all, make a 64-bit number (below 10^19), and the units, below 10^31, are
  // that number times a power of ten, exact and in range. Any other number is read by
  // parseLong.
  const char16_t* const first = p;
  std::uint64_t value = 0;  // wraps beyond 19 digits; then it is not used
  for (; p != end; ++p) {
    const std::uint64_t digit = std::uint64_t(*p) - u'0';  // a huge number for any other character
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  qsizetype count = p - first;
  qsizetype decimals = 0;
  bool comma = false;
  if (p != end && *p == u',') {
    comma = true;
    const char16_t* const firstDecimal = ++p;
    for (; p != end; ++p) {
      const std::uint64_t digit = std::uint64_t(*p) - u'0';
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    decimals = p - firstDecimal;
    count += decimals;
  }
  const bool exponentMark = p != end && (*p == u'e' || *p == u'E');
  if (count > 19 || decimals > kScale || exponentMark) return parseLong(first, end, negative, syntax);

  // The loose syntax takes a comma without digits for zero.
  if (count == 0 && !(comma && syntax == Syntax::Loose)) return std::nullopt;
  while (p != end && *p == u' ') ++p;
  if (p != end) return std::nullopt;
  const i128 units = static_cast<i128>(u128(value) * static_cast<std::uint64_t>(kPow10[std::size_t(kScale - decimals)]));
  return Decimal(negative ? -units : units);
}

// Kept out of line: the short numbers that parse() reads itself need none of it.
[[gnu::noinline]] std::optional<Decimal> Decimal::parseLong(const char16_t* p, const char16_t* end, bool negative,
                                                            Syntax syntax) {
  // The digits go straight into a number; a leading zero among the decimals is not kept but
  // still counts as a decimal.
  SignificantDigits digits;
  long long decimals = 0;
  bool anyDigit = false;
  bool comma = false;
  while (p != end && isDigit(*p)) {
    digits.take(unsigned(*p - u'0'));
    anyDigit = true;
    ++p;
  }
  if (p != end && *p == u',') {
    comma = true;
    ++p;
    while (p != end && isDigit(*p)) {
      digits.take(unsigned(*p - u'0'));
      anyDigit = true;
      ++decimals;
      ++p;
    }
  }
  // The loose syntax takes a comma without digits for zero.
  if (!anyDigit && !(comma && syntax == Syntax::Loose)) return std::nullopt;

  // Exponent, kept within a bound far beyond any representable value.
  long long exponent = 0;
  if (p != end && (*p == u'e' || *p == u'E')) {
    ++p;
    bool expNegative = false;
    if (p != end && (*p == u'+' || *p == u'-')) {
      expNegative = *p == u'-';
      ++p;
    }
    const char16_t* const start = p;
    while (p != end && isDigit(*p)) {
      if (exponent < 1000000) exponent = exponent * 10 + (*p - u'0');
      ++p;
    }
    if (p == start && syntax != Syntax::Loose) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }

  while (p != end && *p == u' ') ++p;
  if (p != end) return std::nullopt;
  if (digits.count() == 0) return Decimal();  // zero, whatever the sign and exponent

  // units = digits x 10^shift
  const long long shift = exponent + kScale - decimals;
  const long long len = digits.count();
  long long keep = len;  // how many leading digits form the integer part of units
  if (shift < 0) {
    keep = len + shift;
    if (keep < 0) return Decimal();  // far below the last decimal
  }
  if (keep + (shift > 0 ? shift : 0) > 38) return std::nullopt;  // 10^38 or more units

  // The first `keep` digits, and whether the one after them (if any) rounds them up.
  u128 mag = 0;
  bool roundUp = false;
  if (keep == digits.stored()) {
    mag = digits.first();
    roundUp = keep < len && digits.next() >= 5;
  } else {
    // Digits beyond the twelfth decimal, all among the stored ones: the kept ones and the
    // next one, then the kept ones alone.
    const u128 withNext = digits.first() / kPow10[std::size_t(digits.stored() - keep - 1)];
    roundUp = withNext % 10 >= 5;
    mag = withNext / 10;
  }
  if (shift > 0) mag *= kPow10[std::size_t(shift)];
  if (roundUp) ++mag;
  const auto units = signedUnits(mag, negative);
  if (!units) return std::nullopt;
  return Decimal(*units);
}

Decimal Decimal::rounded(int d) const {
  if (d >= kScale) return *this;
  if (d < 0) d = 0;
  const std::uint64_t factor = static_cast<std::uint64_t>(kPow10[std::size_t(kScale - d)]);
  const QuotientRemainder split = divideByPow10(magnitude(units_), kScale - d);
  u128 q = split.quotient;
  if (split.remainder >= factor - split.remainder) ++q;  // half away from zero
  // At most 10^38 units after rounding up: still below 2^127.
  const i128 v = static_cast<i128>(q * factor);
  return Decimal(units_ < 0 ? -v : v);
}

// The digits of a value's text, before they are written out.
struct Decimal::TextParts {
  bool minus = false;
  char16_t wholeDigits[40];
  int first = 40;  // wholeDigits[first, 40) are the whole part's digits
  char16_t fracDigits[kScale];
  int keep = 0;      // decimals up to the last non-zero one
  int decimals = 0;  // decimals written: keep, or more zeros up to the minimum asked for
  qsizetype size() const { return qsizetype(minus) + (40 - first) + (decimals > 0 ? 1 + qsizetype(decimals) : 0); }
};

Decimal::TextParts Decimal::textParts(int minDecimals) const {
  TextParts parts;
  const QuotientRemainder split = divideByPow10(magnitude(units_), kScale);
  u128 whole = split.quotient;
  std::uint64_t frac = split.remainder;

  // The whole part's digits, from the right (at most 26 of them).
  while (whole > ~std::uint64_t(0)) {
    const QuotientRemainder byTen = divideSmall(whole, 10);
    parts.wholeDigits[--parts.first] = char16_t(u'0' + byTen.remainder);
    whole = byTen.quotient;
  }
  std::uint64_t small = static_cast<std::uint64_t>(whole);
  do {
    parts.wholeDigits[--parts.first] = char16_t(u'0' + int(small % 10));
    small /= 10;
  } while (small != 0);

  // The decimals up to the last non-zero one. The trailing zeros (at most 11) go 8, 4, 2 and 1
  // at a time, as their count's binary digits say.
  if (frac != 0) {
    parts.keep = kScale;
    if (frac % 100000000 == 0) {
      frac /= 100000000;
      parts.keep -= 8;
    }
    if (frac % 10000 == 0) {
      frac /= 10000;
      parts.keep -= 4;
    }
    if (frac % 100 == 0) {
      frac /= 100;
      parts.keep -= 2;
    }
    if (frac % 10 == 0) {
      frac /= 10;
      parts.keep -= 1;
    }
    for (int k = parts.keep - 1; k >= 0; --k) {
      parts.fracDigits[k] = char16_t(u'0' + int(frac % 10));
      frac /= 10;
    }
  }
  const int wanted = minDecimals < 0 ? 0 : minDecimals;
  parts.decimals = parts.keep > wanted ? parts.keep : wanted;
  parts.minus = units_ < 0;
  return parts;
}

QString Decimal::toText(int minDecimals) const {
  const TextParts parts = textParts(minDecimals);
  // Written in place: one allocation, no appends.
  QString out(parts.size(), Qt::Uninitialized);
  char16_t* at = reinterpret_cast<char16_t*>(out.data());
  if (parts.minus) *at++ = u'-';
  for (int k = parts.first; k < 40; ++k) *at++ = parts.wholeDigits[k];
  if (parts.decimals > 0) {
    *at++ = u',';
    for (int k = 0; k < parts.keep; ++k) *at++ = parts.fracDigits[k];
    for (int k = parts.keep; k < parts.decimals; ++k) *at++ = u'0';
  }
  return out;
}

bool Decimal::isText(QStringView text, int minDecimals) const {
  const TextParts parts = textParts(minDecimals);
  if (text.size() != parts.size()) return false;
  const char16_t* at = text.utf16();
  if (parts.minus && *at++ != u'-') return false;
  for (int k = parts.first; k < 40; ++k)
    if (*at++ != parts.wholeDigits[k]) return false;
  if (parts.decimals > 0) {
    if (*at++ != u',') return false;
    for (int k = 0; k < parts.keep; ++k)
      if (*at++ != parts.fracDigits[k]) return false;
    for (int k = parts.keep; k < parts.decimals; ++k)
      if (*at++ != u'0') return false;
  }
  return true;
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
  const u128 a = magnitude(units_), b = magnitude(other.units_);
  // Magnitudes below 2^64 (values below about 1,8 x 10^7) multiply in one step.
  const U256 product = (a >> 64) == 0 && (b >> 64) == 0 ? U256{0, a * b} : multiply(a, b);
  u128 mag = 0;
  if (product.hi == 0) {
    // A product within 128 bits: its quotient by 10^12, below 2^88, cannot overflow when
    // rounded up.
    const QuotientRemainder split = divideByPow10(product.lo, kScale);
    const auto scale = static_cast<std::uint64_t>(kScaleFactor);
    mag = split.quotient + (split.remainder >= scale - split.remainder ? 1 : 0);
  } else if (!roundedQuotient(product, kScaleFactor, mag)) {
    return std::nullopt;
  }
  const auto units = signedUnits(mag, negative);
  if (!units) return std::nullopt;
  return Decimal(*units);
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& other) const {
  if (other.units_ == 0) return std::nullopt;
  const bool negative = (units_ < 0) != (other.units_ < 0);
  const u128 divisor = magnitude(other.units_);
  u128 mag = 0;
  const QuotientRemainder whole = divideByPow10(divisor, kScale);
  if (whole.remainder == 0 && (whole.quotient >> 32) == 0) {
    // A whole divisor m below 2^32 (a percentage's 100): (a x 10^12) / (m x 10^12) is a / m,
    // with the same rounding (the remainder is scaled alike) and a quotient below 2^127.
    const auto m = static_cast<std::uint32_t>(whole.quotient);
    const QuotientRemainder split = divideSmall(magnitude(units_), m);
    mag = split.quotient + (split.remainder >= m - split.remainder ? 1 : 0);
  } else {
    // A divisor's magnitude could exceed kMaxUnits only through rounded(); it stays below 2^127.
    const U256 scaled = multiply(magnitude(units_), kScaleFactor);
    if (!roundedQuotient(scaled, divisor, mag)) return std::nullopt;
  }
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
