// The appointment card's input rules driven with keys: the four combos that take their value
// from their list alone, the Enter ring, the digit and amount filters, the capitals of the tax
// code and the trimmed e-mail; the year edit of the start panel; and both panels on the small
// screen, every control named for a screen reader.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QScreen>
#include <QWheelEvent>

#include "platform/qtmodal.h"
#include "tests/appointments/bookfixture.h"

namespace {

using testing_support::typeKeys;
using testing_support::u8;

class BookInput : public testing_support::BookTest {
protected:
  void SetUp() override { openYear(); }

  // Puts the focus in a control as the user does, by clicking it or tabbing to it.
  static void enter(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  // Leaves it for the notes.
  void leave() {
    edit("txtNote")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  static void wheel(QWidget* widget, int delta) {
    QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
  }
};

TEST_F(BookInput, TheDateAndTimeCombosTakeTheirValueFromTheListAlone) {
  const struct {
    const char* combo;
    int items;
    const char* first;
    const char* last;
    const char* value;  // an item of the list
    const char* stored;  // a stored text that is not one: emptied when the combo is left
  } combos[] = {
      {"txtGiorno", 31, "01", "31", "15", "5"},
      {"txtMese", 12, "Gennaio", "Dicembre", "Marzo", "marzo"},
      {"txtOreApp", 24, "00", "23", "09", "24"},
      {"txtMinutiApp", 60, "00", "59", "30", " 3"},
  };
  QGuiApplication::clipboard()->setText(QStringLiteral("12"));
  for (const auto& c : combos) {
    SCOPED_TRACE(c.combo);
    QComboBox* box = combo(c.combo);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->count(), c.items);
    EXPECT_EQ(box->itemText(0), QString::fromLatin1(c.first));
    EXPECT_EQ(box->itemText(c.items - 1), QString::fromLatin1(c.last));
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->completer(), nullptr);

    // Chosen from the list (as the drop-down list does), then entered: the selection goes,
    // the text stays.
    box->setCurrentIndex(box->findText(QString::fromLatin1(c.value)));
    leave();
    enter(box);
    EXPECT_EQ(box->currentIndex(), -1);
    const QString value = QString::fromLatin1(c.value);
    EXPECT_EQ(box->currentText(), value);

    // Typing, the arrows, the list keys, a paste and the wheel change nothing.
    typeKeys(box, QStringLiteral("1a "));
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                        Qt::Key_Left, Qt::Key_Right})
      QTest::keyClick(box, key);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    wheel(box, 120);
    wheel(box, -120);
    EXPECT_EQ(box->currentText(), value);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->count(), c.items);  // nothing inserted

    // Backspace and Delete empty the whole text.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentText(), QString());
    platform::setControlText(box, value);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->currentText(), QString());

    // Left with an item of its list: kept; with any other text (a stored one): emptied.
    platform::setControlText(box, value);
    leave();
    EXPECT_EQ(box->currentText(), value);
    enter(box);
    platform::setControlText(box, QString::fromLatin1(c.stored));
    leave();
    EXPECT_EQ(box->currentText(), QString());
  }
  // F4 opens the list, from which a value is chosen.
  for (const auto& c : combos) {
    SCOPED_TRACE(c.combo);
    QComboBox* box = combo(c.combo);
    QTest::keyClick(box, Qt::Key_F4);
    EXPECT_TRUE(box->view()->isVisible());
    box->hidePopup();
  }
}

TEST_F(BookInput, EnterGoesRoundTheTwentyFieldsAndNeverSaves) {
  const QStringList ring = {
      "txtGiorno",   "txtMese",     "txtOreApp",      "txtMinutiApp",    "txtAvviso",
      "txtConducente", "txtCodFisc", "txtRecapito",   "txtVeicolo",      "txtMarca",
      "txtModello",  "txtColore",   "txtAlimentazione", "txtTarga",      "txtManutenzione",
      "txtDettagli", "txtOfficina", "txtCosto",       "txtContatto",     "txtNote",
  };
  enter(combo("txtGiorno"));
  QStringList visited;
  for (int i = 0; i < ring.size(); ++i) {
    visited << focused();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  EXPECT_EQ(visited, ring);
  EXPECT_EQ(focused(), QStringLiteral("txtGiorno"));
  EXPECT_TRUE(modal.asked().empty());
  EXPECT_EQ(folder.read(QStringLiteral("2024.sca")), QByteArray());  // no record stored
}

TEST_F(BookInput, TheFieldsFilterAndNormaliseWhatIsTyped) {
  const struct {
    const char* field;
    const char* typed;
    const char* shown;  // once left
  } cases[] = {
      {"txtAvviso", "1a -2", "12"},
      {"txtAvviso", "12345", "123"},
      {"txtCosto", "7", "7,00"},
      {"txtCosto", "", "0,00"},
      {"txtCosto", "1,23456", "1,2346"},
      {"txtCosto", "1,2,3", "0,00"},
      {"txtCosto", ",5", "0,50"},
      {"txtCosto", "12a,5-", "12,50"},
      {"txtCosto", "1,00005", "1,0001"},  // half away from zero, on the exact decimal
      {"txtCodFisc", "bncnna80a41h501u", "BNCNNA80A41H501U"},
      {"txtCodFisc", "àb", "àB"},
      {"txtVeicolo", " anna@example.com ", "anna@example.com"},
      {"txtConducente", " Bianchi  Anna ", " Bianchi  Anna "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    QLineEdit* e = edit(c.field);
    e->clear();
    enter(e);
    e->selectAll();
    typeKeys(e, u8(c.typed));
    leave();
    EXPECT_EQ(e->text(), u8(c.shown));
  }
  // The e-mail's blanks go as they are typed, the tax code's capitals at each key.
  QLineEdit* email = edit("txtVeicolo");
  email->clear();
  enter(email);
  typeKeys(email, QStringLiteral(" a"));
  EXPECT_EQ(email->text(), QStringLiteral("a"));
  QLineEdit* code = edit("txtCodFisc");
  code->clear();
  enter(code);
  typeKeys(code, QStringLiteral("rs"));
  EXPECT_EQ(code->text(), QStringLiteral("RS"));
}

TEST_F(BookInput, TheYearTakesFourDigitsAndEnterMovesToApri) {
  w->close();
  openBook();
  QLineEdit* year = w->txtAnno;
  year->clear();
  enter(year);
  typeKeys(year, QStringLiteral("2a0-2 45"));
  EXPECT_EQ(year->text(), QStringLiteral("2024"));
  QTest::keyClick(year, Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("btnApri"));
  EXPECT_TRUE(w->panAvvio->isVisible());  // not pressed
  QTest::keyClick(w->btnApri, Qt::Key_Return);
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_EQ(w->lblAnno->text(), QStringLiteral("2024"));
}

TEST_F(BookInput, TheCalendarIsNamedForTheGridsAndStartsOnToday) {
  auto* calendar = w->findChild<QCalendarWidget*>(QStringLiteral("calAppuntamenti"));
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 15));
  // The day chosen stays from one opening to the next.
  calendar->setSelectedDate(QDate(2024, 4, 2));
  w->close();
  setToday(QDate(2024, 3, 20));
  openBook();
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 4, 2));
}

// Controls a screen reader or a user meets, for both panels: the ones that take the focus
// and the pictures. The parts a control draws itself are its own business.
QList<QWidget*> namedControls(QWidget* window) {
  QList<QWidget*> list;
  for (QWidget* c : window->findChildren<QWidget*>()) {
    bool part = false;
    for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p) || qobject_cast<QCalendarWidget*>(p)) part = true;
    if (part) continue;
    if (c->focusPolicy() != Qt::NoFocus || c->inherits("platform::Picture")) list << c;
  }
  return list;
}

TEST_F(BookInput, EveryControlHasAnAccessibleName) {
  const QList<QWidget*> controls = namedControls(w);
  EXPECT_GE(controls.size(), 50);
  for (QWidget* c : controls) {
    if (!c->isVisibleTo(w) && c != w->imgPresenti && !w->panAvvio->isAncestorOf(c)) continue;
    EXPECT_FALSE(c->accessibleName().trimmed().isEmpty()) << c->metaObject()->className() << " " << c->objectName().toStdString();
  }
}

// Both panels on the small screen (1366 x 768): every control inside the window and shown
// whole, the tax code whole in its field.
TEST_F(BookInput, BothPanelsFitTheSmallScreen) {
  QScreen* small = nullptr;
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().size() == QSize(1366, 768)) small = screen;
  if (!small) GTEST_SKIP() << "no 1366x768 screen";
  w->close();
  w->setScreen(small);
  w->move(small->availableGeometry().topLeft());
  openBook();
  QCoreApplication::processEvents();
  ASSERT_TRUE(small->availableGeometry().contains(w->frameGeometry()));
  const auto check = [&](const char* panel) {
    SCOPED_TRACE(panel);
    const QRect inside = w->rect();
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (c->isWindow() || !c->isVisibleTo(w)) continue;
      bool part = false;
      for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QCalendarWidget*>(p) || qobject_cast<QLineEdit*>(p)) part = true;
      if (part) continue;
      const QRect where(c->mapTo(w, QPoint(0, 0)), c->size());
      EXPECT_TRUE(inside.contains(where)) << c->objectName().toStdString() << " " << where.x() << "," << where.y() << " "
                                          << where.width() << "x" << where.height();
      if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty() && !label->wordWrap()) {
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
      }
      if (auto* button = qobject_cast<QPushButton*>(c); button && !button->text().isEmpty()) {
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
      }
      if (auto* picture = qobject_cast<QAbstractButton*>(c); picture && picture->text().isEmpty()) {
        EXPECT_EQ(picture->size(), picture->sizeHint()) << picture->objectName().toStdString();
      }
    }
  };
  check("panAvvio");
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  QCoreApplication::processEvents();
  check("panContainer");
  // The two panels are one size.
  EXPECT_EQ(w->panAvvio->size(), w->panContainer->size());
  QLineEdit* code = edit("txtCodFisc");
  code->setText(QStringLiteral("MRNGNN80A41H501W"));
  EXPECT_LE(code->fontMetrics().horizontalAdvance(code->text()), code->contentsRect().width() - 4);
  for (const char* name : {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"}) {
    QComboBox* box = combo(name);
    for (int i = 0; i < box->count(); ++i)
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), box->lineEdit()->width() - 4)
          << name << " " << box->itemText(i).toStdString();
  }
}

TEST(SoundSeam, TheProgramsPlayerStaysSilentForAMissingFile) {
  testing_support::TempProgramFolder folder;
  platform::QtModal seam;
  seam.playSound(folder.path(QStringLiteral("Avviso.mp3")));
  seam.stopSound();
  EXPECT_TRUE(QCoreApplication::instance()->findChildren<QMediaPlayer*>().isEmpty());
}

}  // namespace
