#pragma once
// The prescription page: the prescription on screen in the prescription editor, put on one A4
// page headed by the practice logo. Two twin windows carry it: TfrmAnteprimaPresc shows it in
// the preview window, TfrmStampaPresc prints it after the print dialog. Every value comes
// from the editor's controls at the moment "Stampa" (or "Mostra anteprima") is pressed, never
// from the archive, so a prescription typed and not saved prints as it stands.

#include <vector>

#include "families/controlfilledreport.h"

namespace clinical {

// The page as designed: every box and bar, the fixed titles, and the boxes a run fills
// showing their own names.
platform::ReportPage prescriptionPage();

// The boxes a run fills, in the order it writes them: each the trimmed text of the editor's
// control of the same name, behind its fixed prefix where it has one. All seven rows are
// always written.
const std::vector<families::BoxFill>& prescriptionPageFills();

}  // namespace clinical

// The prescription on screen, shown in the preview window.
class TfrmAnteprimaPresc : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmAnteprimaPresc(QWidget* owner = nullptr);
};

// The prescription on screen, printed.
class TfrmStampaPresc : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaPresc(QWidget* owner = nullptr);
};
