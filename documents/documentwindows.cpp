#include "documents/documentwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;
using families::PendingEditorWindow;

TfrmPreventivi::TfrmPreventivi(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Preventivi"), QStringLiteral("preventivi"), true, owner) {}

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner) : PendingDialog(owner) {}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : PendingDialog(owner) {}

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : PendingDialog(owner) {}

TfrmSospesi::TfrmSospesi(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : PendingDialog(owner) {}

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : PendingDialog(owner) {}

TfrmFatture::TfrmFatture(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Fatture Proforma"), QStringLiteral("fatture"), true, owner) {}

TfrmStatistiche::TfrmStatistiche(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Statistiche fatturato"), owner) {}

TfrmSospese::TfrmSospese(QWidget* owner) : PendingDialog(owner) {}

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : PendingDialog(owner) {}

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : PendingDialog(owner) {}

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : PendingDialog(owner) {}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : PendingDialog(owner) {}

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : PendingDialog(owner) {}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : PendingDialog(owner) {}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : PendingDialog(owner) {}
