#pragma once
// What the small dialogs have in common: a fixed-size frame closed only by its own
// buttons, a typing limit that keeps a caller's longer text whole, and Enter pressing
// the focused button.

#include <QSize>
#include <QString>

#include "platform/windows.h"

class QLineEdit;
class QPushButton;
namespace platform {

// A fixed-size dialog without title-bar buttons. Escape and the window manager's close
// do nothing: it closes only through its own buttons (closeDialog). It is centred on the
// screen or on its owner each time it is shown, and paints the program's backdrop.
class FixedDialog : public TransientModalDialog {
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

}  // namespace platform
