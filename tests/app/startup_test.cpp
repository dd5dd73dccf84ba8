/*
 * Drives the program's start-up through app::startUp and app::createStartupWindows on a StartUp
 * fixture derived from testing_support::RegistryTest, whose folder, modal, visibleWindows,
 * window<T> and terminateRequests the tests read. The tests check the registry that start-up
 * fills: how many windows it enters and in which order, which are built at once and which only
 * when find asks for them, each instance's class and object name, and that building them touches
 * no file of the program folder. Through logIn they then follow the login to the menu, each menu
 * area to its window and back, the editors' numbering and logo dialogs, the three ways the program
 * ends, and the accessible names of the shell windows' controls.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fcntl.h>
#include <iterator>
#include <sys/inotify.h>
#include <unistd.h>

#include "app/startup.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/tfrmavvio.h"
#include "shell/tfrmpassword.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::initialStore;

class StartUp : public testing_support::RegistryTest {
public:
  // Object names of the widgets all() hands back, in registry order; the first test reads the
  // registry's own names() instead, which lists entries whether or not their instance exists yet.
  static QStringList names() {
    QStringList list;
    for (QWidget* w : platform::StartupRegistry::all()) list << w->objectName();
    return list;
  }

  // Writes the initial store as unins000.dll before start-up, types the fixed text into the
  // login's txtPassword and presses Return; the menu that window<TfrmAvvio>() finds afterwards is
  // returned, and the menu tests depend on this text opening it.
  TfrmAvvio* logIn() {
    folder.write(QStringLiteral("unins000.dll"), initialStore());
    app::startUp();
    auto* login = window<TfrmPassword>();
    type(login->txtPassword, QStringLiteral("bromweldipsock"));
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
    return window<TfrmAvvio>();
  }
};

// The dialogs made afresh for each use are entered in their place but not built at start:
// their start-up instances are made only when something asks for them.
TEST_F(StartUp, TransientStartUpInstancesAreMadeOnlyWhenAskedFor) {
  app::startUp();
  const QStringList entered = platform::StartupRegistry::names();
  // The count is of places entered, 83, and it holds while the transient dialogs checked next are
  // still unbuilt.
  ASSERT_EQ(entered.size(), 83);
  EXPECT_EQ(entered.first(), QStringLiteral("frmPassword"));
  for (const char* resident : {"frmPassword", "frmAvvio", "frmPazienti", "frmReferti", "frmAnalisi"})
    EXPECT_TRUE(platform::StartupRegistry::isMade(QString::fromLatin1(resident))) << resident;
  for (const char* transient : {"frmCarta", "frmTrovaPazienti", "frmExpReferti", "frmStampaPresc"})
    EXPECT_FALSE(platform::StartupRegistry::isMade(QString::fromLatin1(transient))) << transient;
  // find builds a transient instance on demand: it must be of the class named for it, carry the
  // instance name, stay hidden and leave the name list unchanged, so it fills its entered place
  // rather than being appended.
  QWidget* made = platform::StartupRegistry::find(QStringLiteral("frmTrovaPazienti"));
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->metaObject()->className(), "TfrmTrovaPazienti");
  EXPECT_EQ(made->objectName(), QStringLiteral("frmTrovaPazienti"));
  EXPECT_FALSE(made->isVisible());
  EXPECT_EQ(platform::StartupRegistry::names(), entered);  // still in its place in the order
}

TEST_F(StartUp, CreatesEveryWindowInOrderWithOnlyTheLoginVisible) {
  app::startUp();
  const QStringList list = names();
  ASSERT_EQ(list.size(), app::kWindowClasses);
  EXPECT_EQ(list.first(), QStringLiteral("frmPassword"));
  EXPECT_EQ(list[1], QStringLiteral("frmAvvio"));
  EXPECT_EQ(list[41], QStringLiteral("frmPazienti"));
  EXPECT_EQ(list.last(), QStringLiteral("frmStampaPresc"));
  // A set of the names as large as the list proves no two windows share an object name.
  EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), app::kWindowClasses);
  int resident = 0;
  for (QWidget* w : platform::StartupRegistry::all()) {
    // Residents and dialogs split the list between them: each widget that is not a ResidentWindow
    // must be a QDialog, and exactly 18 are residents.
    if (qobject_cast<platform::ResidentWindow*>(w)) {
      ++resident;
    } else {
      EXPECT_TRUE(qobject_cast<QDialog*>(w)) << w->objectName().toStdString();
    }
  }
  EXPECT_EQ(resident, 18);
  // After start-up only the login shows, and the default locale's decimal point is a comma.
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPassword")});
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

// The 83 window classes in the order the start-up creates them, the login window first.
const char* const kCreationOrder[] = {
    "TfrmPassword",         "TfrmAvvio",            "TfrmCambiaPassword",   "TfrmCarta",
    "TfrmCodFisc",          "TfrmGuida",            "TfrmIban",             "TfrmInfo",
    "TfrmLogo",             "TfrmPartitaIva",       "TfrmSplash",           "TfrmServizi",
    "TfrmAllegaCartella",   "TfrmGiacenza",         "TfrmSottoscorta",      "TfrmExpServizi",
    "TfrmStampaServizi",    "TfrmTrovaServizi",     "TfrmFornitori",        "TfrmTrovaFornitori",
    "TfrmExpFornitori",     "TfrmRicontattaFor",    "TfrmScadenzario",      "TfrmExpImminenti",
    "TfrmExpGiornaliere",   "TfrmExpMensili",       "TfrmExpScadenzario",   "TfrmConfermati",
    "TfrmNonConfermati",    "TfrmTrovaScadenzario", "TfrmDaConfermare",     "TfrmFarmaci",
    "TfrmTrovaFarmaci",     "TfrmDaOrdinare",       "TfrmExpFarmaci",       "TfrmStampaFarmaco",
    "TfrmAnalisi",          "TfrmTrovaAnalisi",     "TfrmMutuabili",        "TfrmExpAnalisi",
    "TfrmStampaAnalisi",    "TfrmPazienti",         "TfrmPrivacy",          "TfrmTrovaPazienti",
    "TfrmExpPazienti",      "TfrmExpPrestazioni",   "TfrmStampaTerapia",    "TfrmAnteprimaDentale",
    "TfrmStampaDentale",    "TfrmMenuPreventivi",   "TfrmPreventivi",       "TfrmNumerazione",
    "TfrmDatiVeicolo",      "TfrmExpPreventivi",    "TfrmTrovaPreventivi",  "TfrmSospesi",
    "TfrmStampaPrev",       "TfrmAnteprimaPrev",    "TfrmCrea_PDF_Prev",    "TfrmMenuFatture",
    "TfrmFatture",          "TfrmStatistiche",      "TfrmSospese",          "TfrmExpFatture",
    "TfrmRiepAnnuale",      "TfrmRiepMensile",      "TfrmRiepTrimestrale",  "TfrmTrovaFatture",
    "TfrmImportaPreventivi", "TfrmStampaFat",       "TfrmAnteprimaFat",     "TfrmCrea_PDF_Fat",
    "TfrmMenuReferti",      "TfrmReferti",          "TfrmTrovaReferti",     "TfrmRefertiEmergenze",
    "TfrmExpReferti",       "TfrmMenuPrescrizioni", "TfrmPrescrizioni",     "TfrmExpPrescrizioni",
    "TfrmTrovaPrescrizioni", "TfrmAnteprimaPresc",  "TfrmStampaPresc",
};

TEST_F(StartUp, CreatesTheEightyThreeClassesInTheirOrderEachNamedAfterItsClass) {
  app::createStartupWindows();
  const std::vector<QWidget*>& windows = platform::StartupRegistry::all();
  // The table is checked first, so a row lost from kCreationOrder fails here instead of shifting
  // every later comparison.
  ASSERT_EQ(std::size(kCreationOrder), 83u);
  ASSERT_EQ(windows.size(), std::size(kCreationOrder));
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const QString expected = QString::fromLatin1(kCreationOrder[i]);
    EXPECT_EQ(QString::fromLatin1(windows[i]->metaObject()->className()), expected) << "instance " << i + 1;
    // The instance name is the class name without its first letter: TfrmPassword gives
    // frmPassword.
    EXPECT_EQ(windows[i]->objectName(), expected.mid(1)) << "instance " << i + 1;
  }
}

TEST_F(StartUp, CreatingTheWindowsTouchesNoFile) {
  folder.write(QStringLiteral("unins000.dll"), initialStore());
  folder.write(QStringLiteral("Velkaro.ini"), "[Ditta Emittente]\r\nNome=Studio\r\n");
  folder.write(QStringLiteral("Pazienti.pro"), QByteArray(16, 'x'));
  const QStringList before = folder.entries();
  // inotify watches only the folder itself, not its subfolders; the nonblocking descriptor makes
  // read return -1 at once when no access, open, change, creation, deletion or move-in event was
  // queued during the build, which is what the test expects.
  const int fd = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_GE(inotify_add_watch(fd, folder.path().toLocal8Bit().constData(),
                              IN_ACCESS | IN_OPEN | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_TO),
            0);
  app::createStartupWindows();
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  close(fd);
  EXPECT_EQ(got, -1) << "a file of the program folder was touched at start-up";
  EXPECT_EQ(folder.entries(), before);
}

TEST_F(StartUp, TheInitialPasswordReachesTheMenu) {
  TfrmAvvio* menu = logIn();
  // After logging in only the menu shows, maximized, and no message box was asked.
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_EQ(menu->windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
}

TEST_F(StartUp, EachMenuPictureAndCaptionShowsItsWindowAndClosingItBringsTheMenuBack) {
  TfrmAvvio* menu = logIn();
  // Each menu area is reached by two controls, its picture and its caption strip; each click must
  // show only area.target, maximized, and leaving it must bring back the menu alone.
  for (const TfrmAvvio::Area& area : TfrmAvvio::areas()) {
    for (const char* control : {area.picture, area.strip}) {
      SCOPED_TRACE(control);
      auto* button = menu->findChild<QAbstractButton*>(QString::fromLatin1(control));
      ASSERT_TRUE(button);
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(area.target)});
      QWidget* shown = platform::StartupRegistry::find(QString::fromLatin1(area.target));
      EXPECT_TRUE(shown->windowState() & Qt::WindowMaximized);
      // Leave by the window's own exit control, as a user without a title bar would.
      auto* exit = shown->findChild<QAbstractButton*>(QStringLiteral("cmdEsci"));
      // Windows without a cmdEsci button are left by their imgEsci control.
      if (!exit) exit = shown->findChild<QAbstractButton*>(QStringLiteral("imgEsci"));
      ASSERT_TRUE(exit);
      QTest::mouseClick(exit, Qt::LeftButton);
      EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
    }
  }
  // None of the round trips may ask the program to end or raise a message box.
  EXPECT_EQ(terminateRequests, 0);
  EXPECT_TRUE(modal.asked().empty());
}

TEST_F(StartUp, TheEditorsReachTheNumberingAndLogoDialogs) {
  logIn();
  struct Editor {
    const char* instance;
    bool logo;
  };
  for (const Editor& e : {Editor{"frmReferti", false}, Editor{"frmPrescrizioni", true}, Editor{"frmPreventivi", true},
                          Editor{"frmFatture", true}}) {
    SCOPED_TRACE(e.instance);
    // Empties the dialogs shown for the previous editor, so each check sees only this editor's.
    modal.clear();
    QWidget* editor = platform::StartupRegistry::find(QString::fromLatin1(e.instance));
    QString tag;
    // The scripted handler reads TfrmNumerazione's lblMemory text and rejects the dialog; that
    // text must be the instance name less its first three letters, lower-cased, e.g. frmFatture
    // gives fatture.
    modal.onDialog([&](QDialog& d) {
      tag = d.findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdNumerazione")), Qt::LeftButton);
    EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmNumerazione")});
    EXPECT_EQ(tag, QString::fromLatin1(e.instance).mid(3).toLower());
    auto* logo = editor->findChild<QPushButton*>(QStringLiteral("btnLogo"));
    // frmReferti has no btnLogo; the other three editors must have one, and it opens TfrmLogo as
    // the last dialog shown.
    ASSERT_EQ(logo != nullptr, e.logo);
    if (logo) {
      QTest::mouseClick(logo, Qt::LeftButton);
      EXPECT_EQ(modal.dialogsShown().last(), QStringLiteral("TfrmLogo"));
    }
  }
}

TEST_F(StartUp, TheProgramEndsByItsThreeWaysWritingNothing) {
  struct Way {
    const char* name;
    std::function<void(StartUp&)> act;
  };
  // The three ways: Esci on the login right after start-up, the menu's exit picture, and closing
  // the menu window itself.
  const Way ways[] = {
      {"Esci in the login",
       [](StartUp& t) {
         app::startUp();
         QTest::mouseClick(t.window<TfrmPassword>()->cmdEsci, Qt::LeftButton);
       }},
      {"the exit picture", [](StartUp& t) { QTest::mouseClick(t.logIn()->imgEsci, Qt::LeftButton); }},
      {"closing the menu", [](StartUp& t) { t.logIn()->close(); }},
  };
  folder.write(QStringLiteral("unins000.dll"), initialStore());
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Each way starts from an empty registry and a zero terminate count, with its before-images
    // taken just before it runs; it must request termination at least once and leave the folder's
    // entries and the store's bytes unchanged.
    platform::StartupRegistry::clear();
    terminateRequests = 0;
    const QStringList before = folder.entries();
    const QByteArray store = folder.read(QStringLiteral("unins000.dll"));
    way.act(*this);
    EXPECT_GE(terminateRequests, 1);
    EXPECT_EQ(folder.entries(), before);
    EXPECT_EQ(folder.read(QStringLiteral("unins000.dll")), store);
  }
}

TEST_F(StartUp, EveryControlOfTheShellWindowsHasAnAccessibleName) {
  logIn();
  for (const char* name : {"frmPassword", "frmCambiaPassword", "frmAvvio"}) {
    QWidget* w = platform::StartupRegistry::find(QString::fromLatin1(name));
    for (QWidget* control : w->findChildren<QWidget*>()) {
      // Only buttons, line edits and LinkLabels are checked; other widgets, such as plain labels
      // and containers, are skipped.
      const bool reached = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                           qobject_cast<platform::LinkLabel*>(control);
      if (!reached) continue;
      EXPECT_FALSE(control->accessibleName().isEmpty()) << name << "." << control->objectName().toStdString();
    }
  }
}

}  // namespace
