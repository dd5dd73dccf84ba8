#pragma once
// The patient search: finds patient cards by up to ten criteria and writes the chosen card
// into the window that opened it: the whole card into the patient window, or the patient's
// personal data into the appointment book, the quote and invoice editors, the report editor
// and the prescription editor (the patient picker). Each caller names itself with its tag.

#include <QString>

#include "families/searchwindow.h"

namespace patients {

// The search's table: the patient archive, the ten criteria, the line, the print title and
// the six caller tags with the controls each one fills.
const families::SearchWindowTable& patientSearchTable();

// Opens the patient search for a caller: a new window owned by `owner`, the caller's tag in
// its lblMemory, shown modally and freed when it closes.
void openPatientSearch(QWidget* owner, const QString& tag);

}  // namespace patients

class TfrmTrovaPazienti : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaPazienti(QWidget* owner = nullptr);
};
