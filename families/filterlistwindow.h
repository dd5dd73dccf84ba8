#pragma once
// The filtered list: as soon as it is shown, lists the records of one archive that pass one
// fixed test, one fixed-width line per record; "Trova" finds a text among the lines,
// "Stampa" prints them, and a double-click (or Enter on the selected line) loads the chosen
// record into one fixed window.
// It is the search window's list page without the criteria: a member gives its table (the
// archive, the test, the line, the titles and the window that receives the record).

#include <QString>
#include <functional>

#include "domain/listlines.h"
#include "families/listpanel.h"
#include "platform/dialogparts.h"

namespace families {

struct FilterListTable {
  QString caption;                       // " Riepilogo fornitori da ricontattare"
  std::function<QString()> archivePath;  // worked out when the list is built
  const common::RecordLayout* layout = nullptr;
  // The fixed test, applied to each record in file order (flagIs for a yes/no mark). A
  // record it cannot judge is left out and the list goes on.
  std::function<bool(const char* record)> passes;
  LineFormat line;
  int itemWidth = 1600;
  QString printTitle;   // of the list report
  RecordTarget target;  // filled on a double-click, with no caller tag
  ListOrder order = ListOrder::Archive;  // of the lines listed; find-next and the print follow it
};

class FilterListWindow : public platform::FixedDialog {
  Q_OBJECT
public:
  const FilterListTable& table() const { return table_; }

  ListPanel* panContainer;

  // Lists the records that pass the test, in file order or sorted as the table says. An
  // archive that cannot be read says so in the archive box; the lines listed before the
  // failure stay.
  void buildList();
  // Writes the record of the chosen line (double-click or Enter) into the table's window,
  // then closes.
  void lstRecordsDblClick(int row);

  void done(int result) override;

protected:
  FilterListWindow(FilterListTable table, QWidget* owner);

  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void FormClose();

  FilterListTable table_;
  FixedWidthLine line_;
};

}  // namespace families
