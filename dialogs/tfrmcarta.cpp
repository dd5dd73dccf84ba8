/*
 * Builds the card and IBAN check dialogs on CheckDialog and the two entry points that open them
 * with a trimmed field text. Each Controlla click refuses an empty or wrongly sized entry,
 * otherwise hands the text to the dialogs:: check and reports its verdict.
 */
#include "dialogs/tfrmcarta.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/text.h"
#include "platform/guard.h"
#include "platform/modal.h"
#include "domain/checks/checks.h"

namespace {

// Card entry: up to 30 characters, digits only, upper-cased as typed.
const dialogs::CheckLook kCartaLook = {
    " Controllo carta di credito",
    "Immettere il numero di carta di credito e premere il pulsante di controllo.",
    "txtNumero",
    "Numero di carta di credito",
    30,
    true,
    true,
    QSize(519, 254),
    "banner_carta.svg",
};

// IBAN entry: letters allowed, upper-cased as typed, and limited to the 27 characters Controlla
// requires.
const dialogs::CheckLook kIbanLook = {
    " Controllo IBAN",
    "Immettere l'IBAN e premere il pulsante di controllo.",
    "txtIban",
    "IBAN",
    27,
    true,
    false,
    QSize(608, 270),
    "banner_iban.svg",
};

}  // namespace

// The base is built first, so entry() already points to the line edit txtNumero aliases.
TfrmCarta::TfrmCarta(QWidget* owner) : CheckDialog(owner, kCartaLook), txtNumero(entry()) {
  platform::on(btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
}

void TfrmCarta::btnControllaClick() {
  const QString number = common::trimmed(txtNumero->text());
  // A text of only blanks trims to empty and is refused too.
  if (number.isEmpty()) {
    refuse(QStringLiteral(
        "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
    return;
  }
  const int code = dialogs::CardTypeCode(txtNumero->text());
  // Codes 1 to 4 pass; the others (a failed check, or a first digit of no listed type)
  // are wrong.
  if (code < 1 || code > 4) {
    conclude(false, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                   "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
    return;
  }
  QString verdict = QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
  // A code 1 whose text starts with no listed pair names no type.
  const QString type = dialogs::cardTypeName(code, number);
  if (!type.isEmpty()) verdict += QStringLiteral("\r\n\r\nLa carta di credito è del tipo ") + type + QLatin1Char('.');
  conclude(true, verdict);
}

TfrmIban::TfrmIban(QWidget* owner) : CheckDialog(owner, kIbanLook), txtIban(entry()) {
  platform::on(btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
}

void TfrmIban::btnControllaClick() {
  const QString iban = common::trimmed(txtIban->text());
  // The length is taken after trimming: 27 characters with blanks around them still pass.
  if (iban.size() != 27) {
    refuse(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    return;
  }
  if (dialogs::IsValidIban(iban))
    conclude(true, QStringLiteral("L'IBAN digitato è VALIDO."));
  else
    conclude(false, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

namespace dialogs {

void checkCard(QWidget* owner, const QString& fieldText) {
  const QString text = common::trimmed(fieldText);
  // The field is trimmed once here, and again by Controlla after any editing.
  platform::runTransient<TfrmCarta>(owner, [&](TfrmCarta& d) { d.txtNumero->setText(text); });
}

void checkIban(QWidget* owner, const QString& fieldText) {
  const QString text = common::trimmed(fieldText);
  platform::runTransient<TfrmIban>(owner, [&](TfrmIban& d) { d.txtIban->setText(text); });
}

}  // namespace dialogs
