#pragma once
// The calculation of a quote or pro-forma invoice, without widgets: from the texts of the
// article lines (quantity, price, discount, the amount shown, the exemption mark) and of the
// VAT rate to the texts the editor shows afterwards: the defaults written into used lines,
// the line amounts and the five totals. And the rules of the lines' number fields: their
// normal forms when they are left, and whether the save can store a text whole.
//
// Everything is worked on exact decimals (common::Decimal): halves are rounded away from
// zero, a negative amount like a positive one, and no text is ever written in exponent form.
// Texts are read by the loose syntax of the line fields: a lone comma is 0, "12," is 12,
// ",5" is 0,5.

#include <QString>
#include <optional>
#include <vector>

namespace documents {

// The texts of one article line that the calculation reads and writes.
struct LineTexts {
  QString quantity;
  QString price;
  QString discount;
  QString amount;  // the amount label, "Importo tot."
  bool exempt = false;
};

// The field of the document a failed calculation names.
enum class LineField {
  Quantity,
  Price,
  Discount,
  Amount,  // the amount label: an older text that does not convert, or an amount too large
  Rate,    // the VAT rate (line 0)
};

enum class CalculationFault {
  NotANumber,  // the text does not convert
  TooLarge,    // the value, or a value worked out from it, is beyond what is calculated
};

struct CalculationFailure {
  int line = 0;  // 1 to the number of lines; 0 for the VAT rate
  LineField field = LineField::Quantity;
  CalculationFault fault = CalculationFault::NotANumber;
  friend bool operator==(const CalculationFailure&, const CalculationFailure&) = default;
};

// The five totals as the editor shows them.
struct DocumentTotals {
  QString taxable;  // "Tot. imponibile:"
  QString tax;      // "Tot. imposta:"
  QString withVat;  // "Tot. IVA inclusa:"
  QString exempt;   // "Tot. esente:"
  QString grand;    // "TOTALE PREVENTIVO:" / "TOTALE PROFORMA:"
  friend bool operator==(const DocumentTotals&, const DocumentTotals&) = default;
};

// What the calculation leaves on screen.
struct DocumentCalculation {
  std::vector<LineTexts> lines;  // every line's texts after the calculation
  QString rate;                  // the VAT rate: "0" in place of an empty one
  DocumentTotals totals;
  std::optional<CalculationFailure> failure;  // where the calculation stopped, if it did
};

// The calculation of a document, in this order:
// - each line in turn: a line whose trimmed quantity and price are both empty is skipped
//   (nothing of it is written); otherwise an empty quantity becomes "1" and an empty price
//   "0,00", then the trimmed discount (empty: 0), price and quantity are converted in this
//   order, and the amount, price x quantity less the discount in percent, is rounded to 4
//   decimals and shown with at least two;
// - the amounts as they are then shown (an empty one counts 0) summed into the taxable sum
//   (mark clear) and the exempt sum (mark set);
// - the VAT rate ("0" when it is empty), the tax (rate x taxable sum / 100), the sum with
//   VAT and the grand sum, each total rounded once to 2 decimals from the exact sums.
// A text that does not convert stops it there: the lines before keep their new amounts, the
// failing line its defaults and its old amount, the lines after are left as they were, and
// the five totals are "0,00".
DocumentCalculation calculateDocument(std::vector<LineTexts> lines, QString rate);

// The leaving rules of the lines' number fields.
// A quantity, a discount or the VAT rate: rounded to 4 decimals without added zeros; a text
// of blanks only stays as it is; a text that does not convert becomes empty.
QString normalisedNumberText(const QString& text);
// A line's price: rounded to 4 decimals with at least two; an empty or blank text becomes
// empty; a text that does not convert becomes "0,00".
QString normalisedPriceText(const QString& text);

// Whether the save, which stores a field trimmed and cut to `capacity` characters, stores
// a text that reads as the text shown: always when it fits; for a number field also when
// the part cut off changes nothing of its value (the ",00" a completed ten-digit price
// carries beyond its ten characters).
bool storesWhole(const QString& text, int capacity, bool number);

}  // namespace documents
