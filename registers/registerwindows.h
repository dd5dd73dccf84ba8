#pragma once
// The windows of the registers: price list with stock, suppliers and drugs. Every class the
// start-up creates for this area is declared here or in a header included here. Windows still
// being prepared stand in as placeholders with their final class name, lifetime and caption.

#include "families/pendingwindows.h"
#include "registers/tfrmfarmaci.h"
#include "registers/tfrmfornitori.h"
#include "registers/tfrmgiacenza.h"
#include "registers/tfrmservizi.h"

class TfrmSottoscorta : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmSottoscorta(QWidget* owner = nullptr);
};

class TfrmExpServizi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpServizi(QWidget* owner = nullptr);
};

class TfrmStampaServizi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaServizi(QWidget* owner = nullptr);
};

class TfrmTrovaServizi : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaServizi(QWidget* owner = nullptr);
};

class TfrmTrovaFornitori : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFornitori(QWidget* owner = nullptr);
};

class TfrmExpFornitori : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpFornitori(QWidget* owner = nullptr);
};

class TfrmRicontattaFor : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRicontattaFor(QWidget* owner = nullptr);
};

class TfrmTrovaFarmaci : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFarmaci(QWidget* owner = nullptr);
};

class TfrmDaOrdinare : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmDaOrdinare(QWidget* owner = nullptr);
};

class TfrmExpFarmaci : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpFarmaci(QWidget* owner = nullptr);
};

class TfrmStampaFarmaco : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmStampaFarmaco(QWidget* owner = nullptr);
};
