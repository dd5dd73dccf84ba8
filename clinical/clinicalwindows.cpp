#include "clinical/clinicalwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;
using families::PendingEditorWindow;

TfrmAnalisi::TfrmAnalisi(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Analisi Cliniche"), owner) {}

TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmMutuabili::TfrmMutuabili(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpAnalisi::TfrmExpAnalisi(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmReferti::TfrmReferti(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Emissione Referti"), QStringLiteral("referti"), false, owner) {}

TfrmTrovaReferti::TfrmTrovaReferti(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpReferti::TfrmExpReferti(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmPrescrizioni::TfrmPrescrizioni(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Prescrizioni"), QStringLiteral("prescrizioni"), true, owner) {}

TfrmExpPrescrizioni::TfrmExpPrescrizioni(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmAnteprimaPresc::TfrmAnteprimaPresc(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmStampaPresc::TfrmStampaPresc(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}
