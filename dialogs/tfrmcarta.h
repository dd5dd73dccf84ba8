#pragma once
// The payment card and IBAN check dialogs. The caller copies the trimmed text of its field
// into the dialog's entry and shows it; the verdict is given in a message box and nothing
// is written back.

#include "dialogs/checkdialog.h"

class TfrmCarta : public dialogs::CheckDialog {
  Q_OBJECT
public:
  explicit TfrmCarta(QWidget* owner = nullptr);

  QLineEdit* txtNumero;

private slots:
  void btnControllaClick();
};

class TfrmIban : public dialogs::CheckDialog {
  Q_OBJECT
public:
  explicit TfrmIban(QWidget* owner = nullptr);

  QLineEdit* txtIban;

private slots:
  void btnControllaClick();
};

namespace dialogs {

// A card button: the trimmed field goes to the card check.
void checkCard(QWidget* owner, const QString& fieldText);

// An IBAN button: the trimmed field goes to the IBAN check.
void checkIban(QWidget* owner, const QString& fieldText);

}  // namespace dialogs
