#include "families/fieldinput.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/dialogparts.h"
#include "platform/input.h"
#include "platform/widgets.h"

namespace families {

bool isNumberRule(InputRule rule) { return rule == InputRule::Amount || rule == InputRule::WholeNumber; }

void applyInputRule(QLineEdit* edit, InputRule rule, int capacity) {
  switch (rule) {
    case InputRule::Upper: platform::applyUpperCaseOnTyping(edit); break;
    case InputRule::Email: platform::applyTrimOnTyping(edit); break;
    case InputRule::Digits: platform::applyDigitKeyFilter(edit); break;
    case InputRule::Amount: platform::applyAmountInput(edit); break;
    case InputRule::WholeNumber: platform::applyWholeNumberInput(edit); break;
    default: break;
  }
  if (isNumberRule(rule))
    platform::limitTyping(edit, capacity);
  else
    edit->setMaxLength(capacity);
}

QLabel* fieldCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(platform::font(QStringLiteral("Verdana"), 11, true));
  platform::setTextColour(label, QColor(0x1F, 0x3A, 0x5A));
  return label;
}

}  // namespace families
