#pragma once
// The drugs to order: the drugs whose card carries the mark "Da ordinare", listed when the
// window opens; a double-click loads the chosen card into the drug register.

#include "families/filterlistwindow.h"

namespace registers {

const families::FilterListTable& toOrderListTable();

}  // namespace registers

class TfrmDaOrdinare : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmDaOrdinare(QWidget* owner = nullptr);
};
