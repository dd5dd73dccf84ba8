// The supplier register's own behaviour: its input rules, the Enter ring, the check
// dialogs, the e-mail link, the re-contact mark and the windows its buttons open.
#include <QComboBox>

#include "tests/registers/registerfixture.h"
#include "tests/support/cardcommands.h"

namespace {

// Test fixture for the supplier register. Each test gets a window already opened by the
// constructor and reads back the archive file through stored(), so a test can check both the
// screen and what was saved.
class SupplierWindow : public testing_support::RegisterTest {
protected:
  // Opening in the constructor means w and the fixture's helpers point at the supplier window
  // before any test body runs.
  SupplierWindow() { open(fornitori); }
  // Reads a field by name from the record at `index` in Fornitori.pro, decoded with the supplier
  // layout. This checks what was written to disk rather than what the window still shows.
  QString stored(int index, const char* field) const {
    return storedField(QStringLiteral("Fornitori.pro"), registers::supplierLayout(), index, QString::fromLatin1(field));
  }
};

// Each field's filter works on the keys as they are typed: it changes case, drops blanks and drops
// characters the field does not accept. The maximum lengths are checked afterwards.
TEST_F(SupplierWindow, FieldsTakeTheirRulesWhileTyped) {
  // The province combo is editable, so the keys go to its line edit. Typing "mix" gives "MI": the
  // letters are uppercased and the third key has no room left.
  auto* province = qobject_cast<QComboBox*>(w->control(QStringLiteral("txtProvRes")));
  ASSERT_TRUE(province);
  province->setFocus();
  testing_support::typeKeys(province->lineEdit(), QStringLiteral("mix"));
  EXPECT_EQ(province->currentText(), QStringLiteral("MI"));
  // The leading blank is dropped and the letters are uppercased, so " rssmra" becomes "RSSMRA".
  type(edit(QStringLiteral("txtCodFisc")), QStringLiteral(" rssmra"));
  EXPECT_EQ(edit(QStringLiteral("txtCodFisc"))->text(), QStringLiteral("RSSMRA"));
  // The IBAN is uppercased and its trailing blank is dropped, so "it60x " becomes "IT60X".
  type(edit(QStringLiteral("txtIban")), QStringLiteral("it60x "));
  EXPECT_EQ(edit(QStringLiteral("txtIban"))->text(), QStringLiteral("IT60X"));
  // Only digits pass, and only up to 11 of them. "12a 3,-4567890123" carries the digits
  // 1234567890123 (13 of them), and the last two are cut, leaving "12345678901".
  type(edit(QStringLiteral("txtPartitaIva")), QStringLiteral("12a 3,-4567890123"));
  EXPECT_EQ(edit(QStringLiteral("txtPartitaIva"))->text(), QStringLiteral("12345678901"));
  // The card number keeps digits only: the space and the "x" in "4111 x1111" are dropped, giving
  // "41111111".
  type(edit(QStringLiteral("txtCarta")), QStringLiteral("4111 x1111"));
  EXPECT_EQ(edit(QStringLiteral("txtCarta"))->text(), QStringLiteral("41111111"));
  // The e-mail loses its surrounding blanks but keeps its case, unlike the code fields above.
  type(edit(QStringLiteral("txtEmail")), QStringLiteral(" Ordini@Ditta.it "));
  EXPECT_EQ(edit(QStringLiteral("txtEmail"))->text(), QStringLiteral("Ordini@Ditta.it"));
  // The postal code has no character filter: the letter in "2010a" stays, and only the 5-character
  // cap applies.
  type(edit(QStringLiteral("txtCapRes")), QStringLiteral("2010a"));
  EXPECT_EQ(edit(QStringLiteral("txtCapRes"))->text(), QStringLiteral("2010a"));  // free text up to 5
  // Each field's maxLength, checked one by one. The field name is streamed into the failure
  // message so a wrong limit points at its field.
  const std::pair<const char*, int> capacities[] = {{"txtDitta", 50}, {"txtTitolare", 120}, {"txtCapRes", 5},
                                                    {"txtCodFisc", 16}, {"txtPartitaIva", 11}, {"txtIban", 27}, {"txtNote", 250}};
  for (const auto& [name, capacity] : capacities) EXPECT_EQ(edit(QString::fromLatin1(name))->maxLength(), capacity) << name;
}

// Enter moves focus to the next field of a fixed ring instead of saving. The pairs sample the
// ring, including the wrap from the last field (Note) back to the first (Ditta).
TEST_F(SupplierWindow, EnterMovesAlongTheRingSkippingTheMark) {
  const std::pair<const char*, const char*> steps[] = {
      {"txtIndirizzoRes", "txtProvRes"}, {"txtProvRes", "txtComuneRes"}, {"txtPagamento", "txtTelCasa"},
      {"txtIban", "txtArticoli"},        {"txtQuestioni", "txtNote"},    {"txtNote", "txtDitta"},
  };
  for (const auto& [from, to] : steps) {
    SCOPED_TRACE(from);
    // focusAfterEnter presses Enter in the named field and returns the widget that has focus
    // afterwards. The expected widget is looked up by name so both sides are the same object.
    EXPECT_EQ(focusAfterEnter(from), w->control(QString::fromLatin1(to)));
  }
  // Walking the ring with Enter must not raise any box or dialog.
  EXPECT_TRUE(modal.asked().empty());
  // Enter never saves: after all the steps the archive file still does not exist.
  EXPECT_FALSE(folder.exists(QStringLiteral("Fornitori.pro")));
}

// Each check button passes its field's text, trimmed, to a dialog. The Codice fiscale button picks
// the dialog from the content.
TEST_F(SupplierWindow, CheckButtonsHandTheTrimmedFieldToTheirDialog) {
  // An 11-digit Codice fiscale (" 12345678901 " trimmed) goes to the partita IVA dialog. A
  // 16-character code, or an empty field, goes to the Codice fiscale dialog.
  const testing_support::CheckButtonCase checks[] = {
      {"txtCodFisc", " 12345678901 ", "btnCodFisc", "TfrmPartitaIva"},
      {"txtCodFisc", "RSSMRA80A01H501U", "btnCodFisc", "TfrmCodFisc"},
      {"txtCodFisc", "", "btnCodFisc", "TfrmCodFisc"},
      {"txtPartitaIva", "01234567890", "btnPartitaIva", "TfrmPartitaIva"},
      {"txtIban", " IT60X054281110100000012345", "btnIban", "TfrmIban"},
      {"txtCarta", "4111111111111111 ", "btnCarta", "TfrmCarta"},
  };
  for (const testing_support::CheckButtonCase& c : checks) {
    SCOPED_TRACE(c.button);
    // runCheckButton sets the field to the case's text and performs the click given as a lambda.
    // The returned run is compared below against the dialogs shown, the text handed over, and the
    // field before and after.
    const testing_support::CheckButtonRun run = testing_support::runCheckButton(
        modal, *w, edit(QString::fromLatin1(c.field)), QString::fromLatin1(c.text), [&] { click(QString::fromLatin1(c.button)); });
    // Exactly one dialog per click, of the class the case names.
    EXPECT_EQ(run.dialogsShown, QStringList{QString::fromLatin1(c.dialog)});
    // The dialog receives the text without surrounding blanks. For example, "
    // IT60X054281110100000012345" arrives without its leading space.
    EXPECT_EQ(run.entry, QString::fromLatin1(c.text).trimmed());
    // The check leaves the field's own text unchanged.
    EXPECT_EQ(run.after, run.before);
  }
}

// The e-mail button builds a mailto link from the field and hands it to the opener, with no box in
// between. An empty address still yields the bare "mailto:".
TEST_F(SupplierWindow, TheEmailButtonHandsAPercentEncodedLinkToTheOpener) {
  // In the third case the quote, blanks and ampersand are percent-encoded (%22, %20, %26), while
  // the asterisks, dots and the "@" pass unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"ordini@ditta.example", "mailto:ordini@ditta.example"},
      {"", "mailto:"},
      {"a\" & del *.*\"@x.it", "mailto:a%22%20%26%20del%20*.*%22@x.it"},
  };
  for (const auto& [address, link] : cases) {
    // Clearing between cases leaves opened() with only the link of this click.
    modal.clear();
    edit(QStringLiteral("txtEmail"))->setText(QString::fromLatin1(address));
    click(QStringLiteral("btnEmail"));
    EXPECT_EQ(modal.opened(), QStringList{QString::fromLatin1(link)});
    // No message box is shown, not even for an empty address.
    EXPECT_TRUE(modal.boxTexts().isEmpty());
  }
}

// The re-contact mark is saved with the card, carried over by Duplica, saved again with the copy,
// and cleared by Nuovo along with the province.
TEST_F(SupplierWindow, TheReContactMarkIsStoredAndSurvivesADuplicate) {
  edit(QStringLiteral("txtDitta"))->setText(QStringLiteral("Forniture Srl"));
  check(QStringLiteral("chkRicontatta"))->setChecked(true);
  // setEditText puts "TO" in the province combo directly, without typing.
  qobject_cast<QComboBox*>(w->control(QStringLiteral("txtProvRes")))->setEditText(QStringLiteral("TO"));
  click(QStringLiteral("cmdSalva"));
  const QByteArray bytes = folder.read(QStringLiteral("Fornitori.pro"));
  // After one save the file holds exactly one fixed-size supplier record.
  ASSERT_EQ(bytes.size(), registers::kSupplierRecordSize);
  // These two checks pin exact bytes of the saved record at two fixed offsets.
  EXPECT_EQ(bytes.mid(2134, 3), QByteArray("\x02\x53\xEC", 3));
  EXPECT_EQ(bytes.mid(274, 3), QByteArray("\x02TO", 3));
  // Duplica keeps the mark checked on the copy. Saving the copy writes a second record whose
  // Ricontatta field holds the yes text.
  click(QStringLiteral("cmdDuplica"));
  EXPECT_TRUE(check(QStringLiteral("chkRicontatta"))->isChecked());
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(stored(1, "Ricontatta"), common::yesText());
  // Nuovo clears the mark and leaves the province combo with no selected entry (index -1).
  click(QStringLiteral("cmdNuovo"));
  EXPECT_FALSE(check(QStringLiteral("chkRicontatta"))->isChecked());
  EXPECT_EQ(qobject_cast<QComboBox*>(w->control(QStringLiteral("txtProvRes")))->currentIndex(), -1);
}

// Each toolbar button opens exactly one dialog of its class. The mark's check box and its toolbar
// button write their hints into the status text.
TEST_F(SupplierWindow, ToolbarButtonsOpenTheirWindows) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmdTrova", "TfrmTrovaFornitori"},   {"cmdRicontatta", "TfrmRicontattaFor"}, {"cmdEsporta", "TfrmExpFornitori"},
  };
  for (const auto& [button, dialog] : cases) {
    // Cleared per button so dialogsShown() lists only this click's dialog.
    modal.clear();
    click(QString::fromLatin1(button));
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(dialog)}) << button;
  }
  // A synthetic Enter event stands in for the mouse arriving over a control. That is what writes
  // the control's hint into panInfo.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w->control(QStringLiteral("chkRicontatta")), &enter);
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso."));
  // The toolbar button has its own hint, distinct from the check box's, so the second event must
  // overwrite the first text.
  QApplication::sendEvent(w->toolbarButton(QStringLiteral("cmdRicontatta")), &enter);
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare."));
}

}  // namespace
