#pragma once
// What a window shows the user, read from its controls by objectName: for tests that hold
// the texts of a window in a table and compare them with the window on screen.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

namespace testing_support {

// One text of a window: the control ("" for the window's caption) and its text, UTF-8.
struct ControlText {
  const char* control;
  const char* text;
};

// The text a control shows: a button's or check box's text, a label's text, a group's
// title, an edit's or a combo's text; the window's caption for "". A missing control reads
// "<no control NAME>", so that the comparison fails with its name.
inline QString shownText(QWidget* window, const char* name) {
  if (!*name) return window->windowTitle();
  QWidget* c = window->findChild<QWidget*>(QString::fromLatin1(name));
  if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
  if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
  if (auto* x = qobject_cast<QComboBox*>(c)) return x->currentText();
  if (auto* m = qobject_cast<QPlainTextEdit*>(c)) return m->toPlainText();
  return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
}

// The status text after the mouse entered a control; "<no control NAME>" when it is missing.
inline QString hintOf(QWidget* window, const char* control) {
  QWidget* c = window->findChild<QWidget*>(QString::fromLatin1(control));
  if (!c) return QStringLiteral("<no control %1>").arg(QString::fromLatin1(control));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(c, &enter);
  return shownText(window, "panInfo");
}

// Whether one of the window's labels reads exactly `text` (captions that have no name).
inline bool hasLabel(QWidget* window, const QString& text) {
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->text() == text) return true;
  return false;
}

// The texts a table names, read from the window, and the table's own texts: two lists to
// compare, which print side by side when they differ.
template <class Table>
std::pair<QStringList, QStringList> shownAndExpected(QWidget* window, const Table& table) {
  QStringList shown, expected;
  for (const ControlText& t : table) {
    shown << QString::fromLatin1(*t.control ? t.control : "caption") + QStringLiteral(" = ") + shownText(window, t.control);
    expected << QString::fromLatin1(*t.control ? t.control : "caption") + QStringLiteral(" = ") + QString::fromUtf8(t.text);
  }
  return {shown, expected};
}

}  // namespace testing_support
