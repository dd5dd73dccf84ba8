#include "registers/registerwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;

TfrmServizi::TfrmServizi(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Tariffario Prodotti e Servizi"), owner) {}

TfrmGiacenza::TfrmGiacenza(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpServizi::TfrmExpServizi(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmStampaServizi::TfrmStampaServizi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmFornitori::TfrmFornitori(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Anagrafica Fornitori"), owner) {}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpFornitori::TfrmExpFornitori(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmFarmaci::TfrmFarmaci(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Archivio Farmaci"), owner) {}

TfrmTrovaFarmaci::TfrmTrovaFarmaci(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmDaOrdinare::TfrmDaOrdinare(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpFarmaci::TfrmExpFarmaci(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmStampaFarmaco::TfrmStampaFarmaco(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}
