/*
 * Gives a stored value back unchanged only while its control still shows exactly the text it
 * showed when the value was put in.
 */
#include "platform/shownvalues.h"

#include <algorithm>

#include "platform/widgets.h"

namespace platform {

void ShownValues::show(QWidget* control, const QString& value) {
  if (!control) return;
  setControlText(control, value);
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [control](const Shown& s) { return s.control == control; }),
               shown_.end());
  // The text is read back after setting, so a value the control cut is remembered in its cut form.
  shown_.push_back({control, value, controlText(control)});
}

QString ShownValues::left(const QWidget* control, const QString& edited) const {
  for (const Shown& s : shown_)
    if (control && s.control == control) return controlText(control) == s.text ? s.value : edited;
  return edited;
}

}  // namespace platform
