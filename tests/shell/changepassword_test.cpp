/*
 * Tests the password change dialog reached from the login window. The fixture writes the initial
 * store into unins000.dll, shows the login window and clicks its change button, so every test
 * starts inside the dialog. Helpers fill the three edits, press OK, read the stored password back
 * by decrypting the value after "Valore=", and replay a login to see whether the menu opens. The
 * tests check when OK is enabled and each refusal: which message appears, which edits are cleared
 * and which gets focus. They also check that the store file is left byte-for-byte unchanged
 * whenever the change does not succeed.
 */
#include <QLineEdit>
#include <QPushButton>
#include <csignal>
#include <sys/resource.h>

#include "domain/shell/crypt.h"
#include "shell/tfrmavvio.h"
#include "shell/tfrmcambiapassword.h"
#include "shell/tfrmpassword.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::initialStore;

class ChangePassword : public testing_support::RegistryTest {
protected:
  // The store must exist before the login window is shown, and the click on btnCambiaPassword
  // opens the dialog that every test works in.
  ChangePassword() {
    login = add<TfrmPassword>();
    menu = add<TfrmAvvio>();
    dialog = add<TfrmCambiaPassword>();
    folder.write(QStringLiteral("unins000.dll"), initialStore());
    platform::showStartupWindow(QStringLiteral("frmPassword"));
    QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  }

  void fill(const QString& old, const QString& fresh, const QString& confirmation) {
    type(dialog->txtPasswordOld, old);
    type(dialog->txtPasswordNew, fresh);
    type(dialog->txtConferma, confirmation);
  }

  void pressOk() { QTest::mouseClick(dialog->cmdOK, Qt::LeftButton); }

  // Takes the text after the first "Valore=" (7 characters), up to the next carriage return, and
  // trims it before decrypting. For example, "Valore=7A\r\n" yields "7A", which the crypt table
  // maps to "A".
  QString storedPassword() const {
    const QByteArray text = folder.read(QStringLiteral("unins000.dll"));
    const int at = text.indexOf("Valore=");
    return Crypt::Decrypt(QString::fromLatin1(text.mid(at + 7)).section(QLatin1Char('\r'), 0, 0).trimmed());
  }

  // Hides the menu first, so that its visibility afterwards reflects only this login attempt. The
  // edit is cleared so the typed text is not appended to an earlier one.
  bool loginAccepts(const QString& password) {
    platform::showStartupWindow(QStringLiteral("frmPassword"));
    menu->hide();
    login->txtPassword->clear();
    type(login->txtPassword, password);
    QTest::mouseClick(login->cmdOK, Qt::LeftButton);
    return menu->isVisible();
  }

  TfrmPassword* login;
  TfrmAvvio* menu;
  TfrmCambiaPassword* dialog;
};

// OK is enabled only when all three edits hold non-blank text. Whitespace alone counts as blank,
// and deleting the single "a" disables OK again.
TEST_F(ChangePassword, OkNeedsThreeNonBlankTexts) {
  EXPECT_FALSE(dialog->cmdOK->isEnabled());
  fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("  "));
  EXPECT_FALSE(dialog->cmdOK->isEnabled());
  QTest::keyClicks(dialog->txtConferma, QStringLiteral("c"));
  EXPECT_TRUE(dialog->cmdOK->isEnabled());
  dialog->txtPasswordOld->setFocus();
  QTest::keyClick(dialog->txtPasswordOld, Qt::Key_Backspace);
  EXPECT_FALSE(dialog->cmdOK->isEnabled());
}

// The new password and its confirmation also disagree, yet only the wrong old password is
// reported. Only that edit is cleared and focused; the other two keep their text.
TEST_F(ChangePassword, AWrongOldPasswordIsTheOnlyComplaint) {
  fill(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("diversa"));
  pressOk();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmCambiaPassword::wrongOldMessage()});
  EXPECT_TRUE(dialog->txtPasswordOld->text().isEmpty());
  EXPECT_EQ(dialog->focusWidget(), dialog->txtPasswordOld);
  EXPECT_EQ(dialog->txtPasswordNew->text(), QStringLiteral("nuova"));
  EXPECT_EQ(dialog->txtConferma->text(), QStringLiteral("diversa"));
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), initialStore());
}

// One pair differs by a letter and the other only by case, so the confirmation must match exactly
// even though the store holds capitals.
TEST_F(ChangePassword, ANewPasswordMustBeConfirmedToTheLetter) {
  for (const auto& [fresh, confirmation] : {std::pair{QStringLiteral("nuova"), QStringLiteral("nuovo")},
                                            std::pair{QStringLiteral("nuova"), QStringLiteral("Nuova")}}) {
    SCOPED_TRACE(confirmation.toStdString());
    // Clears the recorded boxes and all three edits, so each pass sees only its own message.
    modal.clear();
    dialog->txtPasswordOld->clear();
    dialog->txtPasswordNew->clear();
    dialog->txtConferma->clear();
    fill(QStringLiteral("bromweldipsock"), fresh, confirmation);
    pressOk();
    EXPECT_EQ(modal.boxTexts(), QStringList{TfrmCambiaPassword::notConfirmedMessage()});
    EXPECT_TRUE(dialog->txtPasswordNew->text().isEmpty());
    EXPECT_TRUE(dialog->txtConferma->text().isEmpty());
    EXPECT_EQ(dialog->txtPasswordOld->text(), QStringLiteral("bromweldipsock"));
    EXPECT_EQ(dialog->focusWidget(), dialog->txtPasswordNew);
  }
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), initialStore());
}

TEST_F(ChangePassword, ASuccessfulChangeStoresTheTrimmedCapitalsAndReturnsToTheLogin) {
  // A section placed before the password section must survive the rewrite untouched.
  folder.write(QStringLiteral("unins000.dll"), "; nota\r\n[Altro]\r\nChiave=1\r\n" + initialStore());
  // The old password matches despite mixed case and surrounding spaces. The new password matches
  // its confirmation once both are trimmed, and it is stored upper-cased.
  fill(QStringLiteral(" BromWeldipsock "), QStringLiteral("  nuova Parola  "), QStringLiteral("nuova Parola"));
  pressOk();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmCambiaPassword::successMessage()});
  EXPECT_EQ(storedPassword(), QStringLiteral("NUOVA PAROLA"));
  EXPECT_TRUE(folder.read(QStringLiteral("unins000.dll")).startsWith("; nota\r\n[Altro]\r\nChiave=1\r\n"));
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPassword")});
  EXPECT_TRUE(login->txtPassword->text().isEmpty());

  EXPECT_FALSE(loginAccepts(QStringLiteral("bromweldipsock")));
  // After the change, the new password is accepted at login in any case, and the old one is
  // refused.
  EXPECT_TRUE(loginAccepts(QStringLiteral("Nuova parola")));
}

TEST_F(ChangePassword, TheSamePasswordMayBeStoredAgain) {
  fill(QStringLiteral("bromweldipsock"), QStringLiteral("bromweldipsock"), QStringLiteral("bromweldipsock"));
  pressOk();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmCambiaPassword::successMessage()});
  EXPECT_EQ(storedPassword(), QStringLiteral("BROMWELDIPSOCK"));
}

TEST_F(ChangePassword, APasswordTheStoreCannotKeepIsRefused) {
  // Ł lies above Latin-1, so the crypt would keep only its low byte. The dialog refuses it with a
  // Warning, and both the store and the dialog are left as they were.
  fill(QStringLiteral("bromweldipsock"), QStringLiteral("zaŁ"), QStringLiteral("zaŁ"));
  pressOk();
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, platform::BoxKind::Warning);
  EXPECT_EQ(modal.asked()[0].text, TfrmCambiaPassword::unsupportedCharacterMessage());
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), initialStore());
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ChangePassword, AFailedWriteKeepsTheOldStoreWhole) {
  fill(QStringLiteral("bromweldipsock"), QStringLiteral("una parola molto lunga"), QStringLiteral("una parola molto lunga"));
  // Files may not grow past a few bytes while OK runs: the write fails half way.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tiny = saved;
  // A limit of 16 bytes lets the write start but not finish.
  tiny.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &tiny);
  pressOk();
  // The limit is restored straight after OK, so the fixture's later file reads and writes are not
  // cut short.
  setrlimit(RLIMIT_FSIZE, &saved);
  // The failure was for lack of space: the message says so after its own words.
  EXPECT_EQ(modal.boxTexts(),
            QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                       "password. Si consiglia di reinstallare il software.\n\r\n\rIl disco è pieno: "
                                       "liberare spazio sul disco e ripetere l'operazione.")});
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), initialStore());
  // Only the store remains in the folder, so the failed write leaves no partial or temporary file
  // behind.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("unins000.dll")});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->txtPasswordNew->text(), QStringLiteral("una parola molto lunga"));
}

// A missing store is treated as a wrong old password, and the change does not create the file.
TEST_F(ChangePassword, AMissingStoreIsNeverCreated) {
  QFile::remove(folder.path(QStringLiteral("unins000.dll")));
  fill(QStringLiteral("qualsiasi"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  pressOk();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmCambiaPassword::wrongOldMessage()});
  EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(ChangePassword, EnterCyclesRoundTheEditsAndNeverStores) {
  fill(QStringLiteral("bromweldipsock"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  dialog->txtPasswordOld->setFocus();
  // Return moves focus to the next edit and wraps from the confirmation back to the old password.
  // It never triggers OK, although OK is enabled here.
  for (QLineEdit* expected : {dialog->txtPasswordNew, dialog->txtConferma, dialog->txtPasswordOld}) {
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), expected);
  }
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), initialStore());
}

// Closing the dialog returns to the login window, empties its password edit and puts focus there.
TEST_F(ChangePassword, ChiudiWritesNothingAndEmptiesTheLoginEdit) {
  fill(QStringLiteral("bromweldipsock"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  QTest::mouseClick(dialog->cmdEsci, Qt::LeftButton);
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPassword")});
  EXPECT_TRUE(login->txtPassword->text().isEmpty());
  EXPECT_EQ(login->focusWidget(), login->txtPassword);
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), initialStore());
}

// Reopening the dialog clears all three edits, so OK starts disabled again.
TEST_F(ChangePassword, ShowingTheDialogAgainStartsEmpty) {
  fill(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
  QTest::mouseClick(dialog->cmdEsci, Qt::LeftButton);
  QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  EXPECT_TRUE(dialog->txtPasswordOld->text().isEmpty());
  EXPECT_TRUE(dialog->txtPasswordNew->text().isEmpty());
  EXPECT_TRUE(dialog->txtConferma->text().isEmpty());
  EXPECT_FALSE(dialog->cmdOK->isEnabled());
}

}  // namespace
