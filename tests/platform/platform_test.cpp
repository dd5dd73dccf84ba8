/*
 * Checks the platform helpers for transient dialogs, error boxes, resident windows, the startup
 * registry, Enter-key focus chains, shell URLs, check-box text, translations and number formats.
 * Each test creates a ScriptedModal first, so the dialogs and boxes opened later are recorded in
 * it rather than shown. The tests drive stack-built widgets with QTest clicks and keys, then
 * compare what the scripted modal recorded. The error-box tests also ask the leak checker after
 * each click, so an exception from a handler is expected to stop at its guard before reaching Qt's
 * event delivery.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "common/datetext.h"
#include "platform/formats.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/qtmodal.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "tests/support/leakcheck.h"
#include "tests/support/scriptedmodal.h"

namespace {

// Minimal transient dialog with one line edit, created as a child so it is destroyed with the
// dialog. The first run types into it and the second reads it, which tells whether each run got a
// fresh instance.
class Note : public platform::TransientModalDialog {
public:
  explicit Note(QWidget* owner) : TransientModalDialog(owner) { edit = new QLineEdit(this); }
  QLineEdit* edit;
};

// The two queued answers are used in order: the first types into the edit and accepts, and the
// second only reads the edit and rejects. Each runTransient call returns the answer for its own
// dialog.
TEST(TransientWindow, EachUseIsAFreshInstanceOwnedByTheCallerAndFreedAfter) {
  testing_support::ScriptedModal modal;
  QWidget caller;
  QPointer<QDialog> first;
  // Starts non-empty, so the isEmpty check below fails if the second handler never runs.
  QString seenSecondTime = QStringLiteral("unset");
  modal.onDialog([&](QDialog& d) {
    first = &d;
    EXPECT_EQ(d.parentWidget(), &caller);
    QTest::keyClicks(static_cast<Note&>(d).edit, QStringLiteral("scritto"));
    return int(QDialog::Accepted);
  });
  modal.onDialog([&](QDialog& d) {
    seenSecondTime = static_cast<Note&>(d).edit->text();
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(platform::runTransient<Note>(&caller), int(QDialog::Accepted));
  // A QPointer clears itself when its object is deleted, so null here means the first dialog is
  // gone before runTransient returns.
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(platform::runTransient<Note>(&caller), int(QDialog::Rejected));
  // An empty edit on the second run proves a new Note was built, not the first one reused.
  EXPECT_TRUE(seenSecondTime.isEmpty());
  // Neither run leaves a dialog behind as a child of the caller.
  EXPECT_EQ(caller.findChildren<QDialog*>().size(), 0);
}

// Button whose click handler, connected through platform::on, always throws.
class Thrower : public QPushButton {
public:
  Thrower() { platform::on(this, &QPushButton::clicked, this, [] { throw std::runtime_error("disco pieno"); }); }
};

// Clicking twice shows the first exception neither ended the program nor broke the connection.
// Each click adds one Error box whose text carries the exception's message.
TEST(ErrorBox, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
  testing_support::ScriptedModal modal;
  Thrower button;
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, platform::BoxKind::Error);
  EXPECT_TRUE(modal.asked()[0].text.contains(QStringLiteral("disco pieno")));
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(modal.asked().size(), 2u);
}

// A window whose handlers fail, wired as the windows wire theirs.
class FailingHandlers : public QWidget {
public:
  // Builds four buttons in a row. Three handlers fail in different ways: a lambda throwing
  // std::runtime_error, a member function, and a lambda throwing an int. The fourth only counts
  // clicks, to show the window still responds after each failure.
  FailingHandlers() {
    auto* row = new QHBoxLayout(this);
    // Iterates over the addresses of the pointer members so each new button can be stored through
    // them; the buttons are children of this window.
    for (auto** button : {&lambdaThrows, &memberThrows, &somethingElseThrows, &other}) {
      *button = new QPushButton(QStringLiteral("Prova"), this);
      row->addWidget(*button);
    }
    platform::on(lambdaThrows, &QPushButton::clicked, this, [] { throw std::runtime_error("archivio non leggibile"); });
    platform::on(memberThrows, &QPushButton::clicked, this, &FailingHandlers::save);
    platform::on(somethingElseThrows, &QPushButton::clicked, this, [] { throw 7; });
    platform::on(other, &QPushButton::clicked, this, [this] { ++otherClicks; });
  }
  QPushButton* lambdaThrows;
  QPushButton* memberThrows;
  QPushButton* somethingElseThrows;
  QPushButton* other;
  // Counts clicks on the fourth button, which never throws.
  int otherClicks = 0;

private:
  // Member slot, so platform::on is also checked with a pointer-to-member handler and not only
  // with lambdas.
  void save() { throw std::runtime_error("disco pieno"); }
};

// The exception stops at the handler's guard: nothing unwinds through Qt's event delivery,
// which would leak the event it was delivering (the sanitizer build checks for leaks after
// each click) and leave Qt's state undefined. The box is shown and the window goes on.
TEST(ErrorBox, AHandlerThatThrowsIsStoppedAtItsGuardAndLeavesNothingBehind) {
  // Fixed first part of every error box. A std::exception's message follows after a blank line;
  // the thrown int, which is not a std::exception, gets this text alone.
  const QString unexpected = QStringLiteral("Si è verificato un errore imprevisto.");
  testing_support::ScriptedModal modal;
  FailingHandlers window;
  window.show();
  // The baseline must be clean, or a leak found later could not be tied to a click.
  ASSERT_FALSE(testing_support::leaksFound()) << "leaks before the test";
  for (const auto& [button, shown] :
       {std::pair{window.lambdaThrows, unexpected + QStringLiteral("\n\narchivio non leggibile")},
        std::pair{window.memberThrows, unexpected + QStringLiteral("\n\ndisco pieno")},
        std::pair{window.somethingElseThrows, unexpected}}) {
    // Clears the record so each case counts only its own box.
    modal.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(modal.asked().size(), 1u);
    EXPECT_EQ(modal.asked()[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(modal.asked()[0].text, shown);
    // The failing button is not left in the pressed state after its click.
    EXPECT_FALSE(button->isDown());
    const int before = window.otherClicks;
    // The counting button must still reach its handler, so the window keeps working after each
    // failure.
    QTest::mouseClick(window.other, Qt::LeftButton);
    EXPECT_EQ(window.otherClicks, before + 1);
    // The first 60 characters of the expected text label which case leaked.
    EXPECT_FALSE(testing_support::leaksFound()) << shown.left(60).toStdString();
  }
}

// Resident window whose close hook throws.
class FailingClose : public platform::ResidentWindow {
protected:
  void FormClose() override { throw std::runtime_error("impostazioni non salvate"); }
};

// A close whose hook throws is refused: close() returns false, the window stays visible, and the
// exception is reported as exactly one box.
TEST(ResidentWindow, ACloseHandlerThatFailsKeepsTheWindowOpen) {
  testing_support::ScriptedModal modal;
  FailingClose window;
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(modal.asked().size(), 1u);
}

// A resident window hidden and shown again keeps the same child edit and its text, so hiding
// neither destroys nor rebuilds its controls.
TEST(ResidentWindow, HiddenAndShownAgainKeepsItsControls) {
  platform::ResidentWindow window(platform::ResidentWindow::Placement::Centred);
  auto* edit = new QLineEdit(&window);
  window.showResident();
  edit->setText(QStringLiteral("resta"));
  window.hide();
  window.showResident();
  EXPECT_EQ(edit->text(), QStringLiteral("resta"));
}

// Instance names drop the leading T of the class name. Registered objects are named after their
// class and found by that name, and clear() destroys them in reverse order of registration, so b
// before a.
TEST(Registry, InstancesAreNamedAfterTheirClassAndFreedLastFirst) {
  EXPECT_EQ(platform::instanceNameOf("TfrmAvvio"), QStringLiteral("frmAvvio"));
  EXPECT_EQ(platform::instanceNameOf("TfrmCrea_PDF_Fat"), QStringLiteral("frmCrea_PDF_Fat"));
  QStringList freed;
  auto* a = platform::StartupRegistry::add(std::make_unique<platform::ResidentWindow>());
  auto* b = platform::StartupRegistry::add(std::make_unique<QWidget>());
  QObject::connect(a, &QObject::destroyed, [&] { freed << QStringLiteral("a"); });
  QObject::connect(b, &QObject::destroyed, [&] { freed << QStringLiteral("b"); });
  // The object name is the class name with its namespace.
  EXPECT_EQ(a->objectName(), QStringLiteral("platform::ResidentWindow"));
  EXPECT_EQ(platform::StartupRegistry::find(QStringLiteral("QWidget")), b);
  platform::StartupRegistry::clear();
  EXPECT_EQ(freed, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

// In both settings Enter on the first field moves focus to the second, and both Key_Enter and
// Key_Return are accepted. On the last field, focus goes back to the first only when the chain is
// cyclic; otherwise it stays put.
TEST(EnterChain, EnterMovesAlongAndStopsAtTheEndUnlessCyclic) {
  for (bool cyclic : {false, true}) {
    QWidget window;
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    // Parented to the window, so the chain is destroyed with it; each loop pass builds a fresh
    // window and chain.
    new platform::EnterChain({a, b}, cyclic, &window);
    window.show();
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Enter);
    EXPECT_EQ(window.focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), cyclic ? static_cast<QWidget*>(a) : b);
  }
}

// Surrounding double quotes are removed before the text is read. A local path, even one with a
// blank, becomes a file URL, and a mailto string keeps its scheme, path and decoded query. A web
// address keeps its host, and a pair of quotes with nothing between gives an invalid URL.
TEST(ShellCommand, QuotesComeOffAndEachKindBecomesItsUrl) {
  using platform::urlForShellCommand;
  EXPECT_EQ(urlForShellCommand(QStringLiteral("\"/opt/Velkaro dir/Guida.pdf\"")),
            QUrl::fromLocalFile(QStringLiteral("/opt/Velkaro dir/Guida.pdf")));
  EXPECT_EQ(urlForShellCommand(QStringLiteral("\"/opt/Velkaro dir/Paziente_3\"")).toLocalFile(),
            QStringLiteral("/opt/Velkaro dir/Paziente_3"));
  const QUrl mail = urlForShellCommand(QStringLiteral("\"mailto:a@b.example?subject=Un oggetto&body=Un testo\""));
  EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(mail.path(), QStringLiteral("a@b.example"));
  EXPECT_TRUE(mail.query(QUrl::FullyDecoded).contains(QStringLiteral("subject=Un oggetto")));
  EXPECT_EQ(urlForShellCommand(QStringLiteral("https://www.velkaro.example/")).host(), QStringLiteral("www.velkaro.example"));
  EXPECT_FALSE(urlForShellCommand(QStringLiteral("\"\"")).isValid());
}

// Only the exact text Sì, with its accent, ticks the box; Si, No and an empty string untick it.
// The values alternate so each step changes the state, and reading back always gives Sì or No.
TEST(ControlText, ACheckBoxIsTickedOnlyBySi) {
  QCheckBox box;
  for (const auto& [text, ticked] : {std::pair{QStringLiteral("Sì"), true}, std::pair{QStringLiteral("No"), false},
                                     std::pair{QStringLiteral("Sì"), true}, std::pair{QString(), false},
                                     std::pair{QStringLiteral("Sì"), true}, std::pair{QStringLiteral("Si"), false}}) {
    platform::setControlText(&box, text);
    EXPECT_EQ(box.isChecked(), ticked) << text.toStdString();
    EXPECT_EQ(platform::controlText(&box), ticked ? QStringLiteral("Sì") : QStringLiteral("No"));
  }
}

// Standard message-box buttons are expected to read in Italian; the ampersand marking the keyboard
// accelerator is removed before comparing.
TEST(Translations, QtsOwnButtonsSpeakItalian) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annulla"));
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
}

// The default locale is first set to US English, so a decimal comma and a day/month/year date
// afterwards can only come from setFormats. 1234.5 with two decimals gives 1234,50, with no group
// separator.
TEST(Formats, TheDecimalCommaHoldsWhateverTheUserLocale) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  platform::setFormats();
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1234,50"));
  EXPECT_EQ(common::dateText(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
}

}  // namespace
