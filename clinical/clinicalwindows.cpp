#include "clinical/clinicalwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;
using families::PendingEditorWindow;

TfrmAnalisi::TfrmAnalisi(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Analisi Cliniche"), owner) {}

TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget* owner) : PendingDialog(owner) {}

TfrmMutuabili::TfrmMutuabili(QWidget* owner) : PendingDialog(owner) {}

TfrmExpAnalisi::TfrmExpAnalisi(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget* owner) : PendingDialog(owner) {}

TfrmReferti::TfrmReferti(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Emissione Referti"), QStringLiteral("referti"), false, owner) {}

TfrmTrovaReferti::TfrmTrovaReferti(QWidget* owner) : PendingDialog(owner) {}

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget* owner) : PendingDialog(owner) {}

TfrmExpReferti::TfrmExpReferti(QWidget* owner) : PendingDialog(owner) {}

TfrmPrescrizioni::TfrmPrescrizioni(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Prescrizioni"), QStringLiteral("prescrizioni"), true, owner) {}

TfrmExpPrescrizioni::TfrmExpPrescrizioni(QWidget* owner) : PendingDialog(owner) {}

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaPresc::TfrmAnteprimaPresc(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaPresc::TfrmStampaPresc(QWidget* owner) : PendingDialog(owner) {}
