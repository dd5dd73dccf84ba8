/*
 * Builds the login window and checks the typed password against the stored one. The OK button is
 * enabled only while the trimmed field is non-empty, and Enter reaches the same check as OK. A
 * match opens frmAvvio, a mismatch clears the field, and a failed read shows readErrorMessage. The
 * ending_ flag makes sure Esci requests termination only once, even though close() also reaches
 * FormClose.
 */
#include "shell/tfrmpassword.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "domain/shell/crypt.h"
#include "shell/passwordstore.h"

QString TfrmPassword::wrongPasswordMessage() { return QStringLiteral("Attenzione: password errata."); }

QString TfrmPassword::readErrorMessage() {
  return QStringLiteral(
      "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
      "Si consiglia di reinstallare il software.");
}

TfrmPassword::TfrmPassword(QWidget* parent) : ResidentWindow(Placement::Centred, parent) {
  setWindowTitle(QStringLiteral(" Velkaro 3.0 - Accesso al programma"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(388, 405);
  setGradientBackground(true);

  imgLogo = new platform::Picture(QStringLiteral("imgLogo"), QStringLiteral("banner_password.svg"), QSize(348, 117), this);
  imgLogo->setAccessibleName(QStringLiteral("Velkaro 3.0"));

  // Created without a parent and handed to HighlightField, and that wrapper, not the edit, is what
  // goes into the panel layout.
  txtPassword = new QLineEdit;
  txtPassword->setObjectName(QStringLiteral("txtPassword"));
  txtPassword->setEchoMode(QLineEdit::Password);
  txtPassword->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  auto* field = new platform::HighlightField(txtPassword, QStringLiteral("effPassword"), this);
  effPassword = field->highlight();

  lblRigo05 = platform::labelFor(txtPassword, QStringLiteral("Immetti la password e premi OK."), this);
  lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
  lblRigo05->setFont(platform::font(QStringLiteral("Verdana"), 13, true));

  cmdOK = platform::button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
  // Starts disabled because the field starts empty; txtPasswordChange turns it on.
  cmdOK->setEnabled(false);
  cmdEsci = platform::button(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), this);
  btnCambiaPassword = platform::button(QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"), this);
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), this);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("shpSfondo"));
  panel->setStyleSheet(QStringLiteral("#shpSfondo { background: rgba(255,255,255,170); border: 1px solid #9cc3e6; border-radius: 8px; }"));
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->addWidget(lblRigo05);
  panelLayout->addWidget(field);
  auto* row = new QHBoxLayout;
  row->addWidget(cmdOK);
  row->addWidget(cmdEsci);
  panelLayout->addLayout(row);
  panelLayout->addWidget(btnCambiaPassword);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 20);
  layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  layout->addWidget(panel);
  layout->addStretch(1);

  setTabOrder(txtPassword, cmdOK);
  setTabOrder(cmdOK, cmdEsci);
  setTabOrder(cmdEsci, btnCambiaPassword);

  // Both text changes and key releases run the same enabling check.
  platform::on(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
  platform::onKeyUp(txtPassword, [this] { txtPasswordChange(); });
  // Answers true for every Enter key, even on an empty field where nothing happens, and false for
  // every other key.
  platform::onKeyDown(txtPassword, [this](int key) { return txtPasswordKeyDown(key); });
  platform::on(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  platform::on(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
  platform::on(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::FormShow() { txtPassword->setFocus(Qt::OtherFocusReason); }

void TfrmPassword::FormClose() {
  // The login window is the main window: closing it ends the program, however it is closed.
  if (!ending_) platform::requestTerminate();
}

// A field holding only spaces trims to empty, so OK stays disabled.
void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!common::trimmed(txtPassword->text()).isEmpty()); }

bool TfrmPassword::txtPasswordKeyDown(int key) {
  if (!platform::isEnterKey(key)) return false;
  if (!common::trimmed(txtPassword->text()).isEmpty()) cmdOKClick();
  return true;
}

void TfrmPassword::cmdOKClick() {
  // The typed text goes through common::upperAZ and then trimming. The stored text is decrypted
  // and trimmed. After that the two must match exactly.
  const QString typed = common::trimmed(common::upperAZ(txtPassword->text()));
  // Needed because this is reached from Enter as well as from the button.
  if (typed.isEmpty()) return;
  QString stored;
  // Any std::exception from reading the store or decrypting it ends the attempt with the
  // read-error message, and the typed text is kept.
  try {
    stored = common::trimmed(Crypt::Decrypt(shell::PasswordStore::read()));
  } catch (const std::exception&) {
    platform::showMessage(this, readErrorMessage());
    return;
  }
  if (stored == typed) {
    platform::showStartupWindow(QStringLiteral("frmAvvio"));
    // The window is hidden, not closed, because FormClose would end the program.
    hide();
    return;
  }
  platform::showMessage(this, wrongPasswordMessage());
  txtPassword->clear();
  txtPassword->setFocus(Qt::OtherFocusReason);
}

// ending_ is set around close() so that FormClose skips its own requestTerminate. The flag is
// reset afterwards so that a later close is handled normally.
void TfrmPassword::cmdEsciClick() {
  ending_ = true;
  close();
  platform::requestTerminate();
  ending_ = false;
}

void TfrmPassword::btnCambiaPasswordClick() {
  // The window is hidden rather than closed, so the program keeps running while the change dialog
  // is open.
  platform::showStartupWindow(QStringLiteral("frmCambiaPassword"));
  hide();
}
