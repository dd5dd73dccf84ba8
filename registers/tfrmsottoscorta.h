#pragma once
// The low-stock list: the products and services of the price list whose stock has fallen
// to or below their low-stock threshold, listed when the window opens; a double-click loads
// the chosen article into the price-list register.

#include "families/filterlistwindow.h"

namespace registers {

// The fixed test: stock and threshold, read as stored as exact decimals, with the stock not
// above the threshold. A record whose stock or threshold does not convert is not listed.
bool isLowStock(const char* record);

const families::FilterListTable& lowStockListTable();

}  // namespace registers

class TfrmSottoscorta : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmSottoscorta(QWidget* owner = nullptr);
};
