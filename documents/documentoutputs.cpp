#include "documents/documentoutputs.h"

#include "platform/widgets.h"

using families::PendingDialog;

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : PendingDialog(owner) {}

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : PendingDialog(owner) {}

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : PendingDialog(owner) {}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : PendingDialog(owner) {}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : PendingDialog(owner) {}
