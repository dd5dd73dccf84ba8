#pragma once
// The windows of the commercial documents: quotes, pro-forma invoices, their outputs, summaries
// and statistics. Every class the start-up creates for this area is declared here or in a header
// included here. Windows still being prepared stand in as placeholders with their final class
// name, lifetime and caption.

#include "families/pendingwindows.h"
#include "documents/documenteditor.h"
#include "documents/tfrmdativeicolo.h"
#include "documents/yearmenus.h"

// TfrmMenuPreventivi: see documents/yearmenus.h

// The quote editor: the quotes of one year's archive ("<year>.pre").
class TfrmPreventivi : public documents::DocumentEditor {
  Q_OBJECT
public:
  explicit TfrmPreventivi(QWidget* owner = nullptr);
  void ClearQuoteForm() { ClearDocumentForm(); }
};

// TfrmDatiVeicolo: see documents/tfrmdativeicolo.h

class TfrmExpPreventivi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi(QWidget* owner = nullptr);
};

class TfrmTrovaPreventivi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPreventivi(QWidget* owner = nullptr);
};

class TfrmSospesi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmSospesi(QWidget* owner = nullptr);
};

class TfrmStampaPrev : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaPrev(QWidget* owner = nullptr);
};

class TfrmAnteprimaPrev : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
};

class TfrmCrea_PDF_Prev : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_Prev(QWidget* owner = nullptr);
};

// TfrmMenuFatture: see documents/yearmenus.h

// The pro-forma invoice editor: the invoices of one year's archive ("<year>.fat"), with the
// import of a quote and the monthly, quarterly and yearly summaries.
class TfrmFatture : public documents::DocumentEditor {
  Q_OBJECT
public:
  explicit TfrmFatture(QWidget* owner = nullptr);
  void ClearInvoiceForm() { ClearDocumentForm(); }
};

class TfrmStatistiche : public families::PendingAreaWindow {
  Q_OBJECT
public:
  explicit TfrmStatistiche(QWidget* owner = nullptr);
};

class TfrmSospese : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmSospese(QWidget* owner = nullptr);
};

class TfrmExpFatture : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpFatture(QWidget* owner = nullptr);
};

class TfrmRiepAnnuale : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
};

class TfrmRiepMensile : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRiepMensile(QWidget* owner = nullptr);
};

class TfrmRiepTrimestrale : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};

class TfrmTrovaFatture : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFatture(QWidget* owner = nullptr);
};

class TfrmImportaPreventivi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmImportaPreventivi(QWidget* owner = nullptr);
};

class TfrmStampaFat : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaFat(QWidget* owner = nullptr);
};

class TfrmAnteprimaFat : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaFat(QWidget* owner = nullptr);
};

class TfrmCrea_PDF_Fat : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_Fat(QWidget* owner = nullptr);
};
