#pragma once
// The price-list search: finds products and services by up to ten criteria and writes the
// chosen one into the window that opened it: the whole card into the price-list window, or
// the article into the window of a caller of another area (the article picker), as that
// caller entered it for its tag (families/pickertargets.h).

#include <QString>

#include "families/searchwindow.h"

namespace registers {

// The search's table: the price-list archive, the ten criteria, the line, the print title,
// the tag "servizi" of the price-list window and the picker's name
// (families::kPriceListPicker), under which the callers of other areas enter their tags.
const families::SearchWindowTable& priceListSearchTable();

// Opens the price-list search for a caller: a new window owned by `owner`, the caller's tag
// in its lblMemory, shown modally and freed when it closes.
void openPriceListSearch(QWidget* owner, const QString& tag);

}  // namespace registers

class TfrmTrovaServizi : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaServizi(QWidget* owner = nullptr);
};
