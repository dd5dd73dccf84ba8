#pragma once
// Input conventions shared by every window, applied from a window's tables rather than
// repeated per control.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QHash>
#include <functional>
#include <vector>

namespace platform {

// True for both Enter keys (main keyboard and keypad).
bool isEnterKey(int key);

// A field standing on its highlight rectangle: the rectangle (named `eff...`) is shown
// while the field has the focus and hidden when it leaves.
class HighlightField : public QWidget {
  Q_OBJECT
public:
  HighlightField(QWidget* field, const QString& highlightName, QWidget* parent = nullptr);
  QWidget* field() const { return field_; }
  QFrame* highlight() const { return highlight_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* field_;
  QFrame* highlight_;
};

// The same pair without a widget of its own, for the many fields of a page of rows: a layout
// item that places the field and its rectangle as HighlightField does (the same sizes, the
// same geometry), both of them children of the layout's widget. The rectangle is made first,
// by highlightRectangle, so that it paints under the field made after it; it is shown while the
// field has the focus and hidden when it leaves. Laid out with no alignment of its own.
class HighlightItem : public QWidgetItem {
public:
  HighlightItem(QWidget* field, QFrame* highlight);
  QWidget* field() const { return widget(); }
  QFrame* highlight() const { return highlight_; }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override;
  bool isEmpty() const override;
  void setGeometry(const QRect& rect) override;
  QRect geometry() const override;

private:
  // The sizes HighlightField reports for the same field.
  QSize pairHint() const;
  QSize pairMinimumHint() const;

  QFrame* highlight_;
};

// The hidden highlight rectangle `highlightName` of a HighlightItem, in `parent`.
QFrame* highlightRectangle(const QString& highlightName, QWidget* parent);

// What the margins that HighlightItems' rectangles leave around their fields keep from the
// widget the rectangles lie on, the rectangle shown or hidden, as a container of the field did:
enum class MarginMouse {
  MovesWithoutButton,  // moves with no button held (a plain container did not take them), so a
                       // status hint the widget clears stays there as over the field
  Everything,          // every move, click and turn of the wheel (a container that took the mouse)
};

// Keeps `highlight`'s margins on `base`, its parent, by `what`: one filter a widget, installed at
// its first highlight, after the widget's own hint, so that it sees the mouse first.
void keepHighlightMargins(QWidget* base, const QWidget* highlight, MarginMouse what);

// Enter in a field moves the focus to the next one of a fixed order (the last to the first
// when `cyclic`, otherwise Enter in the last does nothing). Enter never does anything else.
class EnterChain : public QObject {
  Q_OBJECT
public:
  EnterChain(QList<QWidget*> order, bool cyclic, QObject* parent);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QList<QPointer<QWidget>> order_;
  bool cyclic_;
};

// Calls `handler(key)` for every key pressed in `widget` before the widget sees it; the key
// is swallowed when the handler returns true. The handler is the window's ...KeyDown.
void onKeyDown(QWidget* widget, std::function<bool(int key)> handler);

// Enter (either key) in `widget` moves the focus to `target` and does nothing else: the usual
// rule of an edit followed by the button that acts on it.
void enterMovesFocus(QWidget* widget, QWidget* target);

// Calls `handler()` for every key released in `widget` (the window's ...KeyUp).
void onKeyUp(QWidget* widget, std::function<void()> handler);

// DigitKeyFilter: only the digits 0 to 9 are typed; Backspace, Delete, Left and Right work;
// Tab, Backtab and Enter pass on (Enter to the window's Enter chain); every other key,
// shortcuts included, does nothing. DecimalKeyFilter also lets the comma through.
void applyDigitKeyFilter(QLineEdit* edit);
void applyDecimalKeyFilter(QLineEdit* edit);

// UpperCaseOnTyping: after each change made at the keyboard the text becomes the capitals
// (a to z only) of its trimmed form, the caret staying after the character just typed.
void applyUpperCaseOnTyping(QLineEdit* edit);

// The e-mail rule: after each change made at the keyboard, and again on leaving, the text
// becomes its trimmed form; it is never changed to capitals.
void applyTrimOnTyping(QLineEdit* edit);

// A field's leaving rule (the window's ...Exit handler): runs each time `widget` loses the
// focus, and when a command commits the field while it still has the focus.
void onLeave(QWidget* widget, std::function<void()> rule);

// Runs the leaving rules of `widget` as if it had been left, the focus staying where it is:
// a command that reads the window (a save) first commits the field being typed in.
void commitEdit(QWidget* widget);

// NormaliseWholeNumberText: an empty text, or one that does not convert, gives "0"; any
// other the number rounded to units, half away from zero, on the exact decimal ("007" gives
// "7", "2,5" gives "3"). Never an exponent form.
QString wholeNumberText(const QString& text);

// The number fields. An amount takes digits and the comma and, when left, becomes its
// normalised amount (common::normalisedAmount: "12" gives "12,00", an empty text or one that
// does not convert "0,00"); a whole number takes digits and, when left, becomes its
// wholeNumberText.
void applyAmountInput(QLineEdit* edit);
void applyWholeNumberInput(QLineEdit* edit);

// The 112 two-letter province codes, in alphabetical order.
const QStringList& provinceCodes();

// What leaving a province combo does to its text: turns it, trimmed, into capitals (every
// province of the program but one), or leaves it as it is (the issuer's province of the
// document editors, whose text may come from the settings file in lower case).
enum class ProvinceLeaving { Capitals, Unchanged };

// ProvinceCombo: an editable combo of the province codes with no entry selected (and the
// selection cleared each time it is about to take the focus), no completion, nothing
// inserted into the list, what is typed limited to 2 characters (a longer text set by code,
// a settings value, shows whole), upper-cased while typed and, as `leaving` says, again,
// trimmed, when left. A text not in the list stays as typed.
QComboBox* provinceCombo(const QString& objectName, QWidget* parent = nullptr,
                         ProvinceLeaving leaving = ProvinceLeaving::Capitals);

// ListOnlyCombo: an editable combo whose value comes from its list alone. Its text is shown
// and kept as set by code (a stored value, even one not in the list), but nothing can be
// typed, pasted or dropped into it: no completion and nothing inserted into the list;
// Backspace and Delete empty the text; Up, Down, Page Up, Page Down, Home, End and the
// wheel do nothing (they would step through the list); Left, Right, Tab and Enter pass (Enter
// to the window's Enter chain), and F4 or Alt+Down open the list, from which a value is
// chosen; every other key is discarded. Each time it is about to take the focus its list
// selection is cleared, never its text; leaving it (or a command committing it, commitEdit)
// with a text that is not exactly one of the list's items, blanks at its ends aside, empties
// the text.
QComboBox* listOnlyCombo(const QString& objectName, const QStringList& items, QWidget* parent = nullptr);

// Clears a combo's list selection and keeps its text (setCurrentIndex(-1) alone also empties
// an editable combo's text).
void clearListSelection(QComboBox* combo);

// StatusHint: moving the mouse over a control writes its one-line hint into the window's
// status label; moving over a background (panels, frames, decorative pictures) empties it.
// Input fields neither set nor clear it.
class StatusHint : public QObject {
  Q_OBJECT
public:
  StatusHint(QLabel* status, QObject* parent);
  void add(QWidget* control, const QString& hint);
  void clearOn(QWidget* background);
  QString hintOf(QWidget* control) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLabel* status_;
  QHash<QObject*, QString> hints_;
};

}  // namespace platform
