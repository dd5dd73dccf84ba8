/*
 * Gives each shared dialog its window caption as a TransientModalDialog under the caller's widget.
 * The check dialogs and the numbering dialog also call platform::setFormats() before setting the
 * caption.
 */
#include "shell/shareddialogs.h"

#include "platform/formats.h"

TfrmCarta::TfrmCarta(QWidget* owner) : TransientModalDialog(owner) {
  platform::setFormats();
  setWindowTitle(QStringLiteral(" Controllo carta di credito"));
}

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : TransientModalDialog(owner) {
  platform::setFormats();
  setWindowTitle(QStringLiteral(" Controllo codice fiscale"));
}

TfrmIban::TfrmIban(QWidget* owner) : TransientModalDialog(owner) {
  platform::setFormats();
  setWindowTitle(QStringLiteral(" Controllo IBAN"));
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : TransientModalDialog(owner) {
  platform::setFormats();
  setWindowTitle(QStringLiteral(" Controllo partita IVA"));
}

// The logo dialog, like the attachment dialog, sets no formats, only its caption.
TfrmLogo::TfrmLogo(QWidget* owner) : TransientModalDialog(owner) {
  setWindowTitle(QStringLiteral(" Impostazione logo"));
}

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : TransientModalDialog(owner) {
  platform::setFormats();
  setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TransientModalDialog(owner) {
  setWindowTitle(QStringLiteral(" Allega file"));
}
