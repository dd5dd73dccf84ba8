/*
 * Builds the codice fiscale and partita IVA check dialogs on CheckDialog and the entry points that
 * choose between them. Controlla upper-cases a to z, requires the exact length, 16 or 11, then
 * passes the text to the dialogs:: check; a valid VAT number also names its issuing office when
 * the table lists one.
 */
#include "dialogs/tfrmcodfisc.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/text.h"
#include "platform/guard.h"
#include "platform/modal.h"
#include "domain/checks/checks.h"

namespace {

const dialogs::CheckLook kCodFiscLook = {
    " Controllo codice fiscale",
    "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc",
    "Codice fiscale",
    16,
    true,
    false,
    QSize(478, 254),
    "banner_codfisc.svg",
};

// VAT entry: digits only, at most 11, with no upper-casing as typed.
const dialogs::CheckLook kPartitaIvaLook = {
    " Controllo partita IVA",
    "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva",
    "Partita IVA",
    11,
    false,
    true,
    QSize(480, 254),
    "banner_partitaiva.svg",
};

}  // namespace

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : CheckDialog(owner, kCodFiscLook), txtCodFisc(entry()) {
  platform::on(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
}

void TfrmCodFisc::btnControllaClick() {
  // Only a to z are upper-cased and nothing is trimmed, so a blank inside or around the code
  // counts toward the 16.
  const QString code = common::upperAZ(txtCodFisc->text());
  if (code.size() != 16) {
    refuse(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    return;
  }
  if (dialogs::IsValidCodiceFiscale(code))
    conclude(true, QStringLiteral("Il codice fiscale digitato è VALIDO."));
  else
    conclude(false, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : CheckDialog(owner, kPartitaIvaLook), txtPartitaIva(entry()) {
  platform::on(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
}

void TfrmPartitaIva::btnControllaClick() {
  const QString number = common::upperAZ(txtPartitaIva->text());
  // The length must be exactly 11; fewer or more characters are refused and the dialog stays open.
  if (number.size() != 11) {
    refuse(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    return;
  }
  if (!dialogs::IsValidPartitaIva(number)) {
    conclude(false, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                   "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                                   "rilasciato."));
    return;
  }
  QString verdict = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
  // An office code the table does not list names no office.
  const QString office = dialogs::vatOfficeName(dialogs::SubstringFromTo(txtPartitaIva->text(), 8, 3));
  if (!office.isEmpty())
    verdict += QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ") + office + QLatin1Char('.');
  conclude(true, verdict);
}

namespace dialogs {

void checkTaxCode(QWidget* owner, const QString& fieldText) {
  const QString text = common::trimmed(fieldText);
  // An all-digit text, e.g. 12345678901, opens the VAT check; an empty text or one with any other
  // character opens the tax code check, since isAllDigits alone would accept the empty text.
  if (!text.isEmpty() && common::isAllDigits(text))
    platform::runTransient<TfrmPartitaIva>(owner, [&](TfrmPartitaIva& d) { d.txtPartitaIva->setText(text); });
  else
    platform::runTransient<TfrmCodFisc>(owner, [&](TfrmCodFisc& d) { d.txtCodFisc->setText(text); });
}

void checkVatNumber(QWidget* owner, const QString& fieldText) {
  const QString text = common::trimmed(fieldText);
  // Always the VAT dialog, whatever the text holds.
  platform::runTransient<TfrmPartitaIva>(owner, [&](TfrmPartitaIva& d) { d.txtPartitaIva->setText(text); });
}

}  // namespace dialogs
