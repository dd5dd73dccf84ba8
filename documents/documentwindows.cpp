#include "documents/documentwindows.h"

#include "platform/widgets.h"

using families::PendingAreaWindow;
using families::PendingDialog;

namespace {

// The windows the quote editor's toolbar opens.
documents::DocumentWindows quoteWindows() {
  using namespace documents;
  return {
      .search = opensWithTag<TfrmTrovaPreventivi>(quoteKind().tag),
      .vatList = opens<TfrmSospesi>(),
      .preview = opens<TfrmAnteprimaPrev>(),
      .print = opens<TfrmStampaPrev>(),
      .pdf = opens<TfrmCrea_PDF_Prev>(),
      .exportAll = opens<TfrmExpPreventivi>(),
      .importQuote = {},
      .monthly = {},
      .quarterly = {},
      .yearly = {},
  };
}

// The windows the invoice editor's toolbar opens.
documents::DocumentWindows invoiceWindows() {
  using namespace documents;
  return {
      .search = opensWithTag<TfrmTrovaFatture>(invoiceKind().tag),
      .vatList = opens<TfrmSospese>(),
      .preview = opens<TfrmAnteprimaFat>(),
      .print = opens<TfrmStampaFat>(),
      .pdf = opens<TfrmCrea_PDF_Fat>(),
      .exportAll = opens<TfrmExpFatture>(),
      .importQuote = opensWithTag<TfrmImportaPreventivi>(invoiceKind().tag),
      .monthly = opensWithYear<TfrmRiepMensile>(),
      .quarterly = opensWithYear<TfrmRiepTrimestrale>(),
      .yearly = opens<TfrmRiepAnnuale>(),
  };
}

// The hidden labels a placeholder keeps for its caller, so that what the editor prepares
// reaches it already.
void keepStateLabel(QWidget* window, const char* name) { platform::stateLabel(QString::fromLatin1(name), window); }

}  // namespace

TfrmPreventivi::TfrmPreventivi(QWidget* owner) : DocumentEditor(documents::quoteKind(), quoteWindows(), owner) {}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : PendingDialog(owner) {}

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblMemory"); }

TfrmSospesi::TfrmSospesi(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : PendingDialog(owner) {}

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : PendingDialog(owner) {}

TfrmFatture::TfrmFatture(QWidget* owner) : DocumentEditor(documents::invoiceKind(), invoiceWindows(), owner) {}

TfrmStatistiche::TfrmStatistiche(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Statistiche fatturato"), owner) {}

TfrmSospese::TfrmSospese(QWidget* owner) : PendingDialog(owner) {}

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : PendingDialog(owner) {}

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : PendingDialog(owner) {}

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblAnno"); }

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblAnno"); }

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : PendingDialog(owner) { keepStateLabel(this, "lblMemory"); }

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : PendingDialog(owner) {
  keepStateLabel(this, "lblMemory");
}

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : PendingDialog(owner) {}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : PendingDialog(owner) {}
