/*
 * Lets the user replace the stored password using three masked edits, with OK enabled only while
 * all three hold non-blank text. cmdOKClick checks the typed old password against the decrypted
 * store, then the confirmation, then that every character fits in 8 bits. Only after these checks
 * does it write the encrypted new value through PasswordStore. On close the login window is reset
 * and shown again if it is registered.
 */
#include "shell/tfrmcambiapassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fileerror.h"
#include "common/text.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "domain/shell/crypt.h"
#include "shell/passwordstore.h"
#include "shell/tfrmpassword.h"

// Shown when the typed old password does not match the stored one, or is blank.
QString TfrmCambiaPassword::wrongOldMessage() { return QStringLiteral("Attenzione: vecchia password errata."); }

QString TfrmCambiaPassword::notConfirmedMessage() {
  return QStringLiteral(
      "Attenzione: la nuova password non è stata confermata correttamente. "
      "E' necessario reinserire entrambi i valori.");
}

QString TfrmCambiaPassword::unsupportedCharacterMessage() {
  return QStringLiteral(
      "Attenzione: la nuova password contiene caratteri non ammessi. "
      "Utilizzare soltanto lettere, cifre e simboli dell'alfabeto latino.");
}

QString TfrmCambiaPassword::successMessage() { return QStringLiteral("Modifica della password completata con successo."); }

QString TfrmCambiaPassword::errorMessage() {
  return QStringLiteral(
      "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
      "Si consiglia di reinstallare il software.");
}

namespace {
// Builds one masked edit with no parent; it is placed through the HighlightField it is wrapped in
// below.
QLineEdit* passwordEdit(const QString& name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setEchoMode(QLineEdit::Password);
  edit->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  return edit;
}

// Characters the store can keep: the scrambling works on 8-bit values.
bool storable(const QString& text) {
  // Accepts code points up to 0xFF: 'é' (U+00E9) passes and '€' (U+20AC) fails. An empty text
  // passes.
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : ResidentWindow(Placement::Centred, parent) {
  setWindowTitle(QStringLiteral(" Cambia password"));
  // Title bar without close or minimise buttons, so the window is left through its Chiudi or OK
  // buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(411, 418);
  setGradientBackground(true);

  imgLogo = new platform::Picture(QStringLiteral("imgLogo"), QStringLiteral("banner_cambia.svg"), QSize(371, 99), this);
  imgLogo->setAccessibleName(QStringLiteral("Cambia password"));

  txtPasswordOld = passwordEdit(QStringLiteral("txtPasswordOld"));
  txtPasswordNew = passwordEdit(QStringLiteral("txtPasswordNew"));
  txtConferma = passwordEdit(QStringLiteral("txtConferma"));
  auto* oldField = new platform::HighlightField(txtPasswordOld, QStringLiteral("effPasswordOld"), this);
  auto* newField = new platform::HighlightField(txtPasswordNew, QStringLiteral("effPasswordNew"), this);
  auto* confirmField = new platform::HighlightField(txtConferma, QStringLiteral("effConferma"), this);
  effPasswordOld = oldField->highlight();
  effPasswordNew = newField->highlight();
  effConferma = confirmField->highlight();

  cmdEsci = platform::button(QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), this);
  cmdOK = platform::button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
  // Starts disabled; editChange enables it once all three edits hold non-blank text.
  cmdOK->setEnabled(false);
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), this);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("shpSfondo"));
  panel->setStyleSheet(QStringLiteral("#shpSfondo { background: rgba(255,255,255,170); border: 1px solid #9cc3e6; border-radius: 8px; }"));
  auto* panelLayout = new QVBoxLayout(panel);
  const auto bold = platform::font(QStringLiteral("Verdana"), 12, true);
  struct Row {
    QLineEdit* edit;
    QWidget* field;
    const char* label;
  };
  // Each label is tied to its edit by platform::labelFor and placed above that edit's highlight
  // field.
  for (const Row& row : {Row{txtPasswordOld, oldField, "Vecchia password:"}, Row{txtPasswordNew, newField, "Nuova password:"},
                         Row{txtConferma, confirmField, "Conferma nuova password:"}}) {
    QLabel* label = platform::labelFor(row.edit, QString::fromUtf8(row.label), panel);
    label->setFont(bold);
    panelLayout->addWidget(label);
    panelLayout->addWidget(row.field);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdEsci);
  buttons->addWidget(cmdOK);
  panelLayout->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 14, 20, 18);
  layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
  layout->addWidget(panel);
  layout->addStretch(1);

  setTabOrder(txtPasswordOld, txtPasswordNew);
  setTabOrder(txtPasswordNew, txtConferma);
  setTabOrder(txtConferma, cmdEsci);
  setTabOrder(cmdEsci, cmdOK);

  // Enter moves round the three edits and never stores.
  new platform::EnterChain({txtPasswordOld, txtPasswordNew, txtConferma}, true, this);
  // Both text changes and key releases re-run editChange, so OK tracks the edits however they
  // change.
  for (QLineEdit* edit : {txtPasswordOld, txtPasswordNew, txtConferma}) {
    platform::on(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::editChange);
    platform::onKeyUp(edit, [this] { editChange(); });
  }
  platform::on(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  platform::on(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

// Clears every edit and the state label on each showing, so nothing typed in an earlier visit
// remains.
void TfrmCambiaPassword::FormShow() {
  txtPasswordOld->clear();
  txtPasswordNew->clear();
  txtConferma->clear();
  lblMemory->clear();
  txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

// Hands back to the login window if the registry holds one: its password and label are cleared
// before it is shown and focused. With none registered, nothing is shown.
void TfrmCambiaPassword::FormClose() {
  if (auto* login = platform::StartupRegistry::get<TfrmPassword>()) {
    login->txtPassword->clear();
    login->lblMemory->clear();
    platform::showStartupWindow(login->objectName());
    login->txtPassword->setFocus(Qt::OtherFocusReason);
  }
}

// Whitespace alone does not count: '   ' trims to empty and keeps OK disabled.
void TfrmCambiaPassword::editChange() {
  cmdOK->setEnabled(!common::trimmed(txtPasswordOld->text()).isEmpty() &&
                    !common::trimmed(txtPasswordNew->text()).isEmpty() &&
                    !common::trimmed(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick() {
  try {
    // Both sides are trimmed, and the typed one also passes through common::upperAZ, the same
    // treatment the new password gets before it is encrypted.
    const QString stored = common::trimmed(Crypt::Decrypt(shell::PasswordStore::read()));
    const QString old = common::trimmed(common::upperAZ(txtPasswordOld->text()));
    // The isEmpty test stops a blank entry from matching an empty or missing store.
    if (stored != old || old.isEmpty()) {
      platform::showMessage(this, wrongOldMessage());
      txtPasswordOld->clear();
      txtPasswordOld->setFocus(Qt::OtherFocusReason);
      return;
    }
    // Compared before upperAZ, so new and confirmation must agree as typed: 'abc' against 'ABC' is
    // rejected.
    if (common::trimmed(txtPasswordNew->text()) != common::trimmed(txtConferma->text())) {
      platform::showMessage(this, notConfirmedMessage());
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus(Qt::OtherFocusReason);
      return;
    }
    const QString fresh = common::trimmed(common::upperAZ(txtPasswordNew->text()));
    // A blank normalised value returns with no message and no write.
    if (fresh.isEmpty()) return;
    if (!storable(fresh)) {
      // Stored by its low bytes, such a password would never match again at the login.
      platform::warning(this, unsupportedCharacterMessage());
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus(Qt::OtherFocusReason);
      return;
    }
    // The only write, reached after all three checks pass. A failing write leaves the old store in
    // place and goes to the handler below.
    shell::PasswordStore::write(common::trimmed(Crypt::Encrypt(fresh)));
  } catch (const std::exception& e) {
    platform::showMessage(this, common::withDiskFullSentence(errorMessage(), e));
    return;
  }
  // Reached only when the write succeeded; the window then closes.
  platform::showMessage(this, successMessage());
  close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }
