#pragma once
// The card of the clinical test on screen, printed: "SCHEDA ANALISI CLINICA" with its 23 rows
// filled from the catalogue window's controls, printed directly, without a logo.

#include "families/controlfilledreport.h"

namespace clinical {

// The card's design: its title, the 23 rows (captions and the controls they show) and where
// its footer stands.
const families::RowCardDesign& analysisCard();

// The page of the card, as designed.
platform::ReportPage analysisCardPage();

}  // namespace clinical

class TfrmStampaAnalisi : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaAnalisi(QWidget* owner = nullptr);
};
