#pragma once
// The card printouts of the registers, each printing what the register window shows: the
// supplier card (preview, print and the PDF file "Fornitore.pdf" from the supplier window's
// toolbar), the price-list card and the drug card (small print windows opened by the print
// button of their register window).

#include <QString>

#include "families/controlfilledreport.h"
#include "families/generateddocument.h"

namespace registers {

// The supplier card: "SCHEDA ANAGRAFICA FORNITORE" with its 24 items.
const families::CardReport& supplierCard();

// The supplier window's preview (cmdAnteprima) and print (cmdStampa) of the card on screen.
void previewSupplierCard(QWidget* window);
void printSupplierCard(QWidget* window);

// The PDF of the card on screen (cmdPDF): written to program folder + "Fornitore.pdf",
// replacing an earlier one, then offered for opening. A file that cannot be written is
// reported in an error box; the question is not asked, nothing is opened and an earlier
// file stays as it was.
families::DocumentOutcome writeSupplierCardPdf(QWidget* window);
QString supplierPdfFileName();
QString supplierPdfQuestion();
QString supplierPdfFailureMessage();
// The document information and viewer preferences of "Fornitore.pdf".
platform::PdfSettings supplierPdfSettings();

// The pages of the price-list card and of the drug card, as designed.
platform::ReportPage priceListCardPage();
platform::ReportPage drugCardPage();

}  // namespace registers

// The card of the price-list entry on screen, printed.
class TfrmStampaServizi : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaServizi(QWidget* owner = nullptr);
};

// The card of the drug on screen, printed.
class TfrmStampaFarmaco : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaFarmaco(QWidget* owner = nullptr);
};
