#pragma once
// Commands of a register card run from a known state: a check button pressed with a text in
// its field, and a browse button pressed from a position with the first field typed over.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/recordlayout.h"
#include "families/recordbrowser.h"
#include "tests/support/scriptedmodal.h"

namespace testing_support {

// One check: the text put in a field, the button pressed and the dialog it should open.
struct CheckButtonCase {
  const char* field;
  const char* text;
  const char* button;
  const char* dialog;
};

struct CheckButtonRun {
  QStringList dialogsShown;
  QString entry;  // the visible entry of the dialog; "unset" when none was shown
  common::RecordValues before;
  common::RecordValues after;
};

// Puts `text` in `field`, runs `press` with every dialog shown cancelled, and reports the
// dialogs, the text of the dialog's visible entry and the card stored before and after.
inline CheckButtonRun runCheckButton(ScriptedModal& modal, families::RecordBrowserForm& window, QLineEdit* field,
                                     const QString& text, const std::function<void()>& press) {
  CheckButtonRun run;
  modal.clear();
  field->setText(text);
  run.entry = QStringLiteral("unset");
  modal.onDialog([&run](QDialog& d) {
    for (auto* e : d.findChildren<QLineEdit*>())
      if (e->isVisibleTo(&d)) run.entry = e->text();
    return int(QDialog::Rejected);
  });
  run.before = window.storeForm();
  press();
  run.dialogsShown = modal.dialogsShown();
  run.after = window.storeForm();
  return run;
}

// A browse button pressed at a position; `shown` is the first field's text afterwards, ""
// when the typed text stays.
struct BrowseCase {
  const char* start;  // lblPosizione before
  const char* button;
  const char* shown;
  const char* after;  // lblPosizione after
};

struct BrowseRun {
  QString shown;  // the first field afterwards
  QString position;
};

// Types "digitato" over `first`, puts the card at `start`, runs `press` and reports the
// first field and the position afterwards.
inline BrowseRun runBrowse(families::RecordBrowserForm& window, QLineEdit* first, const QString& start,
                           const std::function<void()>& press) {
  first->setText(QStringLiteral("digitato"));
  window.lblPosizione->setText(start);
  press();
  return {first->text(), window.lblPosizione->text()};
}

}  // namespace testing_support
