#pragma once
// The clinical-test search: finds tests of the catalogue by up to ten criteria, lists them
// sorted by their line, and writes the chosen test into the window that opened it: the whole
// card into the catalogue, or the test's name into one of the seven lines of a prescription
// (the test picker).

#include <QString>

#include "families/searchwindow.h"

namespace clinical {

// The number of prescription lines, each with its own picker tag.
inline constexpr int kPrescriptionTestLines = 7;

// The search's table: the catalogue archive, the ten criteria, the line (shared with the
// covered-tests list), the print title, the sorted order and the tags ("analisi",
// "presc01" ... "presc07") with what each fills.
const families::SearchWindowTable& analysisSearchTable();

// Opens the test search for a caller: a new window owned by `owner`, the caller's tag in its
// lblMemory, shown modally and freed when it closes.
void openAnalysisSearch(QWidget* owner, const QString& tag);

}  // namespace clinical

class TfrmTrovaAnalisi : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaAnalisi(QWidget* owner = nullptr);
};
