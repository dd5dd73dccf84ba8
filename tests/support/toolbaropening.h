#pragma once
// A toolbar command pressed with every window it opens dismissed at once, and what that
// window was given: the tag in its lblMemory, and the detail a user reads first (the numbering
// dialog's caption, the help title, the first attachment as "file|description").

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>

#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "dialogs/tfrmnumerazione.h"
#include "tests/support/scriptedmodal.h"

namespace testing_support {

struct ToolbarOpening {
  QStringList dialogsShown;
  QString tag;     // "" for a window without lblMemory
  QString detail;  // "" for a window of another kind
};

inline ToolbarOpening openFromToolbar(ScriptedModal& modal, const std::function<void()>& press) {
  ToolbarOpening opening;
  modal.clear();
  modal.onDialog([&](QDialog& d) {
    if (auto* memory = d.findChild<QLabel*>(QStringLiteral("lblMemory"))) opening.tag = memory->text();
    if (qobject_cast<TfrmNumerazione*>(&d)) opening.detail = d.windowTitle();
    if (auto* help = qobject_cast<TfrmGuida*>(&d)) opening.detail = help->lblTitolo->text();
    if (auto* attach = qobject_cast<TfrmAllegaCartella*>(&d))
      opening.detail = attach->txtFile01->text() + QLatin1Char('|') + attach->txtDesc01->text();
    return int(QDialog::Rejected);
  });
  press();
  opening.dialogsShown = modal.dialogsShown();
  return opening;
}

}  // namespace testing_support
