#include "registers/registerwindows.h"

using families::PendingDialog;

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpServizi::TfrmExpServizi(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmStampaServizi::TfrmStampaServizi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpFornitori::TfrmExpFornitori(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmTrovaFarmaci::TfrmTrovaFarmaci(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmDaOrdinare::TfrmDaOrdinare(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpFarmaci::TfrmExpFarmaci(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmStampaFarmaco::TfrmStampaFarmaco(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}
