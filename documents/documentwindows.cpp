/*
 * Builds the quote and pro-forma invoice editors, each given its document kind and the set of
 * windows its toolbar opens. Only the invoice editor gets the quote import and the monthly,
 * quarterly and yearly summaries; the quote editor leaves those entries empty.
 */
#include "documents/documentwindows.h"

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
  // The search and the import receive the invoice kind's tag. The monthly and quarterly summaries
  // open with the year; the yearly one opens without it.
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

}  // namespace

TfrmPreventivi::TfrmPreventivi(QWidget* owner) : DocumentEditor(documents::quoteKind(), quoteWindows(), owner) {}

TfrmFatture::TfrmFatture(QWidget* owner) : DocumentEditor(documents::invoiceKind(), invoiceWindows(), owner) {}

