#pragma once
// The three register windows as the start-up creates them, beside the picture menu, in a
// temporary program folder with the scripted modal seam.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "registers/registerbindings.h"
#include "registers/registerwindows.h"
#include "shell/tfrmavvio.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace testing_support {

class RegisterTest : public RegistryTest {
protected:
  RegisterTest() {
    menu = add<TfrmAvvio>();
    servizi = add<TfrmServizi>();
    fornitori = add<TfrmFornitori>();
    farmaci = add<TfrmFarmaci>();
  }

  // Shows a register as the picture menu does and makes it the window the helpers below use.
  void open(families::RecordBrowserForm* window) {
    w = window;
    platform::showStartupWindow(window->objectName());
    activate(window);
  }
  // Focus events reach only the active window.
  static void activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  QLineEdit* edit(const QString& name) const {
    auto* e = qobject_cast<QLineEdit*>(w->control(name));
    EXPECT_TRUE(e) << name.toStdString();
    return e;
  }
  QCheckBox* check(const QString& name) const { return qobject_cast<QCheckBox*>(w->control(name)); }
  QLabel* label(const QString& name) const { return w->findChild<QLabel*>(name); }
  QString text(const QString& name) const { return platform::controlText(w->control(name)); }
  void set(const QString& name, const QString& value) { platform::setControlText(w->control(name), value); }

  void click(const QString& button) {
    auto* b = w->findChild<QAbstractButton*>(button);
    ASSERT_TRUE(b) << button.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Puts the focus in an edit and takes it out again, as the user leaving the field does.
  void leave(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    w->lblPosizione->setFocus(Qt::OtherFocusReason);
  }
  QString position() const { return w->lblPosizione->text(); }
  // Presses Enter in a field and returns the widget that has the focus afterwards.
  QWidget* focusAfterEnter(const char* from) {
    QWidget* field = w->control(QString::fromLatin1(from));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    return w->focusWidget();
  }

  QString archive(const QString& file) const { return folder.path(file); }

  // The shared storeRecords, found by name from the register tests.
  static void storeRecords(const QString& path, const common::RecordLayout& layout,
                           const std::vector<NamedFields>& records) {
    testing_support::storeRecords(path, layout, records);
  }

  // The stored record at a 0-based index, decoded.
  common::RecordValues storedRecord(const QString& file, const common::RecordLayout& layout, int index) const {
    const QByteArray bytes = folder.read(file);
    return common::decodeRecord(layout, bytes.mid(qsizetype(index) * layout.size(), layout.size()));
  }
  QString storedField(const QString& file, const common::RecordLayout& layout, int index, const QString& field) const {
    return storedRecord(file, layout, index)[layout.indexOf(field)];
  }

  TfrmAvvio* menu;
  TfrmServizi* servizi;
  TfrmFornitori* fornitori;
  TfrmFarmaci* farmaci;
  families::RecordBrowserForm* w = nullptr;
};

}  // namespace testing_support
