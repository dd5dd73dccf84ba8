#pragma once
// The printouts of the patient window: the patient card (preview and print from the
// toolbar), the therapy history and the clinical-analysis notes (preview and print). Each
// prints what the patient window shows, not what is stored.

#include "families/controlfilledreport.h"

class TfrmPazienti;

namespace patients {

// The patient card: "SCHEDA ANAGRAFICA PAZIENTE" with its 24 items.
const families::CardReport& patientCard();

// The toolbar's preview (cmdAnteprima) and print (cmdStampa) of the card on screen.
void previewPatientCard(TfrmPazienti* window);
void printPatientCard(TfrmPazienti* window);

// The therapy button and the two clinical-analysis buttons: each opens its window owned by
// the patient window, modally, and frees it.
void openTherapyPrintout(TfrmPazienti* window);
void openAnalysisPreview(TfrmPazienti* window);
void openAnalysisPrintout(TfrmPazienti* window);

// The pages of the therapy history and of the clinical-analysis notes, as designed.
platform::ReportPage therapyPage();
platform::ReportPage analysisPage();

}  // namespace patients

// The therapy history of the patient on screen, printed.
class TfrmStampaTerapia : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaTerapia(QWidget* owner = nullptr);
};

// The clinical-analysis notes of the patient on screen, shown in the preview window.
class TfrmAnteprimaDentale : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmAnteprimaDentale(QWidget* owner = nullptr);
};

// The clinical-analysis notes of the patient on screen, printed.
class TfrmStampaDentale : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaDentale(QWidget* owner = nullptr);
};
