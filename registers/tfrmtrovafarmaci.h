#pragma once
// The drug search: finds drug cards by up to ten criteria and writes the chosen card into
// the window that opened it: the whole card into the drug register, or the drug into the
// window of a caller of another area (the drug picker), as that caller entered it for its tag
// (families/pickertargets.h).

#include <QString>

#include "families/searchwindow.h"

namespace registers {

// The search's table: the drug archive, the ten criteria, the line, the print title, the tag
// "farmaci" of the drug window and the picker's name (families::kDrugPicker), under which the
// callers of other areas enter their tags.
const families::SearchWindowTable& drugSearchTable();

// Opens the drug search for a caller: a new window owned by `owner`, the caller's tag in its
// lblMemory, shown modally and freed when it closes.
void openDrugSearch(QWidget* owner, const QString& tag);

}  // namespace registers

class TfrmTrovaFarmaci : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaFarmaci(QWidget* owner = nullptr);
};
