#include "clinical/clinicalwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;
using families::PendingEditorWindow;

TfrmPrescrizioni::TfrmPrescrizioni(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Prescrizioni"), QStringLiteral("prescrizioni"), true, owner) {}

TfrmExpPrescrizioni::TfrmExpPrescrizioni(QWidget* owner) : PendingDialog(owner) {}

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaPresc::TfrmAnteprimaPresc(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaPresc::TfrmStampaPresc(QWidget* owner) : PendingDialog(owner) {}
