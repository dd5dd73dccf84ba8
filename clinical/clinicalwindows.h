#pragma once
// The windows of the clinical documents: clinical tests, medical reports and prescriptions. Every
// class the start-up creates for this area is declared here or in a header included here. Windows
// still being prepared stand in as placeholders with their final class name, lifetime and
// caption.

#include "families/pendingwindows.h"
#include "clinical/yearmenus.h"
#include "clinical/tfrmreferti.h"
#include "clinical/tfrmanalisi.h"
#include "clinical/tfrmtrovaanalisi.h"
#include "clinical/tfrmmutuabili.h"
#include "clinical/analysisexport.h"
#include "clinical/analysiscard.h"
#include "clinical/reportlists.h"

// TfrmAnalisi: see clinical/tfrmanalisi.h; TfrmTrovaAnalisi: clinical/tfrmtrovaanalisi.h;
// TfrmMutuabili: clinical/tfrmmutuabili.h; TfrmExpAnalisi: clinical/analysisexport.h;
// TfrmStampaAnalisi: clinical/analysiscard.h
// TfrmMenuReferti: see clinical/yearmenus.h
// TfrmTrovaReferti, TfrmRefertiEmergenze, TfrmExpReferti: see clinical/reportlists.h

// TfrmReferti: see clinical/tfrmreferti.h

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
