#pragma once
// The patient search: finds patient cards by up to ten criteria and writes the chosen card
// into the window that opened it: the whole card into the patient window, or the patient's
// personal data into the window of a caller of another area (the patient picker), as that
// caller entered it for its tag (families/pickertargets.h).

#include <QString>

#include "families/searchwindow.h"

namespace patients {

// The search's table: the patient archive, the ten criteria, the line, the print title, the
// tag "pazienti" of the patient window and the picker's name (families::kPatientPicker), under
// which the callers of the other areas enter their tags.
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
