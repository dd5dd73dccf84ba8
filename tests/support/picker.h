#pragma once
// A pick made as a user makes it: the picker a command opens searches with its criteria as
// they stand, and the first line that holds the chosen text is double-clicked.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "families/listpanel.h"
#include "families/searchwindow.h"
#include "tests/support/scriptedmodal.h"

namespace testing_support {

// Runs `open` (the click that opens the picker) with the picker scripted as above; returns
// the tag the picker was given.
inline QString pickLine(ScriptedModal& modal, const QString& chosen, const std::function<void()>& open) {
  QString tag;
  modal.onDialog([&](QDialog& d) {
    auto& search = dynamic_cast<families::SearchWindow&>(d);
    tag = search.lblMemory->text();
    search.btnCercaClick();
    const QStringList lines = search.panContainer->lstRecords->lines();
    for (int row = 0; row < lines.size(); ++row)
      if (lines[row].contains(chosen)) {
        search.lstRecordsDblClick(row);
        break;
      }
    return search.result();
  });
  open();
  return tag;
}

}  // namespace testing_support
