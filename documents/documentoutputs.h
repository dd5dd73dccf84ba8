#pragma once
// The print, preview and PDF windows of quotes and pro-forma invoices.

#include "families/pendingwindows.h"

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
