#pragma once
// The windows of the clinical documents: clinical tests, medical reports and prescriptions. Every
// class the start-up creates for this area is declared here or in a header included here. Windows
// still being prepared stand in as placeholders with their final class name, lifetime and
// caption.

#include "families/pendingwindows.h"
#include "clinical/yearmenus.h"

class TfrmAnalisi : public families::PendingAreaWindow {
  Q_OBJECT
public:
  explicit TfrmAnalisi(QWidget* owner = nullptr);
};

class TfrmTrovaAnalisi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaAnalisi(QWidget* owner = nullptr);
};

class TfrmMutuabili : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmMutuabili(QWidget* owner = nullptr);
};

class TfrmExpAnalisi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpAnalisi(QWidget* owner = nullptr);
};

class TfrmStampaAnalisi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaAnalisi(QWidget* owner = nullptr);
};

// TfrmMenuReferti: see clinical/yearmenus.h

class TfrmReferti : public families::PendingEditorWindow {
  Q_OBJECT
public:
  explicit TfrmReferti(QWidget* owner = nullptr);
};

class TfrmTrovaReferti : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaReferti(QWidget* owner = nullptr);
};

class TfrmRefertiEmergenze : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRefertiEmergenze(QWidget* owner = nullptr);
};

class TfrmExpReferti : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpReferti(QWidget* owner = nullptr);
};

// TfrmMenuPrescrizioni: see clinical/yearmenus.h

class TfrmPrescrizioni : public families::PendingEditorWindow {
  Q_OBJECT
public:
  explicit TfrmPrescrizioni(QWidget* owner = nullptr);
};

class TfrmExpPrescrizioni : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpPrescrizioni(QWidget* owner = nullptr);
};

class TfrmTrovaPrescrizioni : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPrescrizioni(QWidget* owner = nullptr);
};

class TfrmAnteprimaPresc : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaPresc(QWidget* owner = nullptr);
};

class TfrmStampaPresc : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaPresc(QWidget* owner = nullptr);
};
