#pragma once
// How a field of a card takes its input, named once per field in a window's tables and
// applied by the one routine below wherever the field's edit is built.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace families {

enum class InputRule {
  None,
  Upper,        // capitals while typed (UpperCaseOnTyping)
  Email,        // trimmed while typed and when left; an envelope stands before it
  Digits,       // digits only (DigitKeyFilter)
  Amount,       // digits and the comma; left: the normalised amount; "0,00" on a new card
  WholeNumber,  // digits only; left: the whole number; "0" on a new card
  Province,     // the province combo
  Flag,         // a yes/no check box captioned with the cell's caption
};

// Whether the rule's field holds a number the save must be able to store whole.
bool isNumberRule(InputRule rule);

// How the length limit of a field that holds no number treats a text set by code.
enum class LengthLimit {
  Cut,     // the edit's maximum length: a longer text is cut as soon as it is set
  Typing,  // only typing, pasting and dropping are held to the capacity: a text set by code
           // (a picked name, a loaded record) shows whole and the save cuts the stored copy
};

// Applies the rule to an edit of a field of `capacity` characters: the key filter or the
// case rule, the leaving rule, and the length limit. A number field keeps a longer text
// set by code (a normalised amount, a calculated value), so that the save sees it does not
// fit instead of storing its first characters; any other field is cut to its capacity, or,
// with LengthLimit::Typing, limited only in what is typed.
void applyInputRule(QLineEdit* edit, InputRule rule, int capacity, LengthLimit limit = LengthLimit::Cut);

// Texts that fields usually hold at their longest. A field given one (a card cell's `usual`)
// is never narrower than its edit needs to show it whole, so a card built from tables keeps
// its codes, dates and towns readable on a small screen too.
namespace usual {
inline constexpr char kTaxCode[] = "WWWWWW00M00M000W";  // the widest letters each place allows
inline constexpr char kVatNumber[] = "00000000000";
inline constexpr char kIban[] = "IT00W0000000000000000000000";
inline constexpr char kCardNumber[] = "0000000000000000000";
inline constexpr char kDate[] = "00/00/0000";
inline constexpr char kPostcode[] = "00000";
inline constexpr char kTown[] = "San Giovanni in Persiceto";
}  // namespace usual

// Keeps `edit` at least as wide as it must be to show `text` whole in its own font (frame,
// margins and caret included), and again after its font or style changes.
void fitUsualText(QLineEdit* edit, const QString& text);

// The caption above (or beside) a field, as every card shows it.
QLabel* fieldCaption(const QString& text, QWidget* parent);

}  // namespace families
