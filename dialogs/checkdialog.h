#pragma once
// The check dialog (banner, instruction line, one entry, "Controlla" and "Chiudi") that the
// tax code, VAT number, card and IBAN checks are built on.

#include <QSize>
#include <QString>

#include "platform/dialogparts.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
}

namespace dialogs {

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
class CheckDialog : public platform::FixedDialog {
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

}  // namespace dialogs
