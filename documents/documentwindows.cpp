#include "documents/documentwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;
using families::PendingEditorWindow;

TfrmPreventivi::TfrmPreventivi(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Preventivi"), QStringLiteral("preventivi"), true, owner) {}

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmSospesi::TfrmSospesi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmFatture::TfrmFatture(QWidget* owner)
    : PendingEditorWindow(QStringLiteral(" Velkaro 3.0 - Archivio Fatture Proforma"), QStringLiteral("fatture"), true, owner) {}

TfrmStatistiche::TfrmStatistiche(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Statistiche fatturato"), owner) {}

TfrmSospese::TfrmSospese(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}
