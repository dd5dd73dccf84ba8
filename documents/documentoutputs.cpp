/*
 * Builds the six print, preview and PDF windows of quotes and pro-forma invoices. Each constructor
 * passes its kind's page kind and an ending to outputTable and hands the resulting table to
 * DocumentPrintForm. The table carries the ending's caption and button text, the kind's report
 * name and editor instance, a design callback returning documents::documentPage for the kind, and
 * the kind's fills from documentPageFills. Only the Pdf ending adds a file name and PDF settings.
 */
#include "documents/documentoutputs.h"

#include "documents/documentpage.h"

namespace {

using documents::DocumentPageKind;
using families::DocumentPrintTable;
using families::PrintEnding;

// One window of one kind: the kind's page, filled from the kind's editor, with the logo and
// without a print stamp.
DocumentPrintTable outputTable(const DocumentPageKind& kind, PrintEnding ending) {
  DocumentPrintTable t;
  switch (ending) {
    case PrintEnding::Print:
      t.caption = QString::fromUtf8(kind.printCaption);
      t.buttonText = QStringLiteral("Stampa");
      break;
    case PrintEnding::Preview:
      t.caption = QStringLiteral(" Anteprima di stampa");
      t.buttonText = QStringLiteral("Mostra anteprima");
      break;
    case PrintEnding::Pdf:
      t.caption = QStringLiteral(" Esporta in PDF");
      t.buttonText = QStringLiteral("Crea PDF");
      t.pdfFile = QString::fromLatin1(kind.pdfFile);
      t.pdfSettings = documents::documentPdfSettings(kind);
      break;
  }
  t.ending = ending;
  t.reportName = QString::fromUtf8(kind.reportName);
  t.sourceWindow = QString::fromLatin1(kind.editorInstance);
  t.logo = true;
  t.printStamp = false;
  // The design lambda keeps a pointer to the kind, not a copy. The kinds passed here come from
  // quotePageKind and invoicePageKind, which return namespace-scope constants, so the pointer
  // stays valid whenever the callback runs.
  const DocumentPageKind* k = &kind;
  t.design = [k] { return documents::documentPage(*k); };
  t.boxes = documents::documentPageFills(kind);
  t.illustrationName = QStringLiteral("imgLogo02");
  t.buttonWidth = ending == PrintEnding::Pdf ? 137 : 145;
  t.closesWithoutPrinter = true;
  return t;
}

}  // namespace

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner)
    : DocumentPrintForm(owner, outputTable(documents::quotePageKind(), PrintEnding::Print)) {}

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner)
    : DocumentPrintForm(owner, outputTable(documents::quotePageKind(), PrintEnding::Preview)) {}

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner)
    : DocumentPrintForm(owner, outputTable(documents::quotePageKind(), PrintEnding::Pdf)) {}

TfrmStampaFat::TfrmStampaFat(QWidget* owner)
    : DocumentPrintForm(owner, outputTable(documents::invoicePageKind(), PrintEnding::Print)) {}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner)
    : DocumentPrintForm(owner, outputTable(documents::invoicePageKind(), PrintEnding::Preview)) {}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner)
    : DocumentPrintForm(owner, outputTable(documents::invoicePageKind(), PrintEnding::Pdf)) {}
