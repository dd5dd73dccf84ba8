#pragma once
// The supplier search: finds supplier cards by up to ten criteria and writes the chosen card
// into the window that opened it: the whole card into the supplier window, or the company
// name and the ordering method into the price list's article (the supplier picker).

#include <QString>

#include "families/searchwindow.h"

namespace registers {

// The line of a supplier: company, owner and phone in columns, then `lastField` whole (the
// note here; the re-contact list shows the questions still open).
families::LineFormat supplierLine(const QString& lastField);

// The search's table: the supplier archive, the ten criteria, the line, the print title and
// the tags "fornitori" and "servizi" with what each fills.
const families::SearchWindowTable& supplierSearchTable();

// Opens the supplier search for a caller: a new window owned by `owner`, the caller's tag in
// its lblMemory, shown modally and freed when it closes.
void openSupplierSearch(QWidget* owner, const QString& tag);

}  // namespace registers

class TfrmTrovaFornitori : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaFornitori(QWidget* owner = nullptr);
};
