#pragma once
// The tax code and VAT number check dialogs. The caller copies the trimmed text of its
// field into the dialog's entry and shows it; the verdict is given in a message box and
// nothing is written back.

#include "dialogs/checkdialog.h"

class TfrmCodFisc : public dialogs::CheckDialog {
  Q_OBJECT
public:
  explicit TfrmCodFisc(QWidget* owner = nullptr);

  QLineEdit* txtCodFisc;

private slots:
  void btnControllaClick();
};

class TfrmPartitaIva : public dialogs::CheckDialog {
  Q_OBJECT
public:
  explicit TfrmPartitaIva(QWidget* owner = nullptr);

  QLineEdit* txtPartitaIva;

private slots:
  void btnControllaClick();
};

namespace dialogs {

// A tax-code button: the trimmed field goes to the VAT number check when it is made of
// digits only (and not empty), to the tax code check otherwise, the empty text included.
void checkTaxCode(QWidget* owner, const QString& fieldText);

// A VAT-number button: the trimmed field goes to the VAT number check.
void checkVatNumber(QWidget* owner, const QString& fieldText);

}  // namespace dialogs
