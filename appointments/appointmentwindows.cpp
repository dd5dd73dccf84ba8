#include "appointments/appointmentwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;

TfrmScadenzario::TfrmScadenzario(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"), owner) {}

void TfrmScadenzario::FormClose() {
  setWindowTitle(QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"));
  returnToMenu();
}

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : PendingDialog(families::Creation::None, owner) {}

TfrmConfermati::TfrmConfermati(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : PendingDialog(families::Creation::SetsFormats, owner) {}
