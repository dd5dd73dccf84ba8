/*
 * Tests the line-edit and combo-box helpers from platform: key filters for digits and decimals,
 * capitals while typing, the province combo, status-bar hints and number fields that replace a
 * shown zero. Each test builds a fresh QWidget window, applies one helper to a child editor, shows
 * and focuses it, then drives it with QTest key clicks or sent events and checks the resulting
 * text, caret or focus. Tests that rely on focus-in or focus-out behaviour first make the window
 * active, because Qt only delivers those focus events to the active window.
 */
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
  // Ctrl+V is refused even though the clipboard holds only digits ("12" stays). Ctrl+A selects
  // nothing, so the '5' is appended, giving "125" rather than "5".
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
    // A new window and editor for each case, so no text or focus carries over from the case
    // before.
    QWidget window;
    auto* edit = new QLineEdit(&window);
    platform::applyDigitKeyFilter(edit);
    window.show();
    edit->setFocus();
    // The two starting digits also pass through the filter.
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
  // 'x' and '.' are dropped and the comma is kept, giving "12,5".
  QTest::keyClicks(amount, QStringLiteral("12,5x."));
  EXPECT_EQ(amount->text(), QStringLiteral("12,5"));
  // The filter must let Tab through, so focus moves on to the next field.
  QTest::keyClick(amount, Qt::Key_Tab);
  EXPECT_EQ(window.focusWidget(), next);
}

TEST(UpperCaseOnTyping, CapitalsOfTheTrimmedTextWithTheCaretAfterTheTypedCharacter) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  platform::applyUpperCaseOnTyping(edit);
  window.show();
  edit->setFocus();
  // The leading blank is trimmed and the letters become capitals.
  QTest::keyClicks(edit, QStringLiteral(" ab"));
  EXPECT_EQ(edit->text(), QStringLiteral("AB"));
  QTest::keyClick(edit, Qt::Key_Left);
  // Typed inside the text, 'x' becomes a capital and the caret stays just after it, at 2.
  QTest::keyClick(edit, 'x');
  EXPECT_EQ(edit->text(), QStringLiteral("AXB"));
  EXPECT_EQ(edit->cursorPosition(), 2);
  // A blank typed inside the text is kept, because only the ends are trimmed.
  QTest::keyClick(edit, ' ');
  EXPECT_EQ(edit->text(), QStringLiteral("AX B"));
  // Text set by code is neither capitalised nor trimmed; only typing is.
  edit->setText(QStringLiteral("set by code stays"));
  EXPECT_EQ(edit->text(), QStringLiteral("set by code stays"));
}

TEST(ProvinceCombo, TypedCodesAreCapitalsAndTheListIsOnlyAnAid) {
  // 112 codes in order, from "AG" to "VV".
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
  // Typed over the selected "RM", "zzz" is cut to two characters and capitalised, giving "ZZ".
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("zzz"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("ZZ"));
  // Set without typing, " x" is trimmed and capitalised only when focus leaves the combo.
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
  // A hint is written by Enter on an added control, kept by Enter on any other widget, and cleared
  // by Enter on a widget passed to clearOn.
  platform::StatusHint hints(status, &window);
  hints.add(button, QStringLiteral("Salva la scheda corrente in archivio."));
  hints.clearOn(&window);
  QEvent enter(QEvent::Enter);
  // Events are sent straight to the widgets, so no real mouse movement is needed.
  QApplication::sendEvent(button, &enter);
  EXPECT_EQ(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(field, &enter);
  EXPECT_EQ(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(status->text().isEmpty());
}

}  // namespace

namespace {

// Clicking into a number field that shows its zero and typing a value gives the value, not
// the zero with the value after it (which the leaving rule would turn back into zero).
TEST(NumberFields, TypingIntoTheZeroReplacesIt) {
  // Each case starts from the shown text, types at its end and commits. ",5" becomes "0,50", so
  // the commit writes amounts with two decimals. "3" and "7" give "37", while "0" and "7" give
  // "7".
  const struct {
    bool amount;
    const char* shown;
    const char* typed;
    const char* after;  // the text when left
  } cases[] = {
      {true, "0,00", "12,50", "12,50"},
      {true, "0,00", ",5", "0,50"},
      {true, "5,00", "1", "5,001"},  // a real value is typed into as usual
      {true, "", "0,005", "0,005"},  // typed through the text of zero: every key kept
      {true, "0,00", "0,005", "0,005"},
      {false, "0", "7", "7"},
      {false, "3", "7", "37"},
  };
  for (const auto& c : cases) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    if (c.amount)
      platform::applyAmountInput(edit);
    else
      platform::applyWholeNumberInput(edit);
    edit->setText(QString::fromLatin1(c.shown));
    window.show();
    // Activating the window and processing events lets the focus-in handling run before the keys
    // arrive.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QApplication::processEvents();
    edit->setCursorPosition(int(edit->text().size()));  // where a click at its end puts it
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    platform::commitEdit(edit);  // as leaving it does
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.after)) << c.shown << " + " << c.typed;
  }
}

}  // namespace
