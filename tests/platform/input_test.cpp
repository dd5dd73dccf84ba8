#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/input.h"
#include "tests/support/qtprint.h"

namespace {

struct Keys {
  const char* name;
  std::function<void(QLineEdit*)> press;
  const char* expected;  // the text after, starting from "12" with the caret at the end
};

TEST(KeyFilters, OnlyDigitsAndTheEditingKeysGetThrough) {
  QApplication::clipboard()->setText(QStringLiteral("999"));
  const Keys cases[] = {
      {"digit", [](QLineEdit* e) { QTest::keyClick(e, '3'); }, "123"},
      {"letter", [](QLineEdit* e) { QTest::keyClick(e, 'a'); }, "12"},
      {"blank", [](QLineEdit* e) { QTest::keyClick(e, ' '); }, "12"},
      {"comma", [](QLineEdit* e) { QTest::keyClick(e, ','); }, "12"},
      {"minus", [](QLineEdit* e) { QTest::keyClick(e, '-'); }, "12"},
      {"backspace", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backspace); }, "1"},
      {"left then delete", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Left); QTest::keyClick(e, Qt::Key_Delete); }, "1"},
      {"home then digit", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Home); QTest::keyClick(e, '0'); }, "120"},
      {"paste shortcut", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }, "12"},
      {"select all and type", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier); QTest::keyClick(e, '5'); }, "125"},
  };
  for (const Keys& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    auto* edit = new QLineEdit(&window);
    platform::applyDigitKeyFilter(edit);
    window.show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    c.press(edit);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.expected));
  }
}

TEST(KeyFilters, TheDecimalFilterAlsoTakesTheCommaAndTabStillMoves) {
  QWidget window;
  auto* amount = new QLineEdit(&window);
  auto* next = new QLineEdit(&window);
  platform::applyDecimalKeyFilter(amount);
  window.show();
  amount->setFocus();
  QTest::keyClicks(amount, QStringLiteral("12,5x."));
  EXPECT_EQ(amount->text(), QStringLiteral("12,5"));
  QTest::keyClick(amount, Qt::Key_Tab);
  EXPECT_EQ(window.focusWidget(), next);
}

TEST(UpperCaseOnTyping, CapitalsOfTheTrimmedTextWithTheCaretAfterTheTypedCharacter) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  platform::applyUpperCaseOnTyping(edit);
  window.show();
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral(" ab"));
  EXPECT_EQ(edit->text(), QStringLiteral("AB"));
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, 'x');
  EXPECT_EQ(edit->text(), QStringLiteral("AXB"));
  EXPECT_EQ(edit->cursorPosition(), 2);
  QTest::keyClick(edit, ' ');
  EXPECT_EQ(edit->text(), QStringLiteral("AX B"));
  edit->setText(QStringLiteral("set by code stays"));
  EXPECT_EQ(edit->text(), QStringLiteral("set by code stays"));
}

TEST(ProvinceCombo, TypedCodesAreCapitalsAndTheListIsOnlyAnAid) {
  EXPECT_EQ(platform::provinceCodes().size(), 112);
  EXPECT_EQ(platform::provinceCodes().first(), QStringLiteral("AG"));
  EXPECT_EQ(platform::provinceCodes().last(), QStringLiteral("VV"));
  QWidget window;
  QComboBox* combo = platform::provinceCombo(QStringLiteral("txtProv"), &window);
  auto* other = new QLineEdit(&window);
  window.show();
  QApplication::setActiveWindow(&window);  // focus events reach only the active window
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(combo->currentIndex(), -1);
  combo->setCurrentIndex(platform::provinceCodes().indexOf(QStringLiteral("RM")));
  other->setFocus();
  combo->setFocus();
  EXPECT_EQ(combo->currentIndex(), -1);  // entering clears the selection...
  EXPECT_EQ(combo->currentText(), QStringLiteral("RM"));  // ...never the text
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("zzz"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("ZZ"));
  combo->setEditText(QStringLiteral(" x"));
  other->setFocus();
  EXPECT_EQ(combo->currentText(), QStringLiteral("X"));
  EXPECT_EQ(combo->count(), 112);  // nothing typed is added to the list
}

TEST(StatusHint, ControlsWriteTheirHintBackgroundsClearItFieldsLeaveIt) {
  QWidget window;
  auto* status = new QLabel(QStringLiteral("Pronto"), &window);
  auto* button = new QLabel(&window);
  auto* field = new QLineEdit(&window);
  platform::StatusHint hints(status, &window);
  hints.add(button, QStringLiteral("Salva la scheda corrente in archivio."));
  hints.clearOn(&window);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(button, &enter);
  EXPECT_EQ(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(field, &enter);
  EXPECT_EQ(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(status->text().isEmpty());
}

}  // namespace
