#pragma once
// The dialogs the areas share: tax code, VAT number, card and IBAN checks, logo, start of
// numbering and attachments. Each is created per use by its caller.

#include "platform/windows.h"

class TfrmCarta : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmCarta(QWidget* owner = nullptr);
};

class TfrmCodFisc : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmCodFisc(QWidget* owner = nullptr);
};

class TfrmIban : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmIban(QWidget* owner = nullptr);
};

class TfrmPartitaIva : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmPartitaIva(QWidget* owner = nullptr);
};

class TfrmLogo : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmLogo(QWidget* owner = nullptr);
};

class TfrmNumerazione : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmNumerazione(QWidget* owner = nullptr);
};

class TfrmAllegaCartella : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmAllegaCartella(QWidget* owner = nullptr);
};
