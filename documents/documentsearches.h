#pragma once
// The document searches, the lists of documents subject to VAT, the exports and the import
// of a quote into an invoice.

#include "families/pendingwindows.h"

class TfrmTrovaPreventivi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPreventivi(QWidget* owner = nullptr);
};

class TfrmTrovaFatture : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFatture(QWidget* owner = nullptr);
};

class TfrmSospesi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmSospesi(QWidget* owner = nullptr);
};

class TfrmSospese : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmSospese(QWidget* owner = nullptr);
};

class TfrmExpPreventivi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi(QWidget* owner = nullptr);
};

class TfrmExpFatture : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpFatture(QWidget* owner = nullptr);
};

class TfrmImportaPreventivi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmImportaPreventivi(QWidget* owner = nullptr);
};
