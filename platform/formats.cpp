/*
 * Makes Italian-of-Italy the process default locale, with numbers written and read without group
 * separators.
 */
#include "platform/formats.h"

#include <QLocale>

namespace platform {
void setFormats() {
  QLocale italian(QLocale::Italian, QLocale::Italy);
  // Writes 1234,5 rather than 1.234,5, and refuses to read a text such as "1.234".
  italian.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  if (QLocale() != italian) QLocale::setDefault(italian);
}
}  // namespace platform
