/*
 * Builds a widget of numbered rows of fields from a PagedRowsTable and groups the rows into pages,
 * only one of which is visible at a time. The public constructor builds everything at once; the
 * protected one only checks the table and sizes byColumn_, leaving build() to a derived class.
 * build() sends each page through either the grid path (buildGridPage, buildGridRow, the virtual
 * buildCell and rowBuilt) or the block path (buildPage, buildControl). Both paths store each
 * control in byColumn_ and append the focusable ones to order_, which later drives the Tab order
 * and the Enter chains. showPage, switchPage and the pager buttons only toggle page visibility and
 * update current_ and the page label.
 */
#include "families/pagedrows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "common/text.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/widgets.h"

namespace families {

namespace {

// Pads a number to at least two digits for object names: 7 gives "07", 17 gives "17", and 123
// stays "123", because the width is a minimum.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The highlight a row's field stands on (`eff<stem>NN`), made before the field so that it
// paints under it; the field and the highlight are laid out together by a HighlightItem.
QFrame* highlightOf(const RowColumn& column, int row, QWidget* panel) {
  return platform::highlightRectangle(QStringLiteral("eff") + QString::fromLatin1(column.stem) + two(row), panel);
}

}  // namespace

// Lets the protected constructor check the table and size the storage, then builds right away. An
// exception from either one propagates out of the construction.
PagedRows::PagedRows(const PagedRowsTable& table, const FieldBindings& bindings, platform::StatusHint* hints,
                     QWidget* parent)
    : PagedRows(table, parent) {
  build(&bindings, hints);
}

PagedRows::PagedRows(const PagedRowsTable& table, QWidget* parent) : QWidget(parent), table_(table) {
  // The count includes both ends: first 1 and last 32 give 32 rows.
  const int count = table_.last - table_.first + 1;
  if (count < 1 || table_.columns.empty()) throw std::invalid_argument("paged rows without rows or columns");
  // With perPage 0 or negative, every row goes on one page. Otherwise the rows must split evenly:
  // 32 rows at 8 a page make four pages, while 10 a page throws.
  if (table_.perPage <= 0) table_.perPage = count;
  if (count % table_.perPage != 0) throw std::invalid_argument("paged rows that do not fill their pages");
  // There is one null slot per column and row, and each slot is filled as its control is built.
  byColumn_.assign(table_.columns.size(), std::vector<QWidget*>(std::size_t(count), nullptr));
}

void PagedRows::build(const FieldBindings* bindings, platform::StatusHint* hints) {
  // Kept for buildCell, which throws if these bindings are null.
  bindings_ = bindings;
  const int count = table_.last - table_.first + 1;
  const bool grid = table_.grid.used;
  if (hints) hints->clearOn(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // In grid mode the table sets the gap between the page stack and the rows added later by
  // addOutside.
  layout->setSpacing(grid ? table_.grid.spacing : 4);
  auto* stack = new QWidget(this);
  auto* stackLayout = new QGridLayout(stack);
  stackLayout->setContentsMargins(0, 0, 0, 0);
  // The division is exact because the constructor checked it, so 32 rows at 8 a page build pages 1
  // to 4.
  for (int p = 1; p <= count / table_.perPage; ++p) {
    QWidget* page = grid ? buildGridPage(p, hints) : buildPage(p, *bindings, hints);
    // Every page sits at cell (0,0) of the same grid, so the pages overlap and visibility alone
    // decides which one shows.
    stackLayout->addWidget(page, 0, 0);
    pages_.push_back(page);
  }
  layout->addWidget(stack);
  if (grid) {
    // The rows outside the pager follow right under the pages; each row took its Enter chain
    // when it was built, and the Tab order is the order the controls joined the window.
    showPage(1);
    return;
  }
  // The pages keep their rows together, the pager right under them; what height is left
  // stays below.
  if (table_.pager.back) layout->addWidget(buildPager(hints));
  layout->addStretch(1);

  // The Tab key goes row after row, in number order.
  for (int i = 1; i < order_.size(); ++i) QWidget::setTabOrder(order_[i - 1], order_[i]);
  switch (table_.enter) {
    case RowsEnter::Stays: break;
    // A single EnterChain, owned by this widget, spans the whole of order_.
    case RowsEnter::Ring: new platform::EnterChain(order_, true, this); break;
    case RowsEnter::AlongRow:
      // Each row's chain takes its controls from byColumn_ by index, where index 0 is row number
      // `first`. Unlike order_, this list keeps label controls.
      for (int r = 0; r < count; ++r) {
        QList<QWidget*> row;
        for (const auto& column : byColumn_) row << column[std::size_t(r)];
        new platform::EnterChain(row, false, this);
      }
      break;
  }
  // Page 1 starts visible, and the label, if any, shows its text.
  showPage(1);
}

// Looks up the binding for stem plus the two-digit row: stem "DataPrest" and row 7 look for
// "DataPrest07", and a missing binding throws with that name. The binding's kind picks a check
// box, a label showing the cleared text, or a line edit limited by the column's input rule and the
// record field's capacity.
QWidget* PagedRows::buildControl(const RowColumn& column, int row, const FieldBindings& bindings, QWidget* parent) {
  const QString field = QString::fromLatin1(column.stem) + two(row);
  const FieldBinding* binding = bindings.of(field);
  if (!binding) throw std::invalid_argument("a row field the record lacks: " + field.toStdString());
  const common::Field* recordField = bindings.layout().field(field);
  const QString caption = QString::fromUtf8(column.caption);
  // The accessible text is used only when the caption is empty. Caption "Data:" on row 17 is read
  // as "Data: 17".
  const QString name = caption.isEmpty() && column.accessible ? QString::fromUtf8(column.accessible) : caption;
  QWidget* control = nullptr;
  if (binding->kind == ControlKind::CheckBox) {
    control = new QCheckBox(parent);
  } else if (binding->kind == ControlKind::Label) {
    auto* label = new QLabel(binding->cleared, parent);
    label->setAlignment(column.align | Qt::AlignVCenter);
    control = label;
  } else {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(column.align | Qt::AlignVCenter);
    applyInputRule(edit, column.rule, recordField->capacity);
    edit->setText(binding->cleared);
    if (column.usual) fitUsualText(edit, QString::fromUtf8(column.usual));
    control = edit;
  }
  control->setObjectName(binding->control);
  control->setAccessibleName(name + QStringLiteral(" %1").arg(row));
  return control;
}

// Lays a page out as one grid. Row 0 holds the optional header across fields + 2 columns, row 1
// the captions, and row 2 onward the page's rows. Column 0 holds the numbers, columns 1 to fields
// the cells, and column fields + 1 the button.
QWidget* PagedRows::buildGridPage(int page, platform::StatusHint* hints) {
  auto* panel = new QWidget(this);
  if (table_.pagePanel) panel->setObjectName(QString::fromLatin1(table_.pagePanel) + two(page));
  if (hints) hints->clearOn(panel);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  const int fields = int(table_.columns.size());
  // The number, the fields, the button.
  if (QLayout* header = buildPageHeader(page, panel)) grid->addLayout(header, 0, 0, 1, fields + 2);

  // The captions, over their columns; a column of width 0 takes no share of the width left.
  int c = 1;
  for (const RowColumn& spec : table_.columns) {
    auto* caption = new QLabel(QString::fromUtf8(spec.caption), panel);
    caption->setFont(platform::font(QStringLiteral("Verdana"), table_.grid.captionPoints));
    platform::setTextColour(caption, table_.grid.captionColour);
    caption->setAlignment(spec.align | Qt::AlignBottom);
    // Mouse events pass through the caption to whatever lies under it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(caption, 1, c);
    grid->setColumnStretch(c, spec.width);
    ++c;
  }
  // Example: with first 1 and perPage 8, page 3 starts at row 17, and rows 17 to 24 land on grid
  // rows 2 to 9.
  const int firstRow = table_.first + (page - 1) * table_.perPage;
  for (int i = 0; i < table_.perPage; ++i) buildGridRow(firstRow + i, panel, grid, i + 2, hints);
  // An empty row after the last one takes the spare height, so the rows stay at the top.
  grid->setRowStretch(table_.perPage + 2, 1);
  return panel;
}

void PagedRows::buildGridRow(int row, QWidget* panel, QGridLayout* grid, int gridRow, platform::StatusHint* hints) {
  const QString nn = two(row);
  auto* number = new QLabel(QStringLiteral("%1.").arg(row), panel);
  number->setObjectName(QString::fromLatin1(table_.grid.numberStem) + nn);
  number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Every number as wide as the last, measured once: the rows share their font.
  if (numberWidth_ < 0) numberWidth_ = number->fontMetrics().horizontalAdvance(QStringLiteral("%1.").arg(table_.last)) + 2;
  number->setMinimumWidth(numberWidth_);
  platform::setTextColour(number, table_.grid.numberColour);
  number->setAttribute(Qt::WA_TransparentForMouseEvents);
  grid->addWidget(number, gridRow, 0);

  const int fields = int(table_.columns.size());
  QList<QWidget*> along;
  for (int c = 0; c < fields; ++c) {
    QWidget* control = buildCell(c, row, panel, grid, gridRow, c + 1);
    // Label cells are stored here but join neither order_ nor this row's Enter chain.
    byColumn_[std::size_t(c)][std::size_t(row - table_.first)] = control;
    if (!qobject_cast<QLabel*>(control)) {
      order_ << control;
      along << control;
    }
    watchStale(table_.columns[std::size_t(c)], control, row);
  }

  // The button is built only when the table gives a stem. Its name is the stem plus the padded
  // row, and its accessible text fills %1 with the row number.
  if (const RowButton& spec = table_.button; spec.stem) {
    auto* button = new platform::PictureButton(QString::fromLatin1(spec.stem) + nn, QString::fromLatin1(spec.picture),
                                               spec.size, QString::fromUtf8(spec.accessible).arg(row), panel);
    // A picture: clicking it leaves the focus where it is, and the mouse over it goes no
    // further, to the page behind, whose background would empty the status text.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_NoMousePropagation);
    if (hints) hints->add(button, QString::fromUtf8(spec.hint));
    // The lambda captures the row, so each button reports its own row number.
    platform::on(button, &QAbstractButton::clicked, this, [this, row] { emit rowButtonClicked(row); });
    grid->addWidget(button, gridRow, fields + 1, Qt::AlignCenter);
  }
  // Each row gets its own chain as it is built, so a Ring across rows cannot be made here and
  // throws. Stays adds no chain. rowBuilt runs only after the controls, the button and the chain
  // exist.
  if (table_.enter == RowsEnter::AlongRow) new platform::EnterChain(along, false, this);
  else if (table_.enter == RowsEnter::Ring) throw std::invalid_argument("rows in one grid ring no Enter");
  rowBuilt(row);
}

// A Row column empties its own row through emptyStale(row); an Outside column passes 0, which
// emptyStale reads as only what stands outside the rows. Check boxes are watched through toggled
// and edits through textChanged; a label gets no watch.
void PagedRows::watchStale(const RowColumn& column, QWidget* control, int row) {
  if (column.stale == RowColumn::Stale::Nothing) return;
  const int stale = column.stale == RowColumn::Stale::Row ? row : 0;
  // However it changes (a key, a paste, a click, a screen reader's action), not when the
  // program writes it: a record loaded, the clear, a calculation keep the figures they bring.
  const auto empty = [this, stale] {
    if (!platform::programWriting()) emptyStale(stale);
  };
  if (auto* box = qobject_cast<QAbstractButton*>(control))
    platform::on(box, &QAbstractButton::toggled, this, empty);
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    platform::on(edit, &QLineEdit::textChanged, this, empty);
}

// By default a page has no header; the null return skips the addLayout call.
QLayout* PagedRows::buildPageHeader(int, QWidget*) { return nullptr; }

// By default a cell is a bound control, built from bindings_, that build() must have set. With a
// highlight, a HighlightItem lays the highlight and the control out together in the cell.
QWidget* PagedRows::buildCell(int column, int row, QWidget* panel, QGridLayout* grid, int gridRow, int gridColumn) {
  const RowColumn& spec = table_.columns[std::size_t(column)];
  if (!bindings_) throw std::invalid_argument("paged rows without the bindings of their cells");
  QFrame* highlight = spec.highlight ? highlightOf(spec, row, panel) : nullptr;
  QWidget* control = buildControl(spec, row, *bindings_, panel);
  if (highlight) {
    platform::keepHighlightMargins(panel, highlight, platform::MarginMouse::MovesWithoutButton);
    grid->addItem(new platform::HighlightItem(control, highlight), gridRow, gridColumn);
  } else {
    grid->addWidget(control, gridRow, gridColumn);
  }
  return control;
}

// By default there are no row rules.
void PagedRows::rowBuilt(int) {}

// By default nothing is emptied.
void PagedRows::emptyStale(int) {}

// Relies on build() having made the vertical layout. The row goes below the page stack, and its
// fields extend order_ after the rows.
void PagedRows::addOutside(QWidget* row, const QList<QWidget*>& fields) {
  static_cast<QVBoxLayout*>(layout())->addWidget(row);
  order_ << fields;
}

// Lays a page out in blocks of perBlock rows split by separators; within a block, rows sit side by
// side in groups of perColumn. Each group takes span grid columns.
QWidget* PagedRows::buildPage(int page, const FieldBindings& bindings, platform::StatusHint* hints) {
  auto* panel = new QWidget(this);
  if (table_.pagePanel) panel->setObjectName(QString::fromLatin1(table_.pagePanel) + two(page));
  if (hints) hints->clearOn(panel);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);

  const int firstRow = table_.first + (page - 1) * table_.perPage;
  const int perBlock = table_.rowsPerBlock > 0 ? table_.rowsPerBlock : table_.perPage;
  // Example: perPage 32, rowsPerBlock 16 and rowsPerColumn 8 give two blocks of two groups. Row
  // index 13 has inBlock 13, group 1 and gridRow 5, plus 1 if captioned.
  const int perColumn = table_.rowsPerColumn > 0 ? table_.rowsPerColumn : perBlock;
  const int fields = int(table_.columns.size());
  const int span = fields + (table_.numbered ? 1 : 0);  // grid columns of one group of rows
  bool captioned = false;
  // The page is captioned as soon as any column's caption has a first character.
  for (const RowColumn& c : table_.columns) captioned = captioned || *c.caption;

  // Every number takes the width of the widest, so that the fields of all blocks line up.
  int numberWidth = 0;
  if (table_.numbered) {
    // The width is measured over every row from first to last, not only this page's rows, so the
    // pages line up as well.
    const QFontMetrics metrics(panel->font());
    for (int n = table_.first; n <= table_.last; ++n)
      numberWidth = std::max(numberWidth, metrics.horizontalAdvance(QStringLiteral("%1.").arg(n)));
  }

  QGridLayout* grid = nullptr;
  for (int i = 0; i < table_.perPage; ++i) {
    const int row = firstRow + i;
    const int inBlock = i % perBlock;
    // Each block starts a new grid, and every block after the first is preceded by a separator.
    if (inBlock == 0) {
      if (grid) {
        QFrame* line = platform::separator(panel);
        if (hints) hints->clearOn(line);
        column->addWidget(line);
      }
      grid = new QGridLayout;
      grid->setHorizontalSpacing(table_.numbered ? 8 : 4);
      grid->setVerticalSpacing(2);
      column->addLayout(grid);
      if (captioned) {
        // Every side-by-side group repeats the captions in row 0, shifted one column when the rows
        // are numbered.
        for (int group = 0; group < perBlock / perColumn; ++group)
          for (int c = 0; c < fields; ++c)
            grid->addWidget(fieldCaption(QString::fromUtf8(table_.columns[std::size_t(c)].caption), panel), 0,
                            group * span + c + (table_.numbered ? 1 : 0));
      }
      for (int group = 0; group < perBlock / perColumn; ++group)
        for (int c = 0; c < fields; ++c)
          grid->setColumnStretch(group * span + c + (table_.numbered ? 1 : 0), table_.columns[std::size_t(c)].width);
    }
    const int gridRow = inBlock % perColumn + (captioned ? 1 : 0);
    const int group = inBlock / perColumn;
    int gridColumn = group * span;
    if (table_.numbered) {
      auto* number = new QLabel(QStringLiteral("%1.").arg(row), panel);
      number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      number->setMinimumWidth(numberWidth);
      grid->addWidget(number, gridRow, gridColumn++);
    }
    for (int c = 0; c < fields; ++c) {
      const RowColumn& spec = table_.columns[std::size_t(c)];
      QFrame* highlight = spec.highlight ? highlightOf(spec, row, panel) : nullptr;
      if (highlight) platform::keepHighlightMargins(panel, highlight, platform::MarginMouse::MovesWithoutButton);
      QWidget* control = buildControl(spec, row, bindings, panel);
      byColumn_[std::size_t(c)][std::size_t(row - table_.first)] = control;
      if (!qobject_cast<QLabel*>(control)) order_ << control;
      if (highlight)
        grid->addItem(new platform::HighlightItem(control, highlight), gridRow, gridColumn++);
      else
        grid->addWidget(control, gridRow, gridColumn++);
    }
  }
  // The note goes under the rows of every page.
  if (table_.note) {
    auto* note = new QLabel(QString::fromUtf8(table_.note), panel);
    platform::setTextColour(note, QColor(0x1F, 0x3A, 0x5A));
    QFont italic = note->font();
    italic.setItalic(true);
    note->setFont(italic);
    column->addWidget(note);
  }
  // The captions stay on the first row and the note under the last: what height is left
  // stays below them.
  column->addStretch(1);
  return panel;
}

// The label sits between the back and forward buttons, takes the spare width, and starts on page
// 1's text.
QWidget* PagedRows::buildPager(platform::StatusHint* hints) {
  auto* pager = new QWidget(this);
  if (hints) hints->clearOn(pager);
  auto* row = new QHBoxLayout(pager);
  row->setContentsMargins(0, 0, 0, 0);
  back_ = platform::button(QString::fromLatin1(table_.pager.back), QString::fromUtf8(table_.pager.backCaption), pager);
  forward_ = platform::button(QString::fromLatin1(table_.pager.forward), QString::fromUtf8(table_.pager.forwardCaption), pager);
  pageLabel_ = new QLabel(pageText(1), pager);
  pageLabel_->setObjectName(QString::fromLatin1(table_.pager.label));
  pageLabel_->setAlignment(Qt::AlignCenter);
  pageLabel_->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
  platform::on(back_, &QPushButton::clicked, this, &PagedRows::previousPage);
  platform::on(forward_, &QPushButton::clicked, this, &PagedRows::nextPage);
  row->addWidget(back_);
  row->addWidget(pageLabel_, 1);
  row->addWidget(forward_);
  return pager;
}

QWidget* PagedRows::field(int column, int row) const {
  // Returns null outside the table's columns and rows.
  if (column < 0 || column >= int(byColumn_.size()) || row < table_.first || row > table_.last) return nullptr;
  return byColumn_[std::size_t(column)][std::size_t(row - table_.first)];
}

QString PagedRows::pageText(int page) const { return QString::fromUtf8(table_.pager.pageText).arg(page); }

void PagedRows::showPage(int page) {
  // A page out of range is ignored. Otherwise every page except the chosen one is hidden.
  if (page < 1 || page > pageCount()) return;
  for (int p = 1; p <= pageCount(); ++p) pages_[std::size_t(p - 1)]->setVisible(p == page);
  current_ = page;
  if (pageLabel_) pageLabel_->setText(pageText(page));
}

void PagedRows::switchPage(int page, QWidget* focus) {
  // A page out of range is ignored, and the focus does not move.
  if (page < 1 || page > pageCount()) return;
  pages_[std::size_t(page - 1)]->setVisible(true);
  if (focus) focus->setFocus(Qt::OtherFocusReason);
  for (int p = 1; p <= pageCount(); ++p)
    if (p != page) pages_[std::size_t(p - 1)]->setVisible(false);
  current_ = page;
  if (pageLabel_) pageLabel_->setText(pageText(page));
}

// Only an already visible current page skips showPage, and it still returns true. A control
// outside every page, such as one in a row added by addOutside, gives false.
bool PagedRows::showPageOf(const QWidget* control) {
  for (int p = 1; p <= pageCount(); ++p) {
    if (!pages_[std::size_t(p - 1)]->isAncestorOf(control)) continue;
    if (p != current_ || !pages_[std::size_t(p - 1)]->isVisible()) showPage(p);
    return true;
  }
  return false;
}

// Finds the page whose text matches the trimmed label and shows the next one. Example: with
// pageText "pag. %1 / 6" and the label showing "pag. 3 / 6", page 4 is shown. The last page, or a
// label matching no page, does nothing.
void PagedRows::nextPage() {
  // The page the label shows is the one the user sees.
  const QString shown = pageLabel_ ? common::trimmed(pageLabel_->text()) : pageText(current_);
  for (int page = 1; page < pageCount(); ++page)
    if (shown == pageText(page)) return showPage(page + 1);
}

void PagedRows::previousPage() {
  // Searches from the last page down to page 2, so page 1 and a label matching no page do nothing.
  const QString shown = pageLabel_ ? common::trimmed(pageLabel_->text()) : pageText(current_);
  for (int page = pageCount(); page > 1; --page)
    if (shown == pageText(page)) return showPage(page - 1);
}

}  // namespace families
