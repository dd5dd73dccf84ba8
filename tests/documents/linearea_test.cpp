// The article lines driven offscreen with QTest, in a window of their own that stands where
// an editor stands (registered as "frmFatture" or "frmPreventivi", with the editor's status
// text, customer and note): the key rule of the number fields key by key, pastes, the
// leaving rules, the pages and their arrows, the Enter chain and the Tab order, the hints,
// the names a screen reader reads, "Calcola" with its failure, and the stale figures emptied.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "documents/linearea.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "tests/support/boxes.h"
#include "tests/support/controltexts.h"
#include "tests/support/shellfixture.h"

namespace {

using documents::LineArea;
using testing_support::boxesShown;

// Exercises the article-line area through a window built like an editor. StandIn stacks a customer
// field, the LineArea, a note field and a status label in one column, and links the area's tab
// order between the customer and the note. LineAreaTest hands that window to the startup registry,
// names it after the document kind's editor instance, shows it and makes it active. Its helpers
// first fill every amount and total with a figure and then list which ones are still shown, so
// each check compares that list with allFiguresBut to see exactly what a change emptied.
// Table-driven tests run keys, pastes and steps case by case under SCOPED_TRACE, and QuoteLineArea
// repeats the fixture for the quote kind.
QString u(const char* text) { return QString::fromUtf8(text); }
// Pads a line number to two digits with a leading zero, matching the control names: 7 gives "07"
// and 30 stays "30".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// What the editor gives the line area: a window with its status text, its customer and its
// note.
class StandIn : public QWidget {
public:
  // The hint object writes into panInfo and is handed to the LineArea, which the hint test shows
  // filling or emptying panInfo as the mouse moves; the customer and note fields exist so that Tab
  // and Enter have somewhere to go on either side of the lines.
  explicit StandIn(const documents::DocumentKind& kind) {
    panInfo = new QLabel(u("Pronto per archiviare una nuova scheda..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    hints = new platform::StatusHint(panInfo, this);
    hints->clearOn(this);
    // Kept only as a named child: tests look it up by object name and focus it to stand outside
    // the lines.
    auto* txtCliente = new QLineEdit(this);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    area = new LineArea(kind, hints, this);
    txtNote = new QLineEdit(this);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(txtCliente);
    column->addWidget(area, 1);
    column->addWidget(txtNote);
    column->addWidget(panInfo);
    // Splices the area's own tab chain between the two fields, reading only its first and last
    // widgets, so tabOrder() must not be empty.
    QWidget::setTabOrder(txtCliente, area->tabOrder().first());
    QWidget::setTabOrder(area->tabOrder().last(), txtNote);
  }
  // The status text the hint test reads after each mouse move.
  QLabel* panInfo;
  platform::StatusHint* hints;
  LineArea* area;
  // Where Tab from the area's last control and Enter from the VAT rate land.
  QLineEdit* txtNote;
};

// Fixture shared by every test below; its window lives in the startup registry and all lookups go
// through it by object name.
class LineAreaTest : public testing_support::RegistryTest {
protected:
  // The registry receives the unique_ptr and hands back a plain pointer, which is cast back to
  // StandIn to reach its members. The size gives the pages room so the hint test can find
  // background points, and making the window active lets setFocus and QApplication::focusWidget()
  // act on it offscreen.
  explicit LineAreaTest(const documents::DocumentKind& kind = documents::invoiceKind()) {
    w = static_cast<StandIn*>(platform::StartupRegistry::add(std::make_unique<StandIn>(kind)));
    w->setObjectName(QString::fromLatin1(kind.editorInstance));
    w->resize(1280, 720);
    w->show();
    QApplication::setActiveWindow(w);
    area = w->area;
  }

  // Searches the whole window by object name. A missing name records a non-fatal failure naming
  // it, and null is returned.
  QLineEdit* edit(const QString& name) const {
    auto* e = w->findChild<QLineEdit*>(name);
    EXPECT_TRUE(e) << name.toStdString();
    return e;
  }
  QLineEdit* edit(const char* name) const { return edit(QString::fromLatin1(name)); }
  QLabel* label(const char* name) const { return w->findChild<QLabel*>(QString::fromLatin1(name)); }
  QWidget* control(const char* name) const { return w->findChild<QWidget*>(QString::fromLatin1(name)); }
  QCheckBox* mark(int line) const { return area->mark(line); }
  QString focused() const {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
  }
  // A highlight counts as shown when its control is visible. The name must exist, since the result
  // of control is dereferenced.
  bool highlighted(const char* name) const { return control(name)->isVisible(); }

  // Every amount and total shows a figure.
  void fillFigures() {
    for (int line = 1; line <= 30; ++line) area->amount(line)->setText(QStringLiteral("5,00"));
    for (QLabel* total : area->totals()) total->setText(QStringLiteral("9,00"));
  }
  // The figures that are still shown: "txtImporto07", "txtTotIva" ...
  QStringList figuresShown() const {
    QStringList shown;
    // Amounts come in line order and totals in the order totals() gives, the same order
    // allFiguresBut builds, so the two lists compare directly with EXPECT_EQ.
    for (int line = 1; line <= 30; ++line)
      if (!area->amount(line)->text().isEmpty()) shown << area->amount(line)->objectName();
    for (QLabel* total : area->totals())
      if (!total->text().isEmpty()) shown << total->objectName();
    return shown;
  }
  // Lists the figures expected to survive a change: every amount except the one named, plus the
  // totals unless totals is true. An empty QString matches no name and keeps all thirty amounts;
  // for example ("txtImporto07", true) gives 29 names and no totals.
  QStringList allFiguresBut(const QString& amount, bool totals) const {
    QStringList all;
    for (int line = 1; line <= 30; ++line)
      if (QStringLiteral("txtImporto") + two(line) != amount) all << QStringLiteral("txtImporto") + two(line);
    if (!totals)
      for (QLabel* total : area->totals()) all << total->objectName();
    return all;
  }

  // Moves the mouse over a point of a control as the window system would.
  void moveOver(QWidget* target, QPoint local = QPoint(-1, -1)) {
    // A negative x means no point was given, so the centre is used. The point is mapped into
    // window coordinates because the move is sent to the window handle, which lets the hover reach
    // whatever lies there, as a real move would.
    if (local.x() < 0) local = target->rect().center();
    QTest::mouseMove(w->windowHandle(), target->mapTo(w, local));
  }

  // ASSERT_TRUE inside a void helper ends only this helper, not the calling test.
  void click(const char* name) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // Owned by the startup registry, which received the unique_ptr; area is taken from it once, in
  // the constructor.
  StandIn* w;
  LineArea* area;
};

// ---- the key rule --------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int caret;             // where the caret stands before the key, in "12"; -1 at the end
  const char* after;     // the field's text afterwards
  bool empties;          // whether the line's amount and the totals are emptied
  const char* moveTo;    // where the focus goes: nullptr stays; "+" Enter's target, "tab+", "tab-"
};

// Every key but Tab and Backtab empties the figures, even keys that change no text, such as
// Escape, F2 or Shift alone; only digits and the comma add text. A case whose name ends in "then a
// digit" is followed by a 3, so the caret or selection shows in the text: Left from the end gives
// "132", and Shift+Left selects the "2", which the 3 then replaces, giving "13".
const KeyCase kKeys[] = {
    {"digit", Qt::Key_3, Qt::NoModifier, -1, "123", true, nullptr},
    {"keypad digit", Qt::Key_3, Qt::KeypadModifier, -1, "123", true, nullptr},
    {"comma", Qt::Key_Comma, Qt::NoModifier, -1, "12,", true, nullptr},
    {"point", Qt::Key_Period, Qt::NoModifier, -1, "12", true, nullptr},
    {"minus", Qt::Key_Minus, Qt::NoModifier, -1, "12", true, nullptr},
    {"plus", Qt::Key_Plus, Qt::NoModifier, -1, "12", true, nullptr},
    {"space", Qt::Key_Space, Qt::NoModifier, -1, "12", true, nullptr},
    {"letter", Qt::Key_E, Qt::NoModifier, -1, "12", true, nullptr},
    {"capital", Qt::Key_E, Qt::ShiftModifier, -1, "12", true, nullptr},
    {"Home", Qt::Key_Home, Qt::NoModifier, -1, "12", true, nullptr},
    {"End", Qt::Key_End, Qt::NoModifier, 0, "12", true, nullptr},
    {"Up", Qt::Key_Up, Qt::NoModifier, -1, "12", true, nullptr},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, -1, "12", true, nullptr},
    {"Insert", Qt::Key_Insert, Qt::NoModifier, -1, "12", true, nullptr},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, -1, "12", true, nullptr},
    {"F2", Qt::Key_F2, Qt::NoModifier, -1, "12", true, nullptr},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, -1, "1", true, nullptr},
    {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, -1, "", true, nullptr},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, 0, "2", true, nullptr},
    {"Left then a digit", Qt::Key_Left, Qt::NoModifier, -1, "132", true, nullptr},
    {"Right then a digit", Qt::Key_Right, Qt::NoModifier, 0, "132", true, nullptr},
    {"Shift+Left then a digit", Qt::Key_Left, Qt::ShiftModifier, -1, "13", true, nullptr},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, -1, "12", true, nullptr},
    {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, -1, "12", true, nullptr},
    {"Ctrl+A then a digit", Qt::Key_A, Qt::ControlModifier, -1, "123", true, nullptr},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, -1, "12", true, nullptr},
    {"Ctrl+digit", Qt::Key_3, Qt::ControlModifier, -1, "12", true, nullptr},
    {"Alt+digit", Qt::Key_3, Qt::AltModifier, -1, "12", true, nullptr},
    {"Shift alone", Qt::Key_Shift, Qt::NoModifier, -1, "12", true, nullptr},
    {"Ctrl alone", Qt::Key_Control, Qt::NoModifier, -1, "12", true, nullptr},
    {"Alt alone", Qt::Key_Alt, Qt::NoModifier, -1, "12", true, nullptr},
    {"Enter", Qt::Key_Return, Qt::NoModifier, -1, nullptr, true, "+"},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, -1, nullptr, true, "+"},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, -1, nullptr, true, "+"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, -1, nullptr, false, "tab+"},
    {"Backtab", Qt::Key_Backtab, Qt::NoModifier, -1, nullptr, false, "tab-"},
};

struct FieldCase {
  const char* field;
  const char* amount;  // the amount it empties; nullptr for the VAT rate
  const char* enter;   // Enter's target
  const char* next;    // Tab's target
  const char* previous;
  const char* left;    // "12" once left
};

const FieldCase kFields[] = {
    {"txtQuant07", "txtImporto07", "txtCodice07", "txtCodice07", "chkEs06", "12"},
    {"txtPrezzo07", "txtImporto07", "txtPercSconto07", "txtPercSconto07", "txtDesc07", "12,00"},
    {"txtPercSconto07", "txtImporto07", "chkEs07", "chkEs07", "txtPrezzo07", "12"},
    {"txtPercIva", nullptr, "txtNote", "cmdCalcola", "chkEs10", "12"},
};

TEST_F(LineAreaTest, TheKeyRuleKeyByKeyInAFieldOfEachKind) {
  // The clipboard holds "99", so Ctrl+V and Shift+Insert leaving "12" shows they were refused, and
  // the last check shows that no key overwrites the clipboard.
  QApplication::clipboard()->setText(QStringLiteral("99"));
  area->showPage(2);
  for (const FieldCase& f : kFields) {
    for (const KeyCase& k : kKeys) {
      SCOPED_TRACE(std::string(f.field) + ": " + k.name);
      QLineEdit* field = edit(f.field);
      fillFigures();
      field->setFocus();
      // setControlText is the program's own write, which the menu test shows empties nothing, so
      // the figures filled just before survive until the key is pressed.
      platform::setControlText(field, QStringLiteral("12"));
      // A caret of -1 means the end, position 2 of "12". End and Right start from 0 so they have
      // somewhere to move, and Delete from 0 removes the "1".
      field->setCursorPosition(k.caret < 0 ? 2 : k.caret);
      QTest::keyClick(field, k.key, k.modifiers);
      // A key that moves the caret or selects shows where it went by the digit typed next.
      if (std::string(k.name).find("then a digit") != std::string::npos) QTest::keyClick(field, Qt::Key_3);
      // Turns the table's moveTo into a control name: nullptr keeps the focus in the field, "+" is
      // Enter's target, "tab+" is Tab's, and anything else is Backtab's.
      const QString moved = k.moveTo == nullptr                ? QString::fromLatin1(f.field)
                            : std::string(k.moveTo) == "+"     ? QString::fromLatin1(f.enter)
                            : std::string(k.moveTo) == "tab+" ? QString::fromLatin1(f.next)
                                                               : QString::fromLatin1(f.previous);
      EXPECT_EQ(focused(), moved);
      // A null after stands for the field's left text, because Enter, Tab and Backtab leave the
      // field and normalise it.
      EXPECT_EQ(field->text().toStdString(), k.after ? k.after : f.left);
      // For an emptying key, every amount but the field's own line stays and no totals do; with no
      // amount, as for the rate, all amounts stay and only the totals go. Tab and Backtab keep
      // everything.
      const QStringList expected =
          k.empties ? allFiguresBut(f.amount ? QString::fromLatin1(f.amount) : QString(), true) : allFiguresBut(QString(), false);
      EXPECT_EQ(figuresShown(), expected);
      EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("99"));
    }
  }
}

// Each field is typed full to its limit (six characters for a quantity or discount, ten for a
// price or rate), the figures are refilled, and one more 5 is pressed. The key adds nothing, yet
// the totals still go.
TEST_F(LineAreaTest, AKeyPastTheLengthIsRefusedAfterTheFiguresWereEmptied) {
  struct Case {
    const char* field;
    const char* full;
  };
  for (const Case& c : {Case{"txtQuant01", "123456"}, Case{"txtPercSconto01", "99,999"}, Case{"txtPrezzo01", "1234567,89"},
                        Case{"txtPercIva", "1234567890"}}) {
    SCOPED_TRACE(c.field);
    QLineEdit* field = edit(c.field);
    // Emptied first, so the whole string is typed from nothing and must fit on its own.
    field->setText(QString());
    type(field, u(c.full));
    EXPECT_EQ(field->text(), u(c.full));
    fillFigures();
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(field->text(), u(c.full));
    EXPECT_FALSE(figuresShown().contains(QStringLiteral("txtTotImponibile")));
  }
  // The comma as often as one likes.
  QLineEdit* quantity = edit("txtQuant02");
  // Commas are not limited in number while typing; the leaving test shows how a text like ",," is
  // normalised afterwards.
  type(quantity, QStringLiteral(",,5,"));
  EXPECT_EQ(quantity->text(), QStringLiteral(",,5,"));
}

TEST_F(LineAreaTest, CodesAndDescriptionsTakeAnyCharacterAndEmptyNothing) {
  fillFigures();
  QLineEdit* code = edit("txtCodice03");
  type(code, QStringLiteral("AB-12.x/7"));
  EXPECT_EQ(code->text(), QStringLiteral("AB-12.x/7"));
  type(edit("txtDesc03"), QStringLiteral("Visita, 1 ora"));
  EXPECT_EQ(edit("txtDesc03")->text(), QStringLiteral("Visita, 1 ora"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), false));
  // Their length is held to the record's.
  type(code, QStringLiteral("0123456789ABCDEFGHIJKL"));
  // Of the 22 characters typed, only the first 20 remain.
  EXPECT_EQ(code->text().size(), 20);
}

// A paste is taken only when every character is a digit or a comma and the result fits the field.
// "12" plus "12345678" makes ten characters and is taken, while plus "123456789" it makes eleven
// and is refused; on a quantity "3456" reaches six and "34567" seven. A sign, letter, point, tab
// or space refuses the whole paste, never part of it.
TEST_F(LineAreaTest, APasteIsRefusedWholeUnlessItIsDigitsAndCommasThatFit) {
  struct Case {
    const char* field;
    const char* pasted;
    const char* after;  // the field held "12", caret at its end
  };
  const Case cases[] = {
      {"txtPrezzo04", "1,5", "121,5"},   {"txtPrezzo04", "abc", "12"},      {"txtPrezzo04", "1E5", "12"},
      {"txtPrezzo04", "-5", "12"},       {"txtPrezzo04", "1.5", "12"},      {"txtPrezzo04", "\t5", "12"},
      {"txtPrezzo04", " 5", "12"},       {"txtPrezzo04", "12345678", "1212345678"},
      {"txtPrezzo04", "123456789", "12"},  // eleven characters
      {"txtQuant04", "3456", "123456"},  {"txtQuant04", "34567", "12"},    {"txtPercIva", ",5", "12,5"},
      {"txtPercIva", "5%", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.pasted);
    QLineEdit* field = edit(c.field);
    field->setFocus();
    field->setText(QStringLiteral("12"));
    fillFigures();
    QApplication::clipboard()->setText(u(c.pasted));
    field->paste();
    EXPECT_EQ(field->text().toStdString(), c.after);
    // Every accepted case changes "12" and every refused one leaves it, so comparing with "12"
    // tells them apart.
    const bool accepted = field->text() != QStringLiteral("12");
    // An accepted paste empties the figures as a key does; a refused one changes nothing.
    const QString amount = c.field == std::string("txtPercIva") ? QString() : QStringLiteral("txtImporto04");
    EXPECT_EQ(figuresShown(), accepted ? allFiguresBut(amount, true) : allFiguresBut(QString(), false));
  }
}

TEST_F(LineAreaTest, EveryChangeFromTheFieldsMenuEmptiesTheFigures) {
  area->showPage(2);
  QLineEdit* price = edit("txtPrezzo09");
  type(price, QStringLiteral("125"));
  const auto emptied = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(figuresShown(), allFiguresBut(QStringLiteral("txtImporto09"), true));
  };
  fillFigures();
  // Selects the leading "1" of "125"; later, the selection from 2 of length 1 is the "5" of "125".
  price->setSelection(0, 1);
  price->cut();
  EXPECT_EQ(price->text(), QStringLiteral("25"));
  emptied("cut");
  fillFigures();
  price->undo();
  EXPECT_EQ(price->text(), QStringLiteral("125"));
  emptied("undo");
  fillFigures();
  price->setSelection(2, 1);
  price->del();
  EXPECT_EQ(price->text(), QStringLiteral("12"));
  emptied("delete");
  // A text the program sets empties nothing.
  fillFigures();
  platform::setControlText(price, QStringLiteral("7"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), false));
}

// Only txtPrezzo02 and txtPercSconto10 cut a too-long text when a key is released. Their
// neighbours txtPrezzo03 and txtPercSconto11 go through the same steps and keep the long text.
TEST_F(LineAreaTest, TheSecondPriceAndTheTenthDiscountCutALongTextWhenAKeyIsReleased) {
  // Keys go to the field that has the focus, the release of Enter or Tab to the one it went to.
  const auto key = [this](Qt::Key k) { QTest::keyClick(w->windowHandle(), k); };
  area->showPage(1);
  for (const char* name : {"txtPrezzo02", "txtPrezzo03"}) {
    edit(name)->setFocus();
    // Ten digits, the price's full length, so the ",00" added on leaving makes thirteen
    // characters.
    edit(name)->setText(QStringLiteral("9999999999"));
    // Left, the ten-digit price is completed beyond its ten characters.
    key(Qt::Key_Tab);
    EXPECT_EQ(edit(name)->text(), QStringLiteral("9999999999,00")) << name;
  }
  // Enter from the description comes back into the price: its release cuts the zeros.
  edit("txtDesc02")->setFocus();
  key(Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("txtPrezzo02"));
  // What remains is the first ten characters of "9999999999,00".
  EXPECT_EQ(edit("txtPrezzo02")->text(), QStringLiteral("9999999999"));
  edit("txtDesc03")->setFocus();
  key(Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("txtPrezzo03"));
  EXPECT_EQ(edit("txtPrezzo03")->text(), QStringLiteral("9999999999,00"));
  // Leaving adds them again.
  edit("txtPrezzo02")->setFocus();
  key(Qt::Key_Tab);
  EXPECT_EQ(edit("txtPrezzo02")->text(), QStringLiteral("9999999999,00"));

  // The tenth discount cuts, the eleventh does not.
  for (const auto& [name, page] : {std::pair{"txtPercSconto10", 2}, std::pair{"txtPercSconto11", 3}}) {
    // The page is shown first so that the field is visible and can take the focus.
    area->showPage(page);
    // The text is set before the focus arrives, and only Shift is pressed, so the release has a
    // seven-character text to cut and adds none of its own.
    edit(name)->setText(QStringLiteral("1000000"));
    edit(name)->setFocus();
    key(Qt::Key_Shift);
  }
  // Seven characters, "1000000", become six, "100000".
  EXPECT_EQ(edit("txtPercSconto10")->text(), QStringLiteral("100000"));
  EXPECT_EQ(edit("txtPercSconto11")->text(), QStringLiteral("1000000"));
}

// ---- leaving -------------------------------------------------------------------------------

TEST_F(LineAreaTest, LeavingANumberFieldHidesItsHighlightAndNormalisesIt) {
  struct Case {
    const char* field;
    const char* highlight;
    const char* typed;
    const char* left;
  };
  // ",5" becomes "0,5" and "007" becomes "7". A discount rounds at four decimals, so ",00035"
  // becomes "0,0004". A price always gets two decimals: "12" becomes "12,00", and "1,2,3", which
  // is no number, falls to "0,00". The rate drops its trailing comma, so "22," becomes "22".
  const Case cases[] = {
      {"txtQuant01", "effQuant01", ",5", "0,5"},        {"txtQuant01", "effQuant01", "007", "7"},
      {"txtQuant01", "effQuant01", ",,", ""},           {"txtPercSconto01", "effPercSconto01", ",00035", "0,0004"},
      {"txtPrezzo01", "effPrezzo01", "12", "12,00"},    {"txtPrezzo01", "effPrezzo01", ",", "0,00"},
      {"txtPrezzo01", "effPrezzo01", "1,2,3", "0,00"},  {"txtPrezzo01", "effPrezzo01", "2,00005", "2,0001"},
      {"txtPercIva", "effPercIva", "22,", "22"},         {"txtPercIva", "effPercIva", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    QLineEdit* field = edit(c.field);
    field->setText(QString());
    type(field, u(c.typed));
    EXPECT_TRUE(highlighted(c.highlight));
    fillFigures();
    edit("txtCodice05")->setFocus();
    EXPECT_EQ(field->text().toStdString(), c.left);
    EXPECT_FALSE(highlighted(c.highlight));
    // Leaving changes nothing else.
    EXPECT_EQ(figuresShown(), allFiguresBut(QString(), false));
  }
  // Blanks alone stay (a paste can bring them); in a price they become empty.
  edit("txtQuant02")->setText(QStringLiteral("   "));
  edit("txtPrezzo02")->setText(QStringLiteral("   "));
  // The focus passes through both fields so that each is entered and then left before the checks.
  edit("txtQuant02")->setFocus();
  edit("txtPrezzo02")->setFocus();
  edit("txtCodice02")->setFocus();
  EXPECT_EQ(edit("txtQuant02")->text(), QStringLiteral("   "));
  EXPECT_EQ(edit("txtPrezzo02")->text(), QString());
}

// Normalising happens only on a real leave within the window. Losing activation to another window,
// or losing the focus to a popup, keeps "12,5", and the field still has the focus when the window
// comes back.
TEST_F(LineAreaTest, AnotherWindowOrAPopUpTakingTheFocusIsNoLeaving) {
  QLineEdit* price = edit("txtPrezzo01");
  type(price, QStringLiteral("12,5"));
  // A message box, the picker or a preview: another window becomes active.
  QWidget box;
  box.show();
  QApplication::setActiveWindow(&box);
  EXPECT_EQ(price->text(), QStringLiteral("12,5"));
  QApplication::setActiveWindow(w);
  EXPECT_EQ(focused(), QStringLiteral("txtPrezzo01"));
  EXPECT_EQ(price->text(), QStringLiteral("12,5"));
  // The field's own menu.
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(price, &popup);
  EXPECT_EQ(price->text(), QStringLiteral("12,5"));
  QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(price, &back);
  // The save commits the field while it keeps the focus and its highlight.
  platform::commitEdit(price);
  EXPECT_EQ(price->text(), QStringLiteral("12,50"));
  EXPECT_TRUE(highlighted("effPrezzo01"));
  // Afterwards an ordinary leave still normalises: "3" becomes "3,00".
  price->setText(QStringLiteral("3"));
  edit("txtDesc01")->setFocus();
  EXPECT_EQ(price->text(), QStringLiteral("3,00"));
}

// ---- pages, Enter and Tab --------------------------------------------------------------------

TEST_F(LineAreaTest, AnArrowShowsItsPageAndTheFirstQuantityAfterTheFieldLeftWasNormalised) {
  QLineEdit* price = edit("txtPrezzo03");
  type(price, QStringLiteral("12"));
  click("imgAvanti_A");
  EXPECT_EQ(area->currentPage(), 2);
  EXPECT_EQ(price->text(), QStringLiteral("12,00"));
  EXPECT_EQ(focused(), QStringLiteral("txtQuant06"));
  EXPECT_TRUE(highlighted("effQuant06"));
  // isVisibleTo page 1 checks that the highlight itself was hidden, not merely hidden along with
  // its page.
  EXPECT_FALSE(control("effPrezzo03")->isVisibleTo(area->page(1)));
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(area->page(p)->isVisible(), p == 2) << p;

  struct Step {
    const char* arrow;
    int page;
    const char* focus;
  };
  const Step walk[] = {
      {"imgAvanti_B", 3, "txtQuant11"},   {"imgAvanti_C", 4, "txtQuant16"},   {"imgAvanti_D", 5, "txtQuant21"},
      {"imgAvanti_E", 6, "txtQuant26"},   {"imgAvanti_F", 6, "txtQuant26"},   {"imgIndietro_F", 5, "txtQuant21"},
      {"imgIndietro_E", 4, "txtQuant16"}, {"imgIndietro_D", 3, "txtQuant11"}, {"imgIndietro_C", 2, "txtQuant06"},
      {"imgIndietro_B", 1, "txtQuant01"}, {"imgIndietro_A", 1, "txtQuant01"},
  };
  for (const Step& s : walk) {
    SCOPED_TRACE(s.arrow);
    QWidget* arrow = control(s.arrow);
    ASSERT_TRUE(arrow);
    // Arrows never take the focus, so a click cannot steal it from the field it moves away from.
    EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(area->currentPage(), s.page);
    EXPECT_EQ(focused(), QString::fromLatin1(s.focus));
  }
  // The inert arrows are no buttons, show no hand and are paler pictures.
  for (const char* inert : {"imgIndietro_A", "imgAvanti_F"}) {
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(control(inert))) << inert;
    EXPECT_NE(control(inert)->cursor().shape(), Qt::PointingHandCursor) << inert;
  }
  EXPECT_EQ(control("imgAvanti_A")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LineAreaTest, EnterWalksAlongOneLineAndTogglesItsMark) {
  area->showPage(3);
  QLineEdit* quantity = edit("txtQuant12");
  type(quantity, QStringLiteral("007"));
  fillFigures();
  QTest::keyClick(quantity, Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("txtCodice12"));
  EXPECT_EQ(quantity->text(), QStringLiteral("7"));
  EXPECT_TRUE(highlighted("effCodice12"));
  EXPECT_FALSE(highlighted("effQuant12"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QStringLiteral("txtImporto12"), true));
  const char* const chain[] = {"txtDesc12", "txtPrezzo12", "txtPercSconto12", "chkEs12"};
  for (const char* next : chain) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), QString::fromLatin1(next));
  }
  // On the mark Enter and Space toggle it and the focus stays; the totals are stale, the
  // line's amount is not.
  fillFigures();
  QTest::keyClick(mark(12), Qt::Key_Return);
  EXPECT_TRUE(mark(12)->isChecked());
  EXPECT_EQ(focused(), QStringLiteral("chkEs12"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), true));
  // Keypad Enter carries KeypadModifier, as in kKeys, and toggles the mark just as Return and
  // Space do.
  QTest::keyClick(mark(12), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(mark(12)->isChecked());
  QTest::keyClick(mark(12), Qt::Key_Space);
  EXPECT_TRUE(mark(12)->isChecked());
  EXPECT_EQ(focused(), QStringLiteral("chkEs12"));
  // Line 5's discount goes to line 5's mark, never to line 6; line 30's mark is the end.
  area->showPage(1);
  edit("txtPercSconto05")->setFocus();
  QTest::keyClick(edit("txtPercSconto05"), Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("chkEs05"));
  area->showPage(6);
  mark(30)->setFocus();
  // On the last line's mark Enter has nowhere further to go, so it only toggles.
  QTest::keyClick(mark(30), Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("chkEs30"));
  EXPECT_TRUE(mark(30)->isChecked());
  // A mark clicked with the mouse, and one set by the program (a document loaded).
  fillFigures();
  QTest::mouseClick(mark(29), Qt::LeftButton);
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), true));
  fillFigures();
  // "Sì" is the text the program writes for a set mark; unlike the mouse click above, it leaves
  // the totals in place.
  platform::setControlText(mark(28), u("Sì"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), false));
}

TEST_F(LineAreaTest, TabGoesLineAfterLineOnThePageShownThenToTheRateAndCalcola) {
  // Records each focused name and then presses Tab in whatever holds the focus. n presses give n+1
  // names, which is why callers pass size()-1.
  const auto walk = [&](const char* from, int steps) {
    QStringList names;
    edit(from)->setFocus();
    for (int i = 0; i < steps; ++i) {
      names << focused();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    names << focused();
    return names;
  };
  // Names a line's five edits, plus its mark when the mark follows them directly in the tab order.
  const auto line = [](int n, bool withMark) {
    QStringList names;
    for (const char* stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"})
      names << QString::fromLatin1(stem) + two(n);
    if (withMark) names << QStringLiteral("chkEs") + two(n);
    return names;
  };
  QStringList page1 = line(1, true) + line(2, true) + line(3, true) + line(4, false) + line(5, false);
  page1 << QStringLiteral("chkEs04") << QStringLiteral("chkEs05") << QStringLiteral("txtPercIva")
        << QStringLiteral("cmdCalcola") << QStringLiteral("txtNote");
  EXPECT_EQ(walk("txtQuant01", int(page1.size()) - 1), page1);
  area->showPage(2);
  QStringList page2 = line(6, true) + line(7, true) + line(8, true) + line(9, true) + line(10, true);
  page2 << QStringLiteral("txtPercIva");
  EXPECT_EQ(walk("txtQuant06", int(page2.size()) - 1), page2);
}

TEST_F(LineAreaTest, TheClearEmptiesTheLinesAndShowsPageOneKeepingTheRate) {
  area->showPage(4);
  fillFigures();
  edit("txtQuant17")->setText(QStringLiteral("3"));
  edit("txtDesc30")->setText(QStringLiteral("Visita"));
  mark(18)->setChecked(true);
  edit("txtPercIva")->setText(QStringLiteral("22"));
  area->clear();
  EXPECT_EQ(area->currentPage(), 1);
  EXPECT_EQ(figuresShown(), QStringList());
  EXPECT_EQ(edit("txtQuant17")->text(), QString());
  EXPECT_EQ(edit("txtDesc30")->text(), QString());
  EXPECT_FALSE(mark(18)->isChecked());
  EXPECT_EQ(edit("txtPercIva")->text(), QStringLiteral("22"));
}

// ---- hints and names -----------------------------------------------------------------------

TEST_F(LineAreaTest, HintsFollowTheMouseAndTheBackgroundEmptiesThem) {
  area->showPage(2);
  // A point of the page that no control covers.
  QWidget* page = area->page(2);
  QPoint background(-1, -1);
  // Scans from the bottom row upward, every fifth pixel across, for a point with no child. The
  // break ends the row, and the outer condition stops at the first point found.
  for (int y = page->height() - 1; y > 0 && background.x() < 0; --y)
    for (int x = 0; x < page->width(); x += 5)
      if (!page->childAt(x, y)) {
        background = QPoint(x, y);
        break;
      }
  // If every point is covered, the test stops here rather than moving to a point that is not
  // there.
  ASSERT_GE(background.x(), 0);
  // The mouse comes into the window first.
  moveOver(page, background);

  struct Step {
    const char* control;  // nullptr: the page's background
    const char* status;   // what the status text shows afterwards
  };
  // Each step is judged against the one before it: an edit or a highlight edge expects the
  // previous step's text unchanged, so reordering the table changes what is expected.
  const Step steps[] = {
      {"chkEs07", "Contrassegna come articolo esente da IVA."},
      {nullptr, ""},
      {"impMag09", "Importa i dati dell'articolo dal Tariffario Prodotti e Servizi."},
      {"txtQuant09", "Importa i dati dell'articolo dal Tariffario Prodotti e Servizi."},  // an edit: unchanged
      {"imgAvanti_B", "Visualizza i prossimi cinque articoli."},
      {"effPrezzo08", "Visualizza i prossimi cinque articoli."},  // a highlight's edge: unchanged
      {"imgIndietro_B", "Visualizza i cinque articoli precedenti."},
      {"txtImporto08", ""},  // the amount's box is background
      {"cmdCalcola", "Effettua il calcolo dei totali."},
      {"txtPercIva", "Effettua il calcolo dei totali."},
      {"txtTotIva", ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.control ? s.control : "background");
    if (s.control) {
      QWidget* target = control(s.control);
      ASSERT_TRUE(target);
      // A highlight is met at its edge, outside its field.
      moveOver(target, QString::fromLatin1(s.control).startsWith(QLatin1String("eff")) ? QPoint(1, 1) : QPoint(-1, -1));
    } else {
      moveOver(page, background);
    }
    EXPECT_EQ(w->panInfo->text(), u(s.status));
  }
  // The inert arrows have no hint and pass nothing on to the box they stand on.
  area->showPage(1);
  moveOver(control("shpIndietro_A"), QPoint(1, 1));
  EXPECT_EQ(w->panInfo->text(), QString());
  // A text is set by hand so that an arrow that wrote nothing can be told apart from one that
  // emptied the text.
  w->panInfo->setText(QStringLiteral("Pronto"));
  moveOver(control("imgIndietro_A"));
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Pronto"));
}

TEST_F(LineAreaTest, EveryControlOfALineIsNamedByItsColumnAndItsLine) {
  // A name joins the column's caption and the line number without its leading zero, so txtQuant07
  // is read "Quant. 7"; the rate is read "IVA" alone.
  const testing_support::ControlText names[] = {
      {"txtQuant07", "Quant. 7"},           {"txtCodice07", "Codice articolo: 7"}, {"txtDesc07", "Descrizione: 7"},
      {"txtPrezzo07", "Prezzo: 7"},         {"txtPercSconto07", "% Sc. 7"},        {"chkEs07", "Es. 7"},
      {"impMag07", "Importa un articolo nella riga 7"}, {"txtQuant30", "Quant. 30"}, {"txtPercIva", "IVA"},
  };
  for (const auto& n : names) EXPECT_EQ(control(n.control)->accessibleName(), u(n.text)) << n.control;
  // The labels are read with their values.
  area->amount(7)->setText(QStringLiteral("25,00"));
  area->totals()[0]->setText(QStringLiteral("1,00"));
  area->totals()[4]->setText(QStringLiteral("2,00"));
  // Reads the name through the accessibility interface, so the value joined to a label's caption
  // is seen as a reader gets it.
  const auto read = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
  EXPECT_EQ(read(area->amount(7)), QStringLiteral("Importo tot. 7: 25,00"));
  EXPECT_EQ(read(area->amount(8)), QStringLiteral("Importo tot. 8"));
  EXPECT_EQ(read(area->totals()[0]), QStringLiteral("Tot. imponibile: 1,00"));
  // totals()[4] is the grand total, whose caption here is the invoice kind's.
  EXPECT_EQ(read(area->totals()[4]), QStringLiteral("TOTALE PROFORMA: 2,00"));
}

// ---- the calculation on screen -------------------------------------------------------------

TEST_F(LineAreaTest, CalcolaWritesTheDefaultsTheAmountsAndTheTotals) {
  area->showPage(3);
  edit("txtQuant01")->setText(QStringLiteral("2"));
  edit("txtPrezzo01")->setText(QStringLiteral("12,5"));
  edit("txtPrezzo07")->setText(QStringLiteral("7"));
  mark(7)->setChecked(true);
  edit("txtQuant12")->setText(QStringLiteral("4"));
  edit("txtPercSconto12")->setText(QStringLiteral("10"));
  edit("txtPercSconto20")->setText(QStringLiteral("10"));  // skipped
  edit("txtPercIva")->setText(QStringLiteral("22"));
  click("cmdCalcola");
  const testing_support::ControlText expected[] = {
      {"txtImporto01", "25,00"}, {"txtQuant07", "1"},         {"txtImporto07", "7,00"},
      {"txtPrezzo12", "0,00"},   {"txtImporto12", "0,00"},    {"txtImporto20", ""},
      {"txtPercSconto12", "10"}, {"txtTotImponibile", "25,00"}, {"txtTotImposta", "5,50"},
      {"txtTotIva", "30,50"},    {"txtTotEsente", "7,00"},    {"txtTotFattura", "37,50"},
  };
  const auto [shown, wanted] = testing_support::shownAndExpected(w, expected);
  EXPECT_EQ(shown, wanted);
  // A successful run shows no message box and keeps page 3 shown, even though lines on other pages
  // were written.
  EXPECT_EQ(boxesShown(modal), QStringList());
  EXPECT_EQ(area->currentPage(), 3);
  // An empty rate shows its "0".
  edit("txtPercIva")->setText(QString());
  EXPECT_TRUE(area->calculate());
  EXPECT_EQ(edit("txtPercIva")->text(), QStringLiteral("0"));
  EXPECT_EQ(label("txtTotImposta")->text(), QStringLiteral("0,00"));
}

TEST_F(LineAreaTest, AFailedCalculationKeepsZeroTotalsNamesTheFieldAndTakesTheFocusThere) {
  struct Case {
    const char* setField;
    const char* text;
    const char* box;
    const char* focus;
    int page;
    const char* amount23;  // line 23's amount afterwards (it had none)
  };
  const Case cases[] = {
      {"txtPrezzo05", "12.50",
       "Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\rIl prezzo della riga 5 non è un numero "
       "valido.\n\r\n\rCorreggere i dati e ripetere l'operazione.",
       "txtPrezzo05", 1, ""},
      {"txtQuant23", "1.5",
       "Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\rLa quantità della riga 23 non è un "
       "numero valido.\n\r\n\rCorreggere i dati e ripetere l'operazione.",
       "txtQuant23", 5, ""},
      {"txtPercSconto08", "10%",
       "Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\rLo sconto della riga 8 non è un numero "
       "valido.\n\r\n\rCorreggere i dati e ripetere l'operazione.",
       "txtPercSconto08", 2, ""},
      {"txtImporto29", "1.000,00",
       "Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\rL'importo della riga 29 non è un numero "
       "valido.\n\r\n\rCorreggere i dati e ripetere l'operazione.",
       "txtQuant29", 6, "10,00"},
      {"txtPercIva", "22.5",
       "Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\rL'aliquota IVA non è un numero "
       "valido.\n\r\n\rCorreggere i dati e ripetere l'operazione.",
       "txtPercIva", 3, "10,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setField);
    // Both the area and the recorded boxes are reset, so each case starts from empty lines and no
    // box.
    area->clear();
    modal.clear();
    area->showPage(3);
    // Outside the lines, so that no field is left (and normalised) once the texts are set.
    edit("txtCliente")->setFocus();
    edit("txtPercIva")->setText(QStringLiteral("22"));
    for (int line : {5, 8, 23}) {
      edit(QStringLiteral("txtQuant%1").arg(two(line)))->setText(QStringLiteral("1"));
      edit(QStringLiteral("txtPrezzo%1").arg(two(line)))->setText(QStringLiteral("10"));
    }
    edit("txtQuant03")->setText(QStringLiteral("2"));
    edit("txtPrezzo03")->setText(QStringLiteral("3"));
    area->amount(30)->setText(QStringLiteral("4,00"));  // an older amount
    // An amount is a label rather than an edit, so it is set through label(); for that case the
    // focus goes to the line's quantity instead.
    if (QLineEdit* e = w->findChild<QLineEdit*>(QString::fromLatin1(c.setField)))
      e->setText(u(c.text));
    else
      label(c.setField)->setText(u(c.text));
    EXPECT_FALSE(area->calculate());
    EXPECT_EQ(boxesShown(modal), QStringList{testing_support::box("avviso", c.box)});
    EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
    EXPECT_EQ(area->currentPage(), c.page);
    for (QLabel* total : area->totals()) EXPECT_EQ(total->text(), QStringLiteral("0,00")) << total->objectName().toStdString();
    // The lines before the failure have their amounts, those after it are left as they were.
    EXPECT_EQ(area->amount(3)->text(), QStringLiteral("6,00"));
    EXPECT_EQ(area->amount(23)->text(), u(c.amount23));
    EXPECT_EQ(area->amount(30)->text(), QStringLiteral("4,00"));
  }
}

// "9999999999,00" passes because dropping its ",00" leaves ten characters with the same value.
// "1234567890,5" would lose its ",5", a seven-digit quantity is over six characters, and a total
// with eleven digits before the comma is over ten. An amount's failure focuses its line's
// quantity, and the grand total's failure focuses the rate.
TEST_F(LineAreaTest, AValueTheRecordWouldCutIntoAnotherIsRefusedAndAZeroCutIsNot) {
  edit("txtPrezzo02")->setText(QStringLiteral("9999999999,00"));
  area->amount(2)->setText(QStringLiteral("9999999999,00"));
  for (QLabel* total : area->totals()) total->setText(QStringLiteral("9999999999,00"));
  EXPECT_TRUE(area->valuesFit());
  EXPECT_EQ(boxesShown(modal), QStringList());

  struct Case {
    const char* field;
    const char* text;
    const char* box;
    const char* focus;
  };
  const Case cases[] = {
      {"txtImporto12", "1234567890,5",
       "Attenzione: l'importo della riga 12 supera i 10 caratteri che l'archivio può contenere e non può essere salvato "
       "senza cambiarne il valore.\n\r\n\rCorreggere i dati e premere di nuovo Salva.",
       "txtQuant12"},
      {"txtQuant27", "1000000",
       "Attenzione: la quantità della riga 27 supera i 6 caratteri che l'archivio può contenere e non può essere salvato "
       "senza cambiarne il valore.\n\r\n\rCorreggere i dati e premere di nuovo Salva.",
       "txtQuant27"},
      {"txtTotFattura", "12345678901,00",
       "Attenzione: il totale del documento supera i 10 caratteri che l'archivio può contenere e non può essere "
       "salvato senza cambiarne il valore.\n\r\n\rCorreggere i dati e premere di nuovo Salva.",
       "txtPercIva"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    modal.clear();
    QWidget* target = control(c.field);
    if (auto* e = qobject_cast<QLineEdit*>(target))
      e->setText(u(c.text));
    else
      static_cast<QLabel*>(target)->setText(u(c.text));
    EXPECT_FALSE(area->valuesFit());
    EXPECT_EQ(boxesShown(modal), QStringList{testing_support::box("avviso", c.box)});
    EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
    // Each broken value is emptied again, so the next case fails only on its own field.
    if (auto* e = qobject_cast<QLineEdit*>(target))
      e->setText(QString());
    else
      static_cast<QLabel*>(target)->setText(QString());
  }
}

// The same fixture with the quote kind, so the window takes the quote editor's instance name.
class QuoteLineArea : public LineAreaTest {
protected:
  QuoteLineArea() : LineAreaTest(documents::quoteKind()) {}
};

// titTotFattura carries the quote's caption; the other captions, and the column titles on the last
// page, are checked at their fixed texts.
TEST_F(QuoteLineArea, TheQuoteDiffersOnlyInTheGrandTotalsCaption) {
  EXPECT_EQ(label("titTotFattura")->text(), QStringLiteral("TOTALE PREVENTIVO:"));
  const testing_support::ControlText texts[] = {
      {"titTotImponibile", "Tot. imponibile:"}, {"titPercIva", "IVA:"},         {"lblPercIva", "%"},
      {"titTotImposta", "Tot. imposta:"},       {"titTotIva", "Tot. IVA inclusa:"}, {"titTotEsente", "Tot. esente:"},
      {"cmdCalcola", "Calcola"},                {"lblNum01", "1."},            {"lblNum30", "30."},
  };
  const auto [shown, wanted] = testing_support::shownAndExpected(w, texts);
  EXPECT_EQ(shown, wanted);
  for (const char* title : {"Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "Es."})
    EXPECT_TRUE(testing_support::hasLabel(area->page(6), u(title))) << title;
}

// A screen reader, dictation or an automation tool changes a line through the accessibility
// interface: the mark by its toggle action, a number field by setting its value or inserting
// text. The figures made stale go as they do for a key; what the program writes (a document
// loaded, the calculation's defaults) keeps them.
TEST_F(LineAreaTest, ChangesThroughTheAccessibilityInterfaceEmptyTheStaleFigures) {
  area->showPage(2);
  fillFigures();
  // The mark's toggle action, which a screen reader invokes, changes the mark either way and
  // empties only the totals each time.
  QAccessibleInterface* markReader = QAccessible::queryAccessibleInterface(mark(7));
  ASSERT_TRUE(markReader);
  QAccessibleActionInterface* actions = markReader->actionInterface();
  ASSERT_TRUE(actions);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(mark(7)->isChecked());
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), true));
  fillFigures();
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(mark(7)->isChecked());
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), true));

  // A quantity's value set: its line's amount and the totals go.
  fillFigures();
  QAccessibleInterface* quantityReader = QAccessible::queryAccessibleInterface(edit("txtQuant07"));
  ASSERT_TRUE(quantityReader);
  // Setting the Value replaces the text with "3", as if typed, and empties the line's amount along
  // with the totals.
  quantityReader->setText(QAccessible::Value, QStringLiteral("3"));
  EXPECT_EQ(edit("txtQuant07")->text(), QStringLiteral("3"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QStringLiteral("txtImporto07"), true));

  // Text inserted into a price, and the VAT rate's value set (the totals only).
  fillFigures();
  QAccessibleInterface* priceReader = QAccessible::queryAccessibleInterface(edit("txtPrezzo08"));
  ASSERT_TRUE(priceReader && priceReader->editableTextInterface());
  // Inserting at 0 into an empty price gives "12,5", unnormalised because the field is never left.
  priceReader->editableTextInterface()->insertText(0, QStringLiteral("12,5"));
  EXPECT_EQ(edit("txtPrezzo08")->text(), QStringLiteral("12,5"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QStringLiteral("txtImporto08"), true));
  fillFigures();
  // rate() is the VAT rate field; setting its value empties only the totals, leaving every amount.
  QAccessible::queryAccessibleInterface(area->rate())->setText(QAccessible::Value, QStringLiteral("10"));
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), true));

  // A document loaded writes its lines and marks as the program does: its figures stay.
  fillFigures();
  platform::setControlText(edit("txtQuant09"), QStringLiteral("4"));
  platform::setControlText(mark(9), u("Sì"));
  EXPECT_TRUE(mark(9)->isChecked());
  EXPECT_EQ(figuresShown(), allFiguresBut(QString(), false));

  // The calculation's own writes (the quantity "1" of a line with a price only) keep what it
  // worked out.
  area->clear();
  edit("txtPrezzo01")->setText(QStringLiteral("10"));
  area->calculate();
  EXPECT_EQ(edit("txtQuant01")->text(), QStringLiteral("1"));
  EXPECT_EQ(area->amount(1)->text(), QStringLiteral("10,00"));
  EXPECT_EQ(label("txtTotImponibile")->text(), QStringLiteral("10,00"));
  EXPECT_EQ(label("txtTotFattura")->text(), QStringLiteral("11,00"));  // at the rate of 10 set above
}

}  // namespace
