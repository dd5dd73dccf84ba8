#pragma once
// Paged rows: numbered rows of fields generated from a table of columns (the services,
// therapies and clinical notes of a patient, the article lines of a document), shown a page
// at a time with a pager. Every control is the one its record field is bound to
// (`txtDataPrest17` for DataPrest17), limited to the field's capacity, showing the binding's
// cleared text, and read by a screen reader as "Caption: n" ("Data: 17").
//
// A member that draws its own cells (the document lines: edits on their highlights, amounts on
// tinted boxes, a mark joining the Tab order late) derives from PagedRows, lays each page out as
// one grid (`PagedRowsTable::grid`) and builds its cells, the header of its pages and the rules
// of a finished row through the virtual steps below; the family keeps the pages, the numbers,
// the captions, the button at the end of each row, Enter along a row, the stale-value rule and
// the rows outside the pager (the totals).

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "families/fieldbindings.h"
#include "families/fieldinput.h"

class QGridLayout;
class QLabel;
class QLayout;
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
  // What a change of its control (typed, pasted, toggled; not the program's own writes) makes
  // stale: nothing, its row's figures and those outside the rows, or only those outside.
  enum class Stale { Nothing, Row, Outside } stale = Stale::Nothing;
};

// A button closing every row (the article picker of a document line): a picture taking no
// focus, named stem + the row's number ("impMag07"), read as `accessible` with the number.
struct RowButton {
  const char* stem = nullptr;  // nullptr: no button
  const char* picture = "";
  QSize size = {};
  const char* accessible = "";  // "Importa un articolo nella riga %1"
  const char* hint = "";
};

// The look of pages laid out as one grid each: the page's header across the top, the captions
// under it, then the rows, each after its number and before its button.
struct RowsGrid {
  bool used = false;
  const char* numberStem = "";  // the numbers' labels: "lblNum" makes lblNum01 ...
  QColor numberColour = {};
  QColor captionColour = {};
  int captionPoints = 12;        // the captions' size, in Verdana
  int spacing = 6;               // between the pages and the rows outside them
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
  RowButton button = {};
  RowsGrid grid = {};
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

  // Shows one page, gives `focus` (if any) the focus, and only then hides the others, so that
  // a field left runs its leaving rule as the focus moves to `focus`.
  void switchPage(int page, QWidget* focus);

signals:
  // The button of a row was clicked.
  void rowButtonClicked(int row);

protected:
  // For a member drawing its own cells: nothing is built until it calls build().
  PagedRows(const PagedRowsTable& table, QWidget* parent);
  void build(const FieldBindings* bindings, platform::StatusHint* hints);
  // A row outside the pager, below the pages (the totals); its focusable fields join order().
  void addOutside(QWidget* row, const QList<QWidget*>& fields);

  // The steps of a page laid out as one grid. The header across the top of a page (nullptr:
  // none); the control of a column's row, laid out by the member at (gridRow, gridColumn) of
  // `grid`; the rules of a row once its controls, its button and its Enter chain stand.
  virtual QLayout* buildPageHeader(int page, QWidget* panel);
  virtual QWidget* buildCell(int column, int row, QWidget* panel, QGridLayout* grid, int gridRow, int gridColumn);
  virtual void rowBuilt(int row);
  // Empties what a change in a row makes stale; row 0: only what stands outside the rows.
  virtual void emptyStale(int row);

private:
  QWidget* buildGridPage(int page, platform::StatusHint* hints);
  void buildGridRow(int row, QWidget* panel, QGridLayout* grid, int gridRow, platform::StatusHint* hints);
  void watchStale(const RowColumn& column, QWidget* control, int row);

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
  const FieldBindings* bindings_ = nullptr;
  int numberWidth_ = -1;  // of the numbers of rows in one grid
};

}  // namespace families
