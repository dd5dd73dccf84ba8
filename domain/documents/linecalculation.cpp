/*
 * Recomputes a document from its texts. It first works out each line's amount from quantity, price
 * and discount, then the taxable and exempt sums of the amounts as shown, then the tax and totals
 * from the rate. The first text that cannot be read, or a result that is too large, stops the work
 * and is reported with its line and field.
 */
#include "domain/documents/linecalculation.h"

#include "common/decimal.h"
#include "common/text.h"

namespace documents {

namespace {

using common::Decimal;

std::optional<Decimal> read(QStringView text) { return Decimal::parse(text, Decimal::Syntax::Loose); }

const Decimal& hundred() {
  static const Decimal value = Decimal::fromInt(100);
  return value;
}

// The calculation stopped at a field: the totals all "0,00".
DocumentCalculation failed(DocumentCalculation result, int line, LineField field, CalculationFault fault) {
  // Lines changed before the failure keep their new texts; only the totals are reset.
  const QString zero = QStringLiteral("0,00");
  result.totals = {zero, zero, zero, zero, zero};
  result.failure = CalculationFailure{line, field, fault};
  return result;
}

// A line's amount: price x quantity, less the discount in percent of it.
std::optional<Decimal> lineAmount(const Decimal& price, const Decimal& quantity, const Decimal& discount) {
  // Example: price 10, quantity 3 and discount 15 give gross 30, off 450, share 4.5 and amount
  // 25.5. Any step that gives nullopt is reported by the caller as too large.
  const auto gross = price.times(quantity);
  if (!gross) return std::nullopt;
  const auto off = gross->times(discount);
  if (!off) return std::nullopt;
  const auto share = off->dividedBy(hundred());
  if (!share) return std::nullopt;
  return gross->minus(*share);
}

QString totalText(const Decimal& value) { return value.rounded(2).toText(2); }

}  // namespace

DocumentCalculation calculateDocument(std::vector<LineTexts> lines, QString rate) {
  DocumentCalculation result{std::move(lines), std::move(rate), {}, std::nullopt};
  const int count = int(result.lines.size());

  // The line step, line after line.
  for (int i = 0; i < count; ++i) {
    LineTexts& line = result.lines[std::size_t(i)];
    const int number = i + 1;
    // The trimmed texts are views into the line's own: nothing is copied.
    QStringView quantityText = common::trimmedView(line.quantity);
    QStringView priceText = common::trimmedView(line.price);
    // A line with neither quantity nor price is left as it is, discount and amount included. When
    // only one of the two is blank, it is written back into the line as "1" or "0,00", and the
    // view then points at that new text.
    if (quantityText.isEmpty() && priceText.isEmpty()) continue;
    if (quantityText.isEmpty()) quantityText = line.quantity = QStringLiteral("1");
    if (priceText.isEmpty()) priceText = line.price = QStringLiteral("0,00");
    const QStringView discountText = common::trimmedView(line.discount);
    // The checks run discount, then price, then quantity, so when several are wrong the discount
    // is the one reported.
    const auto discount = discountText.isEmpty() ? std::optional<Decimal>(Decimal()) : read(discountText);
    if (!discount) return failed(std::move(result), number, LineField::Discount, CalculationFault::NotANumber);
    const auto price = read(priceText);
    if (!price) return failed(std::move(result), number, LineField::Price, CalculationFault::NotANumber);
    const auto quantity = read(quantityText);
    if (!quantity) return failed(std::move(result), number, LineField::Quantity, CalculationFault::NotANumber);
    const auto amount = lineAmount(*price, *quantity, *discount);
    if (!amount) return failed(std::move(result), number, LineField::Amount, CalculationFault::TooLarge);
    // An amount already shown as it comes out keeps its text: no new one is made.
    const Decimal rounded = amount->rounded(4);
    if (!rounded.isText(line.amount, 2)) line.amount = rounded.toText(2);
  }

  // The amounts as shown, into the taxable and the exempt sum.
  Decimal taxable, exempt;
  // Sums the amount texts, not the amounts computed above, so the totals match what is shown. A
  // line with a non-blank amount counts even when the first loop passed it over.
  for (int i = 0; i < count; ++i) {
    const LineTexts& line = result.lines[std::size_t(i)];
    if (common::trimmedView(line.amount).isEmpty()) continue;
    const auto value = read(line.amount);
    if (!value) return failed(std::move(result), i + 1, LineField::Amount, CalculationFault::NotANumber);
    Decimal& sum = line.exempt ? exempt : taxable;
    const auto added = sum.plus(*value);
    if (!added) return failed(std::move(result), i + 1, LineField::Amount, CalculationFault::TooLarge);
    sum = *added;
  }

  // The totals, each rounded once from the exact sums.
  if (common::trimmedView(result.rate).isEmpty()) result.rate = QStringLiteral("0");
  const auto rateValue = read(result.rate);
  if (!rateValue) return failed(std::move(result), 0, LineField::Rate, CalculationFault::NotANumber);
  const auto product = rateValue->times(taxable);
  // Each step runs only when the one before gave a value, so an overflow anywhere ends in the same
  // TooLarge failure. Example: taxable 25,50, rate 22 and exempt 10 give tax 5,61, with VAT 31,11
  // and total 41,11.
  const auto tax = product ? product->dividedBy(hundred()) : std::nullopt;
  const auto withVat = tax ? taxable.plus(*tax) : std::nullopt;
  const auto grand = withVat ? withVat->plus(exempt) : std::nullopt;
  if (!grand) return failed(std::move(result), 0, LineField::Rate, CalculationFault::TooLarge);
  result.totals = {totalText(taxable), totalText(*tax), totalText(*withVat), totalText(exempt), totalText(*grand)};
  return result;
}

QString normalisedNumberText(const QString& text) { return common::normalisedQuantity(text, common::NormalForm::Line); }

QString normalisedPriceText(const QString& text) { return common::normalisedAmount(text, common::NormalForm::Line); }

bool storesWhole(const QString& text, int capacity, bool number) {
  if (text.size() <= capacity) return true;  // trimming only shortens it
  const QStringView stored = common::trimmedView(text);
  if (stored.size() <= capacity) return true;
  // A number that is too long still stores whole when cutting it to the capacity keeps its value.
  // With capacity 6, "12,500000" cut to "12,500" reads as the same number, so it passes;
  // "123456,7" does not.
  if (!number) return false;
  const auto whole = read(stored);
  const auto cut = read(stored.left(capacity));
  return whole && cut && *whole == *cut;
}

}  // namespace documents
