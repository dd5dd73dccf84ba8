#pragma once
// A program folder, the scripted seam and the shell's start-up instances, for widget tests
// of the login, the password change and the picture menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/registry.h"
#include "tests/support/scriptedmodal.h"
#include "tests/support/tempfolder.h"

namespace testing_support {

// Key clicks for each character, accented letters included (QTest::keyClicks knows ASCII only).
inline void typeKeys(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(widget, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// The initial store as the installation delivers it: "bromweldipsock" scrambled.
inline QByteArray initialStore() { return QByteArrayLiteral("[Accesso]\r\nValore=79FB6B4F04B54B7C63649B304516\r\n"); }

class RegistryTest : public ::testing::Test {
protected:
  RegistryTest() {
    platform::setTerminateAction([this] { ++terminateRequests; });
  }
  ~RegistryTest() override {
    platform::StartupRegistry::clear();
    platform::setTerminateAction({});
  }

  template <class T>
  T* add() {
    return static_cast<T*>(platform::StartupRegistry::add(std::make_unique<T>()));
  }

public:
  template <class T>
  T* window() {
    return platform::StartupRegistry::get<T>();
  }

  // Types into a line edit as a user would: focus, keys, nothing programmatic.
protected:
  static void type(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    typeKeys(edit, text);
  }

  static QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : platform::StartupRegistry::all())
      if (w->isVisible()) names << w->objectName();
    return names;
  }

  TempProgramFolder folder;
  ScriptedModal modal;
  int terminateRequests = 0;
};

}  // namespace testing_support
