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

// Applies the rule to an edit of a field of `capacity` characters: the key filter or the
// case rule, the leaving rule, and the length limit. A number field keeps a longer text
// set by code (a normalised amount, a calculated value), so that the save sees it does not
// fit instead of storing its first characters; any other field is cut to its capacity.
void applyInputRule(QLineEdit* edit, InputRule rule, int capacity);

// The caption above (or beside) a field, as every card shows it.
QLabel* fieldCaption(const QString& text, QWidget* parent);

}  // namespace families
