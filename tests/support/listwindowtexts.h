#pragma once
// The two kinds of window a register's buttons open, driven the way a user goes through
// them, and what they showed on the way: a search or filtered list (criteria page, Cerca, the
// list, Stampa, Chiudi) and an export grid (Guida, Esporta, Esci). The tests compare what is
// returned with the texts they write out.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "tests/support/controltexts.h"
#include "tests/support/scriptedmodal.h"

namespace testing_support {

// The instruction lines and buttons of every list page, searches and filtered lists alike.
inline const std::vector<ControlText> kListPageTexts = {
    {"lblRigo01",
     "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova."},
    {"lblRigo02",
     "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova."},
    {"lblRigo03", "Per richiamare i dati di una scheda, selezionarla con un doppio clic."},
    {"btnTrova", "Trova"},
    {"btnStampa", "Stampa"},
    {"btnChiudi", "Chiudi"},
};

// Clicks a window's button by objectName, as the user would.
inline void pressIn(QWidget* window, const char* name) {
  auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_TRUE(b) << name;
  QTest::mouseClick(b, Qt::LeftButton);
}

// The first column of each line of the window's lstRecords, top to bottom.
inline QStringList recordLines(QWidget* window) {
  QStringList lines;
  if (auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("lstRecords")))
    for (int row = 0; row < list->model()->rowCount(); ++row) lines << list->model()->index(row, 0).data().toString();
  return lines;
}

// What a list window showed: each page's texts beside the table's own, the criteria
// captions the criteria page lacked, the count after Cerca and the lines of the list.
struct ListWindowShown {
  QString caption;
  std::pair<QStringList, QStringList> criteriaPage;  // empty without a criteria page
  QStringList missing;
  QString count;  // lblTrovate after Cerca; "" without a criteria page
  std::pair<QStringList, QStringList> listPage;
  QStringList lines;
};

// Runs `open` with its list window scripted: with `search`, the criteria page is read
// against `criteriaPage` and `criteria` and Cerca is pressed; then the list page is read
// against `listPage`, printed and closed.
inline ListWindowShown showListWindow(ScriptedModal& modal, const std::function<void()>& open, bool search,
                                      std::span<const ControlText> criteriaPage,
                                      std::span<const char* const> criteria,
                                      std::span<const ControlText> listPage) {
  ListWindowShown shown;
  modal.onDialog([&](QDialog& d) {
    shown.caption = d.windowTitle();
    if (search) {
      shown.criteriaPage = shownAndExpected(&d, criteriaPage);
      for (const char* c : criteria)
        if (!hasLabel(&d, QString::fromUtf8(c))) shown.missing << QString::fromUtf8(c);
      pressIn(&d, "btnCerca");
      shown.count = shownText(&d, "lblTrovate");
    }
    shown.listPage = shownAndExpected(&d, listPage);
    shown.lines = recordLines(&d);
    pressIn(&d, "btnStampa");
    pressIn(&d, "btnChiudi");
    return d.result();
  });
  open();
  return shown;
}

// What an export window showed: its caption, the ready text, the grid's column headers and
// the help window's title and text.
struct ExportWindowShown {
  QString caption;
  QString ready;
  QStringList headers;
  QString helpTitle;
  QString helpText;
};

// Runs `open` with its export window scripted: `look` reads what else the test wants while
// the window is shown, then Guida, Esporta and Esci are pressed in turn.
inline ExportWindowShown showExportWindow(ScriptedModal& modal, const std::function<void()>& open,
                                          const std::function<void(QDialog&)>& look = {}) {
  ExportWindowShown shown;
  modal.onDialog([&](QDialog& d) {
    shown.caption = d.windowTitle();
    shown.ready = shownText(&d, "panInfo");
    if (auto* grid = d.findChild<QTableView*>(QStringLiteral("grdRecords")))
      for (int c = 0; c < grid->model()->columnCount(); ++c)
        shown.headers << grid->model()->headerData(c, Qt::Horizontal).toString();
    if (look) look(d);
    modal.onDialog([&](QDialog& help) {
      shown.helpTitle = shownText(&help, "lblTitolo");
      shown.helpText = shownText(&help, "txtGuida");
      return help.result();
    });
    pressIn(&d, "cmdGuida");
    pressIn(&d, "cmdEsporta");
    pressIn(&d, "cmdEsci");
    return d.result();
  });
  open();
  return shown;
}

}  // namespace testing_support
