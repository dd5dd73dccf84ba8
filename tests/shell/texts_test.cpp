// The words of the start-up windows as the user must read them, written out here and
// checked on the real windows: the messages of the login and of the password change, the
// captions and control texts of the login, the password change, the picture menu and the
// boxes it opens.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "dialogs/tfrmguida.h"
#include "domain/shell/crypt.h"
#include "shell/tfrmavvio.h"
#include "shell/tfrmcambiapassword.h"
#include "shell/tfrminfo.h"
#include "shell/tfrmpassword.h"
#include "tests/support/boxes.h"
#include "tests/support/controltexts.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::ControlText;
using testing_support::hasLabel;
using testing_support::shownAndExpected;
using testing_support::initialStore;

// Turns UTF-8 literals such as "è" into a single QChar each. QString::fromLatin1 would turn the
// same literal into two characters.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A store whose last pair of digits is not hexadecimal: it cannot be read back.
const QByteArray kBrokenStore = "[Accesso]\r\nValore=79FB6B4F04B54B7C63649B3045G6\r\n";

class ShellTexts : public testing_support::RegistryTest {
public:
  // The login, the menu and the change dialog, afresh, with the login shown.
  void start() {
    // Clearing the registry lets start() run once per table case, so every case gets fresh windows
    // with no state from the case before.
    platform::StartupRegistry::clear();
    add<TfrmPassword>();
    add<TfrmAvvio>();
    add<TfrmCambiaPassword>();
    platform::showStartupWindow(QStringLiteral("frmPassword"));
    // Clearing after the login is shown means the recorded boxes come only from the case's action.
    modal.clear();
  }

  QWidget* instance(const char* name) { return platform::StartupRegistry::find(QString::fromLatin1(name)); }
  template <class T = QWidget>
  T* control(const char* window, const char* name) {
    return instance(window)->findChild<T*>(QString::fromLatin1(name));
  }
  void fill(const char* window, const char* name, const char* text) {
    auto* e = control<QLineEdit>(window, name);
    // A failed ASSERT inside this helper only returns from the helper, and the test goes on to its
    // later checks.
    ASSERT_TRUE(e) << name;
    type(e, u(text));
  }
  void press(const char* window, const char* name) {
    auto* b = control<QAbstractButton>(window, name);
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void logIn(const char* password) {
    fill("frmPassword", "txtPassword", password);
    press("frmPassword", "cmdOK");
  }
  // Opens the dialog from the login, then fills the old, new and confirmation fields in that order
  // before pressing OK.
  void change(const char* old, const char* fresh, const char* confirmation) {
    press("frmPassword", "btnCambiaPassword");
    fill("frmCambiaPassword", "txtPasswordOld", old);
    fill("frmCambiaPassword", "txtPasswordNew", fresh);
    fill("frmCambiaPassword", "txtConferma", confirmation);
    press("frmCambiaPassword", "cmdOK");
  }
};

TEST_F(ShellTexts, TheLoginAndThePasswordChangeSayWhatHappened) {
  struct Case {
    const char* what;
    QByteArray store;
    std::function<void(ShellTexts&)> act;
    QStringList boxes;
  };
  const Case cases[] = {
      {"a wrong password", initialStore(), [](ShellTexts& t) { t.logIn("sbagliata"); },
       {box("messaggio", "Attenzione: password errata.")}},
      {"a store that cannot be read, at the login", kBrokenStore, [](ShellTexts& t) { t.logIn("bromweldipsock"); },
       {box("messaggio",
            "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
            "reinstallare il software.")}},
      {"a wrong old password", initialStore(), [](ShellTexts& t) { t.change("sbagliata", "nuova", "nuova"); },
       {box("messaggio", "Attenzione: vecchia password errata.")}},
      {"a new password not confirmed", initialStore(),
       [](ShellTexts& t) { t.change("bromweldipsock", "nuova", "nuovo"); },
       {box("messaggio",
            "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i "
            "valori.")}},
      {"a change done", initialStore(), [](ShellTexts& t) { t.change("bromweldipsock", "nuova", "nuova"); },
       {box("messaggio", "Modifica della password completata con successo.")}},
      {"a store that cannot be read, at the change", kBrokenStore,
       [](ShellTexts& t) { t.change("bromweldipsock", "nuova", "nuova"); },
       {box("messaggio",
            "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
            "reinstallare il software.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store is written before start(), so the freshly created windows find this case's store.
    folder.write(QStringLiteral("unins000.dll"), c.store);
    start();
    c.act(*this);
    // The expected list holds exactly one box per case. Any extra or missing box, or a different
    // kind or text, fails the comparison.
    EXPECT_EQ(boxesShown(modal), c.boxes);
  }
}

TEST_F(ShellTexts, TheChangeWritesTheStoreUnderItsNameAndTheLoginReadsItThere) {
  folder.write(QStringLiteral("unins000.dll"), initialStore());
  start();
  change("bromweldipsock", "nuova", "nuova");
  // The folder holds only this file afterwards, so the change creates nothing else.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("unins000.dll")});
  const QByteArray store = folder.read(QStringLiteral("unins000.dll"));
  EXPECT_TRUE(store.contains("[Accesso]")) << store.toStdString();
  // "nuova" was typed, but the value stored is the encryption of "NUOVA". The following lower-case
  // login still succeeds because letter case is ignored.
  EXPECT_TRUE(store.contains("Valore=" + Crypt::Encrypt(QStringLiteral("NUOVA")).toLatin1())) << store.toStdString();
  logIn("nuova");
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

TEST_F(ShellTexts, TheLoginAndTheChangeDialogShowTheirCaptionsAndButtons) {
  start();
  const ControlText login[] = {
      {"cmdOK", "OK"}, {"cmdEsci", "Esci"}, {"btnCambiaPassword", "Cambia password"},
      {"lblRigo05", "Immetti la password e premi OK."},
  };
  // shownAndExpected returns the texts found and the texts expected as two lists. Comparing the
  // two lists prints both when they differ.
  const auto [loginShown, loginExpected] = shownAndExpected(instance("frmPassword"), login);
  EXPECT_EQ(loginShown, loginExpected);
  // The caption names the product with its version and the login step.
  EXPECT_TRUE(instance("frmPassword")->windowTitle().contains(QStringLiteral("Velkaro 3.0")))
      << instance("frmPassword")->windowTitle().toStdString();

  press("frmPassword", "btnCambiaPassword");
  const ControlText dialog[] = {{"", " Cambia password"}, {"cmdEsci", "Chiudi"}, {"cmdOK", "OK"}};
  const auto [dialogShown, dialogExpected] = shownAndExpected(instance("frmCambiaPassword"), dialog);
  EXPECT_EQ(dialogShown, dialogExpected);
  // These captions are looked for as labels anywhere in the dialog, not under a control name.
  for (const char* caption : {"Vecchia password:", "Nuova password:", "Conferma nuova password:"})
    EXPECT_TRUE(hasLabel(instance("frmCambiaPassword"), u(caption))) << caption;
}

TEST_F(ShellTexts, ThePictureMenuNamesItsAreasAndItsBoxesTheirCaptionsAndLinks) {
  start();
  QWidget* menu = instance("frmAvvio");
  platform::showStartupWindow(QStringLiteral("frmAvvio"));
  EXPECT_EQ(menu->windowTitle(), QStringLiteral(" Velkaro 3.0"));
  // The caption strips carry the areas' names in capitals.
  const ControlText strips[] = {
      {"btnPazienti", "PAZIENTI"},         {"btnTariffario", "TARIFFARIO"}, {"btnFornitori", "FORNITORI"},
      {"btnFarmaci", "FARMACI"},           {"btnAnalisi", "ANALISI"},       {"btnAppuntamenti", "APPUNTAMENTI"},
      {"btnReferti", "REFERTI"},           {"btnPrescrizioni", "PRESCRIZIONI"}, {"btnPreventivi", "PREVENTIVI"},
      {"btnFatture", "PROFORMA"},
  };
  // The strip names are read from accessibleName, not from the button text.
  for (const ControlText& s : strips) {
    auto* strip = menu->findChild<QAbstractButton*>(QString::fromLatin1(s.control));
    ASSERT_TRUE(strip) << s.control;
    EXPECT_EQ(strip->accessibleName(), u(s.text)) << s.control;
  }

  // Each box as the menu's picture opens it, read while it is shown.
  struct Box {
    const char* picture;
    const char* dialog;
    std::vector<ControlText> texts;
  };
  const Box boxes[] = {
      {"imgGuida",
       "TfrmGuida",
       {{"", " Guida all'utilizzo del software"},
        {"lblTitolo", "Uno sguardo a Velkaro 3.0."},
        {"lnkWeb", "Visualizza guida in formato PDF"},
        {"btnChiudi", "Chiudi"}}},
      {"imgInfo", "TfrmInfo", {{"", " Informazioni su Velkaro 3.0"}, {"btnChiudi", "Chiudi"}}},
      {"imgCopyright", "TfrmSplash", {{"btnChiudi", "Chiudi"}}},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.picture);
    modal.clear();
    std::pair<QStringList, QStringList> seen;
    QString caption;
    // The handler runs while the dialog is shown, which is the only time its controls can be read.
    // Returning Accepted then closes the dialog.
    modal.onDialog([&](QDialog& d) {
      seen = shownAndExpected(&d, b.texts);
      caption = d.windowTitle();
      return int(QDialog::Accepted);
    });
    // The handler is installed before the press, so the dialog opened by this picture is the one
    // it reads.
    press("frmAvvio", b.picture);
    EXPECT_EQ(modal.dialogsShown(), QStringList{QString::fromLatin1(b.dialog)});
    EXPECT_EQ(seen.first, seen.second);
    // Only the splash dialog's caption is checked, and only as a prefix, since more text follows
    // the product name.
    if (std::string(b.dialog) == "TfrmSplash") {
      // The product name and version, then the copyright notice.
      EXPECT_TRUE(caption.startsWith(QStringLiteral("Velkaro 3.0"))) << caption.toStdString();
    }
  }
}

TEST_F(ShellTexts, TheGeneralHelpHoldsItsQuotedParagraphsAndLines) {
  start();
  platform::showStartupWindow(QStringLiteral("frmAvvio"));
  QString text;
  modal.onDialog([&](QDialog& d) {
    text = testing_support::shownText(&d, "txtGuida");
    return int(QDialog::Accepted);
  });
  press("frmAvvio", "imgGuida");
  // The memo shows each "\r\n\r\n" between paragraphs as an empty line.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragraphs.size(), 72);
  // The indexes 69 and 70 are 0-based, while the table below is 1-based, hence paragraph - 1.
  EXPECT_EQ(paragraphs[69],
            u("L'accesso al software è protetto da una password aggiornabile dall'utente che può essere cambiata tutte "
              "le volte che si desidera. Per il primo accesso al programma, bisogna utilizzare la parola chiave "
              "\"bromweldipsock\" (scritta senza le virgolette)."));
  EXPECT_EQ(paragraphs[70],
            u("Velkaro 3.0 può essere utilizzato anche su chiavetta USB. A tal fine, basta copiare la cartella del "
              "programma su pen-drive e fare doppio clic sull'icona dell'applicazione per eseguirla. La copia della "
              "cartella su dispositivo esterno è anche il metodo più veloce per effettuare il backup di tutti gli "
              "archivi."));
  const std::pair<int, const char*> lines[] = {
      {46, "E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno."},
      {65,
       "il software attribuisce al documento un numero che tiene conto di quanti preventivi o fatture proforma sono "
       "già presenti in archivio, partendo da 1 se l'archivio è vuoto."},
      {67,
       "Tutti gli importi sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e arrotondamento "
       "del totale ai due centesimi."},
  };
  for (const auto& [paragraph, line] : lines)
    EXPECT_TRUE(paragraphs[paragraph - 1].contains(u(line))) << "paragraph " << paragraph;
}

TEST_F(ShellTexts, TheHelpWindowOpensOnItsDesignedTopicLine) {
  start();
  // Built directly with the menu as parent rather than through imgGuida, the help window shows its
  // own topic line. Opening it from the picture shows the help title, as checked above.
  TfrmGuida help(instance("frmAvvio"));
  EXPECT_EQ(testing_support::shownText(&help, "lblTitolo"), QStringLiteral("Argomento della guida."));
}

}  // namespace
