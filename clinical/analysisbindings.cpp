/*
 * Builds the catalogue window's field bindings once, in this order: one binding per text field
 * (Costo as an amount, the rest as edits), then the Mutuabile check, then the attachment slots.
 */
#include "clinical/analysisbindings.h"

#include <vector>

namespace clinical {

const families::FieldBindings& analysisBindings() {
  using namespace families;
  static const FieldBindings bindings(analysisLayout(), [] {
    std::vector<FieldBinding> list;
    for (const QString& field : analysisTextFields())
      list.push_back(field == QLatin1String("Costo") ? amount(field) : edit(field));
    list.push_back(check(QStringLiteral("Mutuabile")));
    for (const FieldBinding& slot : attachmentBindings()) list.push_back(slot);
    return list;
  }());
  return bindings;
}

}  // namespace clinical
