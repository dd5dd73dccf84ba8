#pragma once
// Paged rows: numbered rows of fields generated from a table of columns (the services,
// therapies and clinical notes of a patient), shown a page at a time with a pager. Every control is the one its record field is bound to (`txtDataPrest17`
// for DataPrest17), limited to the field's capacity, showing the binding's cleared text,
// and read by a screen reader as "Caption: n" ("Data: 17").

#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

#include "families/fieldbindings.h"
#include "families/fieldinput.h"

class QLabel;
class QPushButton;
namespace platform {
class StatusHint;
}

namespace families {

// One column of the rows.
struct RowColumn {
  const char* stem;             // the field stem: "DataPrest" makes DataPrest01, DataPrest02 ...
  const char* caption = "";     // above the column: "Data:"
  int width = 1;                // its share of the row's width
  InputRule rule = InputRule::None;
  Qt::Alignment align = Qt::AlignLeft;
  bool highlight = false;       // stands on its highlight rectangle `eff<stem>NN`
  const char* accessible = nullptr;  // what a screen reader calls it when there is no caption
  const char* usual = nullptr;  // the text it usually holds at its longest, always shown whole
};

// Where Enter in a field of the rows takes the focus.
enum class RowsEnter {
  Stays,     // nowhere: Enter does nothing
  AlongRow,  // to the next field of the same row; nowhere from the row's last field
  Ring,      // to the next field in row order, from the very last back to the first
};

// The shared pager below the pages: a back and a forward button and the page label.
struct RowsPager {
  const char* back = nullptr;     // "btnIndietroPrest"; nullptr: no pager
  const char* forward = nullptr;  // "btnAvantiPrest"
  const char* label = nullptr;    // "lblPagPrest"
  const char* pageText = "";      // "pag. %1 / 6"
  const char* backCaption = "<<  Indietro";
  const char* forwardCaption = "Avanti  >>";
};

struct PagedRowsTable {
  std::vector<RowColumn> columns = {};
  int first = 1;                 // the number of the first row
  int last = 1;                  // and of the last
  int perPage = 0;               // rows on a page; 0: all on one page
  const char* pagePanel = nullptr;  // the pages' stem: "panPrestazioni" makes panPrestazioni01 ...
  RowsPager pager = {};
  RowsEnter enter = RowsEnter::Stays;
  bool numbered = false;         // each row preceded by its number: "1." ... "32."
  int rowsPerColumn = 0;         // rows set side by side in columns of this many; 0: one column
  int rowsPerBlock = 0;          // blocks of this many rows split by a separator; 0: one block
  const char* note = nullptr;    // a line in italics under the rows of each page
};

class PagedRows : public QWidget {
  Q_OBJECT
public:
  // Builds every row at once; the controls take their names, capacities and cleared texts
  // from `bindings`. Hints go to `hints`, if given.
  PagedRows(const PagedRowsTable& table, const FieldBindings& bindings, platform::StatusHint* hints,
            QWidget* parent = nullptr);

  const PagedRowsTable& table() const { return table_; }
  int pageCount() const { return int(pages_.size()); }
  int currentPage() const { return current_; }  // 1-based
  QWidget* page(int page) const { return pages_[std::size_t(page - 1)]; }
  QLabel* pageLabel() const { return pageLabel_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* forwardButton() const { return forward_; }

  // The fields in row order, row after row: the Tab order.
  const QList<QWidget*>& order() const { return order_; }
  // The control of a row's column: field(0, 17) is the first column's control of row 17.
  QWidget* field(int column, int row) const;

  // Shows one page and says so in the page label; the others are hidden.
  void showPage(int page);
  // Shows the page that holds `control`; false when no page holds it.
  bool showPageOf(const QWidget* control);
  // The pager's buttons: the page after or before the one the label shows; nothing at the
  // last or first page.
  void nextPage();
  void previousPage();

  // The page label's text for a page.
  QString pageText(int page) const;

private:
  QWidget* buildPage(int page, const FieldBindings& bindings, platform::StatusHint* hints);
  QWidget* buildControl(const RowColumn& column, int row, const FieldBindings& bindings, QWidget* parent);
  QWidget* buildPager(platform::StatusHint* hints);

  PagedRowsTable table_;
  std::vector<QWidget*> pages_;
  QList<QWidget*> order_;
  std::vector<std::vector<QWidget*>> byColumn_;  // [column][row - first]
  QLabel* pageLabel_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  int current_ = 1;
};

}  // namespace families
