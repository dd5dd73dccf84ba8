#pragma once
// The windows of the patient archive: the patient window and its searches, printouts, exports and
// privacy consent. Every class the start-up creates for this area is declared here or in a header
// included here. Windows still being prepared stand in as placeholders with their final class
// name, lifetime and caption.

#include "families/pendingwindows.h"
#include "patients/tfrmpazienti.h"

class TfrmPrivacy : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmPrivacy(QWidget* owner = nullptr);
};

class TfrmTrovaPazienti : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPazienti(QWidget* owner = nullptr);
};

class TfrmExpPazienti : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpPazienti(QWidget* owner = nullptr);
};

class TfrmExpPrestazioni : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpPrestazioni(QWidget* owner = nullptr);
};

class TfrmStampaTerapia : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaTerapia(QWidget* owner = nullptr);
};

class TfrmAnteprimaDentale : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaDentale(QWidget* owner = nullptr);
};

class TfrmStampaDentale : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaDentale(QWidget* owner = nullptr);
};
