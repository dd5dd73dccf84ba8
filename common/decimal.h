#pragma once
// Exact decimal numbers for amounts, quantities, percentages and totals.
//
// Amounts are stored as text with a decimal comma ("1234,50"). They are read by one
// strict parser and rounded on exact decimals, never on binary floating point, so that
// 1,005 rounds to 1,01 and a cent never flips.

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace common {

class Decimal {
public:
  // Number of decimal places every value carries exactly.
  static constexpr int kScale = 12;

  constexpr Decimal() = default;
  static Decimal fromInt(std::int64_t units);

  // How much of a number text may be left out.
  enum class Syntax {
    Strict,  // at least one digit before or after the comma, and digits after an exponent mark
    Loose,   // also a lone comma (0, "-," too) and an exponent mark without digits (exponent 0:
             // "12E" is 12), as the number fields of the document lines read their texts
  };

  // Reads "[blanks][+|-]digits[,digits][(e|E)[+|-]digits][blanks]"; at least one digit
  // before or after the comma. A point is not a decimal separator and makes the text
  // invalid, as do thousands separators and any other character. Digits beyond the
  // twelfth decimal are rounded half away from zero. Blanks are U+0020 only. nullopt when
  // the text does not convert or the value is out of range (magnitude 10^26 or more).
  static std::optional<Decimal> parse(QStringView text, Syntax syntax = Syntax::Strict);

  // Rounded to d decimals, half away from zero on the exact value; d <= 0 rounds to units.
  Decimal rounded(int d) const;

  // The value with a decimal comma, without a thousands separator, with at least
  // minDecimals decimals and no trailing zeros beyond them ("-0" never appears).
  QString toText(int minDecimals = 0) const;
  // Whether toText(minDecimals) would give exactly `text`, without making it.
  bool isText(QStringView text, int minDecimals = 0) const;

  bool isZero() const { return units_ == 0; }
  bool isNegative() const { return units_ < 0; }

  // Arithmetic. Products and quotients are rounded half away from zero at the twelfth
  // decimal; each returns nullopt on overflow, i.e. a result of magnitude 10^26 or more
  // (or on division by zero).
  std::optional<Decimal> plus(const Decimal& other) const;
  std::optional<Decimal> minus(const Decimal& other) const;
  std::optional<Decimal> times(const Decimal& other) const;
  std::optional<Decimal> dividedBy(const Decimal& other) const;

  friend auto operator<=>(const Decimal&, const Decimal&) = default;
  friend bool operator==(const Decimal&, const Decimal&) = default;

private:
  struct TextParts;
  TextParts textParts(int minDecimals) const;
  explicit constexpr Decimal(__int128 units) : units_(units) {}
  // parse() from the first digit, comma or exponent mark on, after the blanks and the sign, for
  // the numbers it does not read itself: more than 19 digits, more than 12 decimals, an exponent.
  static std::optional<Decimal> parseLong(const char16_t* p, const char16_t* end, bool negative, Syntax syntax);
  __int128 units_ = 0;  // value x 10^kScale
};

// What the two normalisations below give for an empty text and for one that does not convert.
enum class NormalForm {
  Card,  // the amount fields of the cards: the empty text does not convert, and both give the
         // zero ("0,00", "0")
  Line,  // the number fields of the document lines, read by the loose syntax: an empty text,
         // or one of blanks and control characters only, is no number. An amount (a line's
         // price) then becomes empty, a quantity (a quantity, a discount, the VAT rate) keeps
         // its text as it is; a text that does not convert becomes "0,00" as an amount and
         // empty as a quantity. The text is converted as it stands: blanks at its ends are
         // skipped, a tab fails.
};

// Normalises an amount as the windows do when an amount field is left: rounded to 4
// decimals and shown with at least two decimals; a text that does not convert becomes "0,00".
QString normalisedAmount(const QString& text, NormalForm form = NormalForm::Card);

// Normalises a quantity or percentage: rounded to 4 decimals without added zeros;
// a text that does not convert becomes "0" (NormalForm::Line: empty).
QString normalisedQuantity(const QString& text, NormalForm form = NormalForm::Card);

}  // namespace common
