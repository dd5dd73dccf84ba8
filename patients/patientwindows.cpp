/*
 * Constructs each window of the patient area as a pending dialog with its owner and a creation
 * mode. The privacy window and both export windows use None; the search window and the three
 * printout windows use SetsFormats.
 */
#include "patients/patientwindows.h"

using families::PendingDialog;

TfrmPrivacy::TfrmPrivacy(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmTrovaPazienti::TfrmTrovaPazienti(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpPazienti::TfrmExpPazienti(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmExpPrestazioni::TfrmExpPrestazioni(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmStampaTerapia::TfrmStampaTerapia(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmAnteprimaDentale::TfrmAnteprimaDentale(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmStampaDentale::TfrmStampaDentale(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}
