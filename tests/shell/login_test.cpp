/*
 * Drives the login window through the Login fixture. The fixture registers the login, the start
 * menu and the password-change dialog, then shows the login. Each test writes the store
 * unins000.dll in the test folder, or leaves it out, then types into txtPassword and presses OK or
 * Enter. It then checks which windows are visible, which boxes the scripted modal recorded and
 * what the folder holds. Together the tests fix the login's rules: letters A to Z match in any
 * case, surrounding blanks are ignored, a wrong attempt clears the field, and an unreadable store
 * is reported and left untouched.
 */
#include <QLineEdit>
#include <QPushButton>

#include "domain/shell/crypt.h"
#include "shell/tfrmavvio.h"
#include "shell/tfrmcambiapassword.h"
#include "shell/tfrmpassword.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::initialStore;

class Login : public testing_support::RegistryTest {
protected:
  // All three windows must be registered before showStartupWindow looks up "frmPassword" by name.
  // The OK and Cambia password buttons also need the menu and the change dialog to exist so they
  // can show them.
  Login() {
    login = add<TfrmPassword>();
    menu = add<TfrmAvvio>();
    change = add<TfrmCambiaPassword>();
    platform::showStartupWindow(QStringLiteral("frmPassword"));
  }

  // Writes a store with section [Accesso], key Valore and the Crypt::Encrypt value, with CRLF line
  // ends. A test can then set any password, such as one with an accented capital.
  void storePassword(const QString& plain) {
    folder.write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=" + Crypt::Encrypt(plain).toLatin1() + "\r\n");
  }

  void typeAndPressOk(const QString& text) {
    type(login->txtPassword, text);
    QTest::mouseClick(login->cmdOK, Qt::LeftButton);
  }

  TfrmPassword* login;
  TfrmAvvio* menu;
  TfrmCambiaPassword* change;
};

TEST_F(Login, OkIsEnabledOnlyForANonBlankText) {
  EXPECT_FALSE(login->cmdOK->isEnabled());
  // Blanks alone keep OK disabled, so the button follows the trimmed text.
  type(login->txtPassword, QStringLiteral("   "));
  EXPECT_FALSE(login->cmdOK->isEnabled());
  // Return while OK is disabled does nothing and shows no box.
  QTest::keyClick(login->txtPassword, Qt::Key_Return);
  EXPECT_TRUE(modal.asked().empty());
  QTest::keyClicks(login->txtPassword, QStringLiteral("x"));
  EXPECT_TRUE(login->cmdOK->isEnabled());
  // Deleting the only non-blank character disables OK again, so the button state follows every
  // edit.
  QTest::keyClick(login->txtPassword, Qt::Key_Backspace);
  EXPECT_FALSE(login->cmdOK->isEnabled());
}

TEST_F(Login, TheStoredPasswordIsAcceptedInAnyCaseAndWithBlanksAround) {
  for (const QString& typed : {QStringLiteral("bromweldipsock"), QStringLiteral("BROMWELDIPSOCK"),
                               QStringLiteral("  BromWeldIpsock  ")}) {
    SCOPED_TRACE(typed.toStdString());
    // Each pass rewrites the store, clears the edit, shows the login again and hides the menu from
    // the previous success. Without this, the visibility check would not reflect this attempt
    // alone.
    folder.write(QStringLiteral("unins000.dll"), initialStore());
    login->txtPassword->clear();
    platform::showStartupWindow(QStringLiteral("frmPassword"));
    menu->hide();
    typeAndPressOk(typed);
    EXPECT_TRUE(modal.boxTexts().isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  }
}

TEST_F(Login, EnterDoesWhatOkDoes) {
  folder.write(QStringLiteral("unins000.dll"), initialStore());
  type(login->txtPassword, QStringLiteral("bromweldipsock"));
  QTest::keyClick(login->txtPassword, Qt::Key_Enter);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(login->isVisible());
}

TEST_F(Login, AWrongPasswordEmptiesTheEditAndKeepsTheFocusThere) {
  folder.write(QStringLiteral("unins000.dll"), initialStore());
  // Three attempts in a row show that each failure clears the edit and returns focus there, so
  // retyping needs no click. Each attempt adds exactly one box.
  for (int attempt = 0; attempt < 3; ++attempt) {
    typeAndPressOk(QStringLiteral("bromweldipsoc"));
    EXPECT_TRUE(login->txtPassword->text().isEmpty());
    EXPECT_EQ(login->focusWidget(), login->txtPassword);
  }
  EXPECT_EQ(modal.boxTexts(), QStringList(3, TfrmPassword::wrongPasswordMessage()));
  EXPECT_TRUE(login->isVisible());
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(Login, OnlyTheLettersAToZIgnoreCase) {
  // The change test in texts_test shows that a new password is stored in upper case. Typed "cafè"
  // differs from the stored "CAFÈ" in a non-A-to-Z letter and is refused. "cafÈ" differs only in
  // A-to-Z letters and passes.
  storePassword(QStringLiteral("CAFÈ"));
  typeAndPressOk(QStringLiteral("cafè"));
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPassword::wrongPasswordMessage()});
  typeAndPressOk(QStringLiteral("cafÈ"));
  EXPECT_TRUE(menu->isVisible());
}

TEST_F(Login, WithoutAStoreEveryPasswordIsRefusedAndNoFileIsCreated) {
  typeAndPressOk(QStringLiteral("bromweldipsock"));
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPassword::wrongPasswordMessage()});
  // An empty folder afterwards shows that a failed login never creates the store.
  EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(Login, AStoreWithoutTheKeyRefusesEveryPassword) {
  // The section is present, but without the Valore key the store still refuses every password.
  folder.write(QStringLiteral("unins000.dll"), "[Accesso]\r\nAltro=79FB\r\n");
  typeAndPressOk(QStringLiteral("bromweldipsock"));
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPassword::wrongPasswordMessage()});
}

TEST_F(Login, AStoreWithANonHexadecimalPairGivesTheReadErrorAndIsLeftAlone) {
  // A non-hexadecimal digit brings up the read-error box, not the wrong-password box. Unlike a
  // wrong password, the typed text stays in the field, and the file must stay byte for byte the
  // same.
  const QByteArray broken = "[Accesso]\r\nValore=79FB6B4F04B54B7C63649B3045G6\r\n";
  folder.write(QStringLiteral("unins000.dll"), broken);
  typeAndPressOk(QStringLiteral("bromweldipsock"));
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmPassword::readErrorMessage()});
  EXPECT_EQ(login->txtPassword->text(), QStringLiteral("bromweldipsock"));
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), broken);
}

TEST_F(Login, EsciEndsTheProgramWithoutWritingAnything) {
  QTest::mouseClick(login->cmdEsci, Qt::LeftButton);
  // The count is at least 1, not exactly 1, so more than one termination request is tolerated.
  EXPECT_GE(terminateRequests, 1);
  EXPECT_FALSE(login->isVisible());
  EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(Login, CambiaPasswordShowsTheDialogAndKeepsTheTypedText) {
  type(login->txtPassword, QStringLiteral("abc"));
  // Opening the change dialog hides the login without ending the program, and the login keeps its
  // typed text.
  QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmCambiaPassword")});
  EXPECT_EQ(login->txtPassword->text(), QStringLiteral("abc"));
  EXPECT_EQ(terminateRequests, 0);
}

TEST_F(Login, TheHighlightFollowsTheFocus) {
  // setFocus only takes effect in an active window, so events are processed and the login is
  // activated before focus is set again. effPassword is expected to be visible only while
  // txtPassword has focus.
  login->txtPassword->setFocus();
  QApplication::processEvents();
  login->activateWindow();
  QApplication::setActiveWindow(login);
  login->txtPassword->setFocus();
  EXPECT_TRUE(login->effPassword->isVisible());
  login->cmdEsci->setFocus();
  EXPECT_FALSE(login->effPassword->isVisible());
}

}  // namespace
