#pragma once
// What the shared dialogs of the shell have in common: a fixed-size frame closed only by
// its own buttons, a typing limit that keeps a caller's longer text whole, and the
// check dialog (banner, instruction line, one entry, "Controlla" and "Chiudi") that the
// tax code, VAT number, card and IBAN checks are built on.

#include <QSize>
#include <QString>

#include "platform/windows.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
}

namespace shell {

// A fixed-size dialog without title-bar buttons. Escape and the window manager's close
// do nothing: it closes only through its own buttons (closeDialog). It is centred on the
// screen or on its owner each time it is shown, and paints the program's backdrop.
class FixedDialog : public platform::TransientModalDialog {
  Q_OBJECT
public:
  enum class Placement { Screen, Owner };

  void reject() override {}

protected:
  FixedDialog(QWidget* owner, const QString& caption, QSize clientSize, Placement placement);

  void closeDialog(int result = Rejected) { done(result); }

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  Placement placement_;
};

// Limits what the user can type, paste or drop into `edit` to `limit` characters. Unlike
// QLineEdit::setMaxLength, a text set by code is kept whole, so a check still sees the
// caller's full text; such a text can be shortened at the keyboard but not lengthened.
void limitTyping(QLineEdit* edit, int limit);

// Enter on the focused button presses it, as Space does. No button of these dialogs is a
// default button: Enter in a field never presses one by itself.
void pressOnEnter(QPushButton* button);

// How one check dialog looks and takes its input.
struct CheckLook {
  const char* caption;      // the window caption
  const char* instruction;  // lblTitolo
  const char* editName;     // the entry's objectName
  const char* editLabel;    // the entry's accessible name
  int maxLength;
  bool upperCaseOnTyping;
  bool digitsOnly;          // DigitKeyFilter
  QSize clientSize;
  const char* banner;       // the banner picture's file
};

// A check dialog: the caller puts a text into the entry and shows the dialog; "Controlla"
// runs the check of the derived class, which either refuses the entry (a warning, the
// focus back in the entry, the dialog stays open) or gives its verdict and closes.
// Enter in the entry moves the focus to "Controlla" and never checks by itself; "Chiudi"
// closes without a check. The dialog writes nothing back.
class CheckDialog : public FixedDialog {
  Q_OBJECT
public:
  platform::Picture* imgBanner;
  QLabel* lblTitolo;
  QPushButton* btnControlla;
  QPushButton* btnChiudi;

protected:
  CheckDialog(QWidget* owner, const CheckLook& look);

  QLineEdit* entry() const { return entry_; }

  // A warning box; the focus returns to the entry and the dialog stays open.
  void refuse(const QString& warning);
  // The verdict box (information for a valid text, warning otherwise); the dialog closes.
  void conclude(bool valid, const QString& text);

  void showEvent(QShowEvent* event) override;

private:
  QLineEdit* entry_;
};

}  // namespace shell
