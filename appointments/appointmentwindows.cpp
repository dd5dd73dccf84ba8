#include "appointments/appointmentwindows.h"

using families::PendingAreaWindow;
using families::PendingDialog;

TfrmScadenzario::TfrmScadenzario(QWidget* owner)
    : PendingAreaWindow(QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"), owner) {}

void TfrmScadenzario::FormClose() {
  setWindowTitle(QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"));
  returnToMenu();
}

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : PendingDialog(owner) {}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : PendingDialog(owner) {}

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : PendingDialog(owner) {}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : PendingDialog(owner) {}

TfrmConfermati::TfrmConfermati(QWidget* owner) : PendingDialog(owner) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : PendingDialog(owner) {}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : PendingDialog(owner) {}

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : PendingDialog(owner) {}
