// What screen readers and the window system are given: a value label read with its value,
// window captions exactly as the windows set them, and the title of the message boxes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/dialogparts.h"
#include "platform/qtmodal.h"
#include "platform/widgets.h"

namespace {

// The name a screen reader gets for a widget.
QString readName(QWidget* widget) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
  return read ? read->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

TEST(AnnouncedValue, ALabelIsReadWithItsNameAndTheTextItHoldsNow) {
  QWidget window;
  auto* label = new QLabel(&window);
  label->setAccessibleName(QStringLiteral("Posizione in archivio"));
  EXPECT_EQ(readName(label), QStringLiteral("Posizione in archivio"));  // read before: a fixed name

  platform::announceValue(label, QStringLiteral("Posizione in archivio"));
  struct Step {
    const char* text;
    const char* read;
  };
  const Step steps[] = {
      {"3", "Posizione in archivio: 3"},
      {"1250", "Posizione in archivio: 1250"},
      {" 7 ", "Posizione in archivio: 7"},
      {"", "Posizione in archivio"},  // a new card has no position yet
      {"2", "Posizione in archivio: 2"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    label->setText(QString::fromLatin1(step.text));
    EXPECT_EQ(readName(label), QString::fromLatin1(step.read));
  }
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->role(), QAccessible::StaticText);
  EXPECT_EQ(read->text(QAccessible::Value), QStringLiteral("2"));
  // Other labels keep their plain reading.
  QLabel plain(QStringLiteral("Cognome:"));
  EXPECT_EQ(readName(&plain), QStringLiteral("Cognome:"));
}

class Captioned : public platform::FixedDialog {
public:
  explicit Captioned(const QString& caption) : FixedDialog(nullptr, caption, QSize(300, 200), Placement::Screen) {}
};

TEST(Captions, AShownWindowCarriesItsOwnCaptionAndNothingAfterIt) {
  // Qt appends an application display name to every caption it hands to the window system
  // ("... — Velkaro 3.0"); the program sets none, so the display name follows the plain
  // application name instead of standing fixed.
  const QString programName = QCoreApplication::applicationName();
  EXPECT_EQ(programName, QStringLiteral("Velkaro"));
  QCoreApplication::setApplicationName(QStringLiteral("sonda"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("sonda"));
  QCoreApplication::setApplicationName(programName);

  Captioned window(QStringLiteral(" Velkaro 3.0 - Archivio Pazienti"));
  window.show();
  ASSERT_TRUE(window.windowHandle());
  EXPECT_EQ(window.windowTitle(), QStringLiteral(" Velkaro 3.0 - Archivio Pazienti"));
  EXPECT_EQ(window.windowHandle()->title(), QStringLiteral(" Velkaro 3.0 - Archivio Pazienti"));
}

TEST(Captions, AMessageBoxIsTitledWithTheProgramsName) {
  platform::QtModal seam;
  QString title;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no message box shown";
      if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
      return;
    }
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  seam.box(nullptr, platform::BoxKind::Plain, QStringLiteral("Scheda salvata."));
  EXPECT_EQ(title, QStringLiteral("Velkaro 3.0"));
  EXPECT_EQ(text, QStringLiteral("Scheda salvata."));
}

}  // namespace
