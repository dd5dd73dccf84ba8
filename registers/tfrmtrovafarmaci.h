#pragma once
// The drug search: finds drug cards by up to ten criteria and writes the chosen card into
// the window that opened it: the whole card into the drug register, or the drug's name into
// one of the seven lines of a prescription (the drug picker).

#include <QString>

#include "families/searchwindow.h"

namespace registers {

// The number of prescription lines, each with its own picker tag.
inline constexpr int kPrescriptionLines = 7;

// The search's table: the drug archive, the ten criteria, the line, the print title and the
// tags ("farmaci", "presc01" ... "presc07") with what each fills.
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
