#pragma once
// The windows of the commercial documents: quotes, pro-forma invoices, their outputs, summaries
// and statistics. Every class the start-up creates for this area is declared here or in a header
// included here.

#include "documents/documenteditor.h"
#include "documents/tfrmdativeicolo.h"
#include "documents/yearmenus.h"
#include "documents/documentoutputs.h"
#include "documents/documentsearches.h"
#include "documents/invoicereports.h"

// TfrmMenuPreventivi: see documents/yearmenus.h

// The quote editor: the quotes of one year's archive ("<year>.pre").
class TfrmPreventivi : public documents::DocumentEditor {
  Q_OBJECT
public:
  explicit TfrmPreventivi(QWidget* owner = nullptr);
  void ClearQuoteForm() { clearDocumentForm(); }
};

// TfrmDatiVeicolo: see documents/tfrmdativeicolo.h

// TfrmMenuFatture: see documents/yearmenus.h

// The pro-forma invoice editor: the invoices of one year's archive ("<year>.fat"), with the
// import of a quote and the monthly, quarterly and yearly summaries.
class TfrmFatture : public documents::DocumentEditor {
  Q_OBJECT
public:
  explicit TfrmFatture(QWidget* owner = nullptr);
  void ClearInvoiceForm() { clearDocumentForm(); }
};

