// The tax code, VAT number, card and IBAN check dialogs, opened as the callers' buttons open
// them, on tables of valid and invalid entries.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "dialogs/shareddialogs.h"
#include "tests/support/shellfixture.h"

namespace {

using platform::BoxKind;

// How a case ends: a Verdict closes the dialog once the check has run; a Refusal leaves it open
// with the focus back in the entry, which the loop below checks through openAfterCheck and
// focusInEntry.
enum class Ends { Verdict, Refusal };

// One row of the table: open is called with the caller widget and field; dialog is the class name
// the modal recorder must report; entry is what the dialog's line edit must hold when shown; kind
// and message describe the second recorded box.
struct Case {
  std::function<void(QWidget*, const QString&)> open;
  const char* field;     // the caller's field, UTF-8
  const char* dialog;    // the dialog that opens
  const char* entry;     // what its entry holds, UTF-8
  BoxKind kind;
  const char* message;   // UTF-8
  Ends ends;
};

// The expected box texts, kept as UTF-8 and turned into QString by u, since several hold accented
// letters.
const char* const kCodFiscLength = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const char* const kCodFiscValid = "Il codice fiscale digitato è VALIDO.";
const char* const kCodFiscWrong = "Attenzione: il codice fiscale digitato è ERRATO.";
const char* const kIvaLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
const char* const kIvaWrong =
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.";
const char* const kIvaValid = "Il numero di partita IVA digitato risulta VALIDO.";
const char* const kCardEmpty =
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
const char* const kCardWrong =
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.";
const char* const kIbanLength = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const char* const kIbanValid = "L'IBAN digitato è VALIDO.";
const char* const kIbanWrong = "Attenzione: l'IBAN digitato è ERRATO!";

// Decodes a UTF-8 literal; QString's plain const char* constructor would be wrong for the accented
// letters in the messages.
QString u(const char* text) { return QString::fromUtf8(text); }

// Builds the full text for a valid VAT number whose office is named, e.g. office("Bologna 2")
// gives kIvaValid, two CRLF pairs, then "E' stato rilasciato dall'Ufficio IVA del Comune di
// Bologna 2.".
QString office(const char* name) {
  return u(kIvaValid) + QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ") + u(name) +
         QLatin1Char('.');
}

// Builds the text for a passing card number; when type is the empty string, *type is the
// terminating zero and the type sentence is left off, so card(n, "") is only the first sentence.
QString card(const char* number, const char* type) {
  QString text = QStringLiteral("Il numero di carta di credito ") + u(number) + QStringLiteral(" risulta valido.");
  if (*type) text += QStringLiteral("\r\n\r\nLa carta di credito è del tipo ") + u(type) + QLatin1Char('.');
  return text;
}

// caller is the parent handed to every open function and dialog constructor; modal, folder and
// type come from the RegistryTest base.
class CheckDialogs : public testing_support::RegistryTest {
protected:
  QWidget caller;
};

// Each row goes through the same path as a caller's button: open with the field text, read what
// the dialog's entry holds, press Controlla, then close with Chiudi if the dialog is still open.
TEST_F(CheckDialogs, EachButtonOpensItsDialogWithTheTrimmedFieldAndGivesItsVerdict) {
  const auto taxCode = dialogs::checkTaxCode;
  const auto vat = dialogs::checkVatNumber;
  const auto cardCheck = dialogs::checkCard;
  const auto iban = dialogs::checkIban;
  // Non-empty, so it replaces the row's empty message for valid VAT numbers whose office yields no
  // name.
  const QString ivaValidNoOffice = u(kIvaValid);
  // Each pair is a Case plus a long expected text; when that text is empty the row's message is
  // used instead. The tax-code rows show the routing: " 01234560017 " is all digits once trimmed
  // and goes to the VAT dialog, while "1234 5678" holds a blank and stays in the tax-code dialog,
  // refused for its length.
  const std::vector<std::pair<Case, QString>> cases = {
      // The tax-code button: letters go to the tax code check, digits only to the VAT check.
      {{taxCode, "  RSSMRA85T10A562S ", "TfrmCodFisc", "RSSMRA85T10A562S", BoxKind::Information, kCodFiscValid, Ends::Verdict}, {}},
      {{taxCode, "rssmra85t10a562s", "TfrmCodFisc", "rssmra85t10a562s", BoxKind::Information, kCodFiscValid, Ends::Verdict}, {}},
      {{taxCode, "RSSMRA85T10A562T", "TfrmCodFisc", "RSSMRA85T10A562T", BoxKind::Warning, kCodFiscWrong, Ends::Verdict}, {}},
      {{taxCode, "RSSMRA85T10A 62S", "TfrmCodFisc", "RSSMRA85T10A 62S", BoxKind::Warning, kCodFiscWrong, Ends::Verdict}, {}},
      {{taxCode, "RSSMRÀ85T10A562S", "TfrmCodFisc", "RSSMRÀ85T10A562S", BoxKind::Warning, kCodFiscWrong, Ends::Verdict}, {}},
      {{taxCode, "RSSMRA85T10A562", "TfrmCodFisc", "RSSMRA85T10A562", BoxKind::Warning, kCodFiscLength, Ends::Refusal}, {}},
      {{taxCode, "", "TfrmCodFisc", "", BoxKind::Warning, kCodFiscLength, Ends::Refusal}, {}},
      {{taxCode, "1234 5678", "TfrmCodFisc", "1234 5678", BoxKind::Warning, kCodFiscLength, Ends::Refusal}, {}},
      {{taxCode, " 01234560017 ", "TfrmPartitaIva", "01234560017", BoxKind::Information, "", Ends::Verdict}, office("Torino")},
      // Sixteen digits are checked as they are, not cut to eleven.
      {{taxCode, "1234567890123456", "TfrmPartitaIva", "1234567890123456", BoxKind::Warning, kIvaLength, Ends::Refusal}, {}},
      // The VAT-number button.
      {{vat, "00000001206", "TfrmPartitaIva", "00000001206", BoxKind::Information, "", Ends::Verdict}, office("Bologna 2")},
      {{vat, "00000001214", "TfrmPartitaIva", "00000001214", BoxKind::Information, "", Ends::Verdict}, office("Napoli 2")},
      {{vat, "00000000968", "TfrmPartitaIva", "00000000968", BoxKind::Information, "", Ends::Verdict}, office("Monza (Milano 2)")},
      // A valid number whose office is not listed names none.
      {{vat, "00000000000", "TfrmPartitaIva", "00000000000", BoxKind::Information, "", Ends::Verdict}, ivaValidNoOffice},
      {{vat, "00000001032", "TfrmPartitaIva", "00000001032", BoxKind::Information, "", Ends::Verdict}, ivaValidNoOffice},
      {{vat, "01234560018", "TfrmPartitaIva", "01234560018", BoxKind::Warning, kIvaWrong, Ends::Verdict}, {}},
      {{vat, "0123456001A", "TfrmPartitaIva", "0123456001A", BoxKind::Warning, kIvaWrong, Ends::Verdict}, {}},
      {{vat, "0123456001", "TfrmPartitaIva", "0123456001", BoxKind::Warning, kIvaLength, Ends::Refusal}, {}},
      {{vat, "", "TfrmPartitaIva", "", BoxKind::Warning, kIvaLength, Ends::Refusal}, {}},
      // The card button.
      {{cardCheck, " 4111111111111111", "TfrmCarta", "4111111111111111", BoxKind::Information, "", Ends::Verdict}, card("4111111111111111", "Visa")},
      {{cardCheck, "5555555555554444", "TfrmCarta", "5555555555554444", BoxKind::Information, "", Ends::Verdict}, card("5555555555554444", "MasterCard")},
      {{cardCheck, "378282246310005", "TfrmCarta", "378282246310005", BoxKind::Information, "", Ends::Verdict}, card("378282246310005", "American Express")},
      {{cardCheck, "30569309025904", "TfrmCarta", "30569309025904", BoxKind::Information, "", Ends::Verdict}, card("30569309025904", "Diner's Club / Carte Blanche")},
      {{cardCheck, "3530111333300000", "TfrmCarta", "3530111333300000", BoxKind::Information, "", Ends::Verdict}, card("3530111333300000", "JCB")},
      {{cardCheck, "6011111111111117", "TfrmCarta", "6011111111111117", BoxKind::Information, "", Ends::Verdict}, card("6011111111111117", "Discover")},
      {{cardCheck, "4111 1111 1111 1111", "TfrmCarta", "4111 1111 1111 1111", BoxKind::Information, "", Ends::Verdict}, card("4111 1111 1111 1111", "Visa")},
      // Passing, but of no listed type: valid, without the type.
      {{cardCheck, "3200000000000002", "TfrmCarta", "3200000000000002", BoxKind::Information, "", Ends::Verdict}, card("3200000000000002", "")},
      {{cardCheck, "2000000000000006", "TfrmCarta", "2000000000000006", BoxKind::Warning, kCardWrong, Ends::Verdict}, {}},
      {{cardCheck, "9000000000000001", "TfrmCarta", "9000000000000001", BoxKind::Warning, kCardWrong, Ends::Verdict}, {}},
      {{cardCheck, "4111111111111112", "TfrmCarta", "4111111111111112", BoxKind::Warning, kCardWrong, Ends::Verdict}, {}},
      {{cardCheck, "   ", "TfrmCarta", "", BoxKind::Warning, kCardEmpty, Ends::Refusal}, {}},
      // The IBAN button.
      {{iban, "IT60X0542811101000000123456", "TfrmIban", "IT60X0542811101000000123456", BoxKind::Information, kIbanValid, Ends::Verdict}, {}},
      {{iban, "it60x0542811101000000123456", "TfrmIban", "it60x0542811101000000123456", BoxKind::Information, kIbanValid, Ends::Verdict}, {}},
      {{iban, "IBAN GB82WEST12345698765432", "TfrmIban", "IBAN GB82WEST12345698765432", BoxKind::Information, kIbanValid, Ends::Verdict}, {}},
      {{iban, "IT60X0542811101000000123457", "TfrmIban", "IT60X0542811101000000123457", BoxKind::Warning, kIbanWrong, Ends::Verdict}, {}},
      {{iban, "IT60-0542811101000000123456", "TfrmIban", "IT60-0542811101000000123456", BoxKind::Warning, kIbanWrong, Ends::Verdict}, {}},
      {{iban, "IT60X054281110100000012345", "TfrmIban", "IT60X054281110100000012345", BoxKind::Warning, kIbanLength, Ends::Refusal}, {}},
      // With blanks between its groups a full IBAN is too long.
      {{iban, "IT60 X054 2811 1010 0000 0123 456", "TfrmIban", "IT60 X054 2811 1010 0000 0123 456", BoxKind::Warning, kIbanLength, Ends::Refusal}, {}},
  };
  for (const auto& [c, longMessage] : cases) {
    // Tags any failure with the caller's field so the failing row can be found.
    SCOPED_TRACE(c.field);
    // Empties what the recorder holds, so the size and index checks below see only this row's
    // dialogs and boxes.
    modal.clear();
    QString entry;
    bool openAfterCheck = false;
    bool focusInEntry = false;
    // Stands in for the user while the dialog runs modally; the locals it fills are read after
    // open returns. It must leave the dialog closed either way and hands back Accepted as the
    // dialog's result.
    modal.onDialog([&](QDialog& d) {
      // With an empty name and direct children only, this picks the line edit placed right under
      // the dialog.
      auto* edit = d.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
      entry = edit->text();
      d.findChild<QPushButton*>(QStringLiteral("btnControlla"))->click();
      // Read straight after the click: a Verdict has already closed the dialog, a Refusal leaves
      // it visible.
      openAfterCheck = d.isVisible();
      focusInEntry = d.focusWidget() == edit;
      // Only a refused check leaves the dialog open, so Chiudi is pressed just then.
      if (openAfterCheck) d.findChild<QPushButton*>(QStringLiteral("btnChiudi"))->click();
      EXPECT_FALSE(d.isVisible());
      return int(QDialog::Accepted);
    });
    // The field is passed untrimmed; the expected entry shows the trimming, e.g. "
    // RSSMRA85T10A562S " arrives as "RSSMRA85T10A562S" and "   " as an empty entry.
    c.open(&caller, u(c.field));
    // Exactly one dialog must open, identified by its class name.
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(c.dialog)});
    EXPECT_EQ(entry, u(c.entry));
    // Exactly two entries must be recorded for a row; the second is the box raised by pressing
    // Controlla.
    ASSERT_EQ(modal.asked().size(), 2u);
    EXPECT_EQ(modal.asked()[1].kind, c.kind);
    // For rows whose text is built, such as the card and office texts, the pair's second member is
    // compared, otherwise the row's fixed message.
    EXPECT_EQ(modal.asked()[1].text, longMessage.isEmpty() ? u(c.message) : longMessage);
    // The dialog stays open after the check for a Refusal and only then.
    EXPECT_EQ(openAfterCheck, c.ends == Ends::Refusal);
    if (c.ends == Ends::Refusal) {
      EXPECT_TRUE(focusInEntry);
    }
  }
}

// Escape in the entry must not close the dialog, and Chiudi closes it with no check run, so no box
// is recorded.
TEST_F(CheckDialogs, ChiudiClosesWithoutACheckAndEscapeDoesNotClose) {
  // Built directly rather than through checkIban, so nothing is recorded unless a check runs.
  TfrmIban dialog(&caller);
  dialog.show();
  dialog.txtIban->setText(QStringLiteral("IT60X0542811101000000123456"));
  QTest::keyClick(dialog.txtIban, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  dialog.btnChiudi->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(modal.asked().empty());
}

// Return in the entry only moves the focus to Controlla with no check; Return on Controlla runs
// the check, and a valid code shows its one box and closes the dialog.
TEST_F(CheckDialogs, EnterInTheEntryOnlyMovesToControllaAndEnterThereChecks) {
  TfrmCodFisc dialog(&caller);
  dialog.show();
  // Makes the dialog the active window, so focus changes and key presses behave as they would for
  // a user at the keyboard.
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  dialog.txtCodFisc->setText(QStringLiteral("RSSMRA85T10A562S"));
  dialog.txtCodFisc->setFocus();
  QTest::keyClick(dialog.txtCodFisc, Qt::Key_Return);
  EXPECT_EQ(dialog.focusWidget(), dialog.btnControlla);
  EXPECT_TRUE(modal.asked().empty());
  QTest::keyClick(dialog.btnControlla, Qt::Key_Return);
  EXPECT_EQ(modal.boxTexts(), QStringList{u(kCodFiscValid)});
  EXPECT_FALSE(dialog.isVisible());
}

// Each row types a string into an empty entry and compares what it holds. E.g. "
// rssmra85t10a562sXY" loses its leading blank, is made upper case and stops at 16 characters,
// leaving "RSSMRA85T10A562S".
TEST_F(CheckDialogs, TypingRulesOfTheFourEntries) {
  // make builds a dialog parented to caller; entryName is the object name of its line edit; typed
  // is what is entered, shown what must remain.
  struct Typing {
    std::function<QDialog*()> make;
    const char* entryName;
    const char* typed;
    const char* shown;
  };
  const Typing cases[] = {
      // Capitals, a blank typed at either end dropped at once, at most 16 typed.
      {[this] { return new TfrmCodFisc(&caller); }, "txtCodFisc", " rssmra85t10a562sXY", "RSSMRA85T10A562S"},
      {[this] { return new TfrmCodFisc(&caller); }, "txtCodFisc", "ab cd", "ABCD"},
      // Digits only, at most 11.
      {[this] { return new TfrmPartitaIva(&caller); }, "txtPartitaIva", "01a2 3,4-5678901234", "01234567890"},
      // Digits only, at most 30.
      {[this] { return new TfrmCarta(&caller); }, "txtNumero", "4111 1111-1111x1111", "4111111111111111"},
      {[this] { return new TfrmCarta(&caller); }, "txtNumero", "1234567890123456789012345678901234", "123456789012345678901234567890"},
      // Capitals, a blank typed at the end dropped at once, at most 27.
      {[this] { return new TfrmIban(&caller); }, "txtIban", "it60 x0542811101000000123456789", "IT60X0542811101000000123456"},
  };
  // In the typing rows, "ab cd" becomes "ABCD" because the blank is at the end when typed; in the
  // IBAN row the blank after "it60" is dropped the same way and the capitals are cut at 27,
  // "IT60X" plus 22 digits.
  for (const Typing& c : cases) {
    SCOPED_TRACE(c.typed);
    // Owns the dialog for this pass; it is deleted at the end of each iteration.
    std::unique_ptr<QDialog> dialog(c.make());
    dialog->show();
    auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(c.entryName));
    // Stops the row if the object name matches no line edit, rather than dereferencing null.
    ASSERT_NE(edit, nullptr);
    type(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
  }
}

// A 16-digit text set by a caller survives the 11-digit limit. Typing cannot lengthen it, and
// after five backspaces it is down to 11, which the limit again holds.
TEST_F(CheckDialogs, ACallersLongerTextIsKeptWholeAndCanOnlyBeShortened) {
  TfrmPartitaIva dialog(&caller);
  dialog.txtPartitaIva->setText(QStringLiteral("1234567890123456"));
  dialog.show();
  EXPECT_EQ(dialog.txtPartitaIva->text(), QStringLiteral("1234567890123456"));
  dialog.txtPartitaIva->setFocus();
  // Moves the cursor to the end without selecting, so the key below would append rather than
  // replace.
  dialog.txtPartitaIva->end(false);
  QTest::keyClicks(dialog.txtPartitaIva, QStringLiteral("7"));
  EXPECT_EQ(dialog.txtPartitaIva->text(), QStringLiteral("1234567890123456"));
  for (int i = 0; i < 5; ++i) QTest::keyClick(dialog.txtPartitaIva, Qt::Key_Backspace);
  // 16 digits minus 5 backspaces leave "12345678901".
  EXPECT_EQ(dialog.txtPartitaIva->text(), QStringLiteral("12345678901"));
  QTest::keyClicks(dialog.txtPartitaIva, QStringLiteral("2"));
  // At 11 digits the entry is full, so the typed "2" is refused.
  EXPECT_EQ(dialog.txtPartitaIva->text(), QStringLiteral("12345678901"));
}

// Checks each dialog's caption, with its leading blank, and its instruction label, and that every
// widget able to take focus has an accessible name.
TEST_F(CheckDialogs, CaptionsInstructionsAndAccessibleNames) {
  // The dialogs are made with new and parented to caller, then owned by a unique_ptr in the loop.
  const std::tuple<QDialog*, const char*, const char*> cases[] = {
      {new TfrmCodFisc(&caller), " Controllo codice fiscale", "Immettere il codice fiscale e premere il pulsante di controllo."},
      {new TfrmPartitaIva(&caller), " Controllo partita IVA", "Immettere il numero di partita IVA e premere il pulsante di controllo."},
      {new TfrmCarta(&caller), " Controllo carta di credito", "Immettere il numero di carta di credito e premere il pulsante di controllo."},
      {new TfrmIban(&caller), " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo."},
  };
  for (const auto& [raw, caption, instruction] : cases) {
    std::unique_ptr<QDialog> dialog(raw);
    EXPECT_EQ(dialog->windowTitle(), u(caption));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(), u(instruction));
    // findChildren searches all descendants, not only direct children.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      if (w->focusPolicy() != Qt::NoFocus) {
        // The object name is printed so the widget lacking a name can be found.
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
      }
    }
  }
}

}  // namespace
