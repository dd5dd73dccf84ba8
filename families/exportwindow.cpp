/*
 * Builds spreadsheet exports of record tables and the window that shows their rows in a grid
 * first. The free functions turn an ExportTable into an ExcelHtmlTable and stream rows into a
 * device. ExportWindow builds its widgets lazily, on first visibility or on the first accessor
 * call. It fills its grid once, on first show, from an archive, a member's selection or computed
 * rows. A failed fill is kept in fillFailure_, reported, and then makes cmdEsportaClick refuse to
 * write, so a partial grid never reaches the file.
 */
#include "families/exportwindow.h"

#include <QAbstractTableModel>
#include <QBuffer>
#include <QIODevice>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "families/recordbrowser.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"
#include "dialogs/tfrmguida.h"

namespace families {

// Callers pass the question before themselves, while exportRows always asks this family's question
// after.
QString exportQuestionBefore() {
  return QStringLiteral(
      "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
      "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString exportQuestionAfter() {
  return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
}

// Always three paragraphs: the caller's own first, then the two shared by every archive export.
QStringList exportHelp(const QString& firstParagraph) {
  return {firstParagraph,
          QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                         "Excel. Questa operazione crea in tempo reale un file in") +
              QStringLiteral(" formato XLS contenente le schede in archivio, che potrà essere aperto immediatamente "
                             "rispondendo affermativamente al messaggio di domanda che appare."),
          QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                         "qualsiasi.")};
}

// Only file-side properties are copied, in table order: export title, file width, alignment and
// value kind; grid widths and row sources do not reach the sheet.
common::ExcelHtmlTable spreadsheetOf(const ExportTable& table) {
  QList<common::ExcelColumn> columns;
  columns.reserve(table.columns.size());
  for (const ExportColumn& c : table.columns) columns.push_back({c.exportTitle(), c.fileWidth, c.alignment, c.values});
  return common::ExcelHtmlTable(table.sheetName, std::move(columns));
}

// A RecordBrowserForm is searched with its own control lookup, any other window by object name
// among its children. A missing control or a null window gives an empty string, so the list always
// has one value per column.
QStringList controlRow(const QWidget* window, const QList<ExportColumn>& columns, int number) {
  const auto* form = qobject_cast<const RecordBrowserForm*>(window);
  // The width of 2 is a minimum, padded with '0': 3 becomes "03", 12 stays "12", 123 stays "123".
  const QString suffix = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
  QStringList values;
  values.reserve(columns.size());
  for (const ExportColumn& column : columns) {
    const QString name = column.controlPrefix + suffix;
    const QWidget* control = nullptr;
    if (form)
      control = form->control(name);
    else if (window)
      control = window->findChild<QWidget*>(name);
    values << (control ? common::trimmed(platform::controlText(control)) : QString());
  }
  return values;
}

void writeSpreadsheet(QIODevice& file, const ExportTable& table, int rowCount,
                      const std::function<QStringList(int row)>& row) {
  // Written in pieces of about a megabyte, so that an archive of thousands of cards is
  // never held whole as a file in memory.
  constexpr qsizetype kPiece = 1 << 20;
  common::ExcelHtmlTable sheet = spreadsheetOf(table);
  for (int r = 0; r < rowCount; ++r) {
    sheet.addRow(row(r));
    // A single long row can push the pending text past 1 << 20 = 1048576 bytes before the check,
    // so a written piece may be somewhat larger than a megabyte.
    if (sheet.pending().size() >= kPiece) {
      writeAll(file, sheet.pending());
      sheet.dropPending();
    }
  }
  // Whatever is still pending after finish() is written here; for a table that never reached a
  // megabyte this is the only write.
  sheet.finish();
  writeAll(file, sheet.pending());
}

DocumentOutcome exportRows(QWidget* parent, const QString& questionBefore, const ExportTable& table, int rowCount,
                           const std::function<QStringList(int row)>& row) {
  // Wraps the streaming writer in the device callback that writeGeneratedDocument takes; file
  // name, questions and failure message are passed alongside.
  const std::function<void(QIODevice&)> write = [&](QIODevice& file) { writeSpreadsheet(file, table, rowCount, row); };
  return writeGeneratedDocument(parent, questionBefore, table.fileName, write, exportQuestionAfter(),
                                spreadsheetFailureMessage());
}

// ---- the grid ------------------------------------------------------------------------------

// A grid of texts: column 0 the row number, then one column per exported column. Cells of
// columns without the read-only mark can be edited; what is typed stays in the grid.
class ExportGridModel : public QAbstractTableModel {
public:
  // The model keeps its own headers and marks: it may outlive the window's table while the
  // window is being destroyed.
  ExportGridModel(const ExportTable& table, QObject* parent) : QAbstractTableModel(parent) {
    // Column 0, headed "N.", is never editable; each table column adds one title and one mark, so
    // titles_ and editable_ both hold columns_ entries.
    titles_ << QStringLiteral("N.");
    editable_.push_back(false);
    for (const ExportColumn& column : table.columns) {
      titles_ << column.title;
      editable_.push_back(!column.readOnly);
    }
    columns_ = int(titles_.size());
    // Starts with kInitialRows empty rows: with 3 table columns that is 10 × 4 = 40 cells. These
    // rows stay when no fill replaces them.
    cells_.resize(std::size_t(ExportWindow::kInitialRows) * std::size_t(columns_));
  }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

  // The row count is derived from the cells: 40 cells over 4 columns gives 10. columns_ is at
  // least 1, so the division never meets zero.
  int rows() const { return int(cells_.size() / std::size_t(columns_)); }
  int columns() const { return columns_; }

  // Row-major, with no bounds check: row r, column c is cell r * columns_ + c. Callers keep both
  // in range.
  const QString& at(int row, int column) const { return cells_[std::size_t(row) * columns_ + column]; }
  QString& at(int row, int column) { return cells_[std::size_t(row) * columns_ + column]; }

  // Changes the number of rows; call between beginResetModel and endResetModel.
  void resizeRows(int rows) { cells_.assign(std::size_t(rows) * std::size_t(columns_), QString()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return at(index.row(), index.column());
    // Every cell is shown left-aligned, whatever alignment the column has in the file.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    // Non-edit roles and non-editable columns are refused, so column 0 and fixed columns cannot be
    // changed through the view.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    at(index.row(), index.column()) = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_[std::size_t(index.column())]) f |= Qt::ItemIsEditable;
    return f;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_) return {};
    return titles_[section];
  }

  using QAbstractTableModel::beginResetModel;
  using QAbstractTableModel::endResetModel;

private:
  QStringList titles_;
  std::vector<bool> editable_;
  int columns_;
  std::vector<QString> cells_;
};

namespace {

// What is typed into a cell reaches the grid at every keystroke, as in a string grid: an
// export run while a cell is still being edited writes what the cell shows.
class TypingDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      edit->setObjectName(QStringLiteral("edtCella"));
      edit->setAccessibleName(QStringLiteral("Cella della griglia"));
      auto* self = const_cast<TypingDelegate*>(this);
      // Each keystroke commits the editor's text through setData at once, not only when editing
      // ends. The const_cast is needed because createEditor is const while commitData is a signal
      // of the delegate.
      platform::on(edit, &QLineEdit::textEdited, self, [self, edit] { emit self->commitData(edit); });
    }
    return editor;
  }
};

// A record's value for a column: the trimmed fields joined by the column's separator.
struct ColumnSource {
  std::vector<const common::Field*> fields;
  QString separator;
};

// Each field is trimmed before joining, but the joined text is not: "Rossi  " and "Mario" with
// separator " " give "Rossi Mario", while "Rossi" and an empty field give "Rossi ".
QString valueOf(const ColumnSource& source, const char* record) {
  QString value;
  bool first = true;
  for (const common::Field* field : source.fields) {
    if (!first) value += source.separator;
    first = false;
    value += common::trimmed(common::decodeField(*field, record + field->offset));
  }
  return value;
}

}  // namespace

// ---- the window ----------------------------------------------------------------------------

ExportWindow::ExportWindow(ExportTable table, QWidget* owner)
    : FixedDialog(owner, table.caption, QSize(862, 560), Placement::Screen), table_(std::move(table)) {
  // The model exists before build(), so rowCount(), cell() and fillGrid() work on a window whose
  // widgets are not yet made; the window is its parent.
  model_ = new ExportGridModel(table_, this);
}

// built_ is set before build() runs, so an accessor or setVisible reached during the build returns
// at once instead of building again. The const_cast serves the const accessors.
void ExportWindow::ensureBuilt() const {
  if (built_) return;
  built_ = true;
  const_cast<ExportWindow*>(this)->build();
}

void ExportWindow::setVisible(bool visible) {
  // Only showing builds; hiding a window never built does not create its widgets.
  if (visible) ensureBuilt();
  FixedDialog::setVisible(visible);
}

QTableView* ExportWindow::grdRecords() const {
  ensureBuilt();
  return grid_;
}

platform::PictureButton* ExportWindow::cmdEsporta() const {
  ensureBuilt();
  return export_;
}

platform::PictureButton* ExportWindow::cmdGuida() const {
  ensureBuilt();
  return help_;
}

platform::PictureButton* ExportWindow::cmdEsci() const {
  ensureBuilt();
  return exit_;
}

QLabel* ExportWindow::panInfo() const {
  ensureBuilt();
  return info_;
}

platform::StatusHint* ExportWindow::statusHint() const {
  ensureBuilt();
  return hints_;
}


void ExportWindow::build() {

  auto* shpSfondo = new platform::Panel(QStringLiteral("shpSfondo"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 6, this);
  auto* lblTitolo = new QLabel(common::trimmed(table_.caption), shpSfondo);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  platform::setTextColour(lblTitolo, QColor(0x1F, 0x4E, 0x79));
  auto* heading = new QHBoxLayout(shpSfondo);
  heading->setContentsMargins(12, 6, 12, 6);
  heading->addWidget(lblTitolo);

  auto* panContainer = new platform::Panel(QStringLiteral("panContainer"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 6, this);
  grid_ = new QTableView(panContainer);
  grid_->setObjectName(QStringLiteral("grdRecords"));
  grid_->setAccessibleName(QStringLiteral("Schede in archivio"));
  grid_->setModel(model_);
  grid_->setItemDelegate(new TypingDelegate(grid_));
  grid_->setAlternatingRowColors(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setHighlightSections(false);
  // The number column is 60 pixels wide; table column c goes to grid column c + 1 with its own
  // gridWidth.
  grid_->setColumnWidth(0, 60);
  for (int c = 0; c < table_.columns.size(); ++c) grid_->setColumnWidth(c + 1, table_.columns[c].gridWidth);
  grid_->setFixedSize(821, 409);
  auto* container = new QVBoxLayout(panContainer);
  container->setContentsMargins(8, 8, 8, 8);
  container->addWidget(grid_, 0, Qt::AlignCenter);

  export_ = new platform::PictureButton(QStringLiteral("cmdEsporta"), QStringLiteral("esporta.svg"), QSize(48, 48),
                                           QStringLiteral("Esporta archivio"), this);
  help_ = new platform::PictureButton(QStringLiteral("cmdGuida"), QStringLiteral("guida.svg"), QSize(48, 48),
                                         QStringLiteral("Guida"), this);
  exit_ = new platform::PictureButton(QStringLiteral("cmdEsci"), QStringLiteral("esci.svg"), QSize(48, 48),
                                        QStringLiteral("Esci"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(export_);
  buttons->addStretch(1);
  buttons->addWidget(help_);
  buttons->addWidget(exit_);

  auto* shpInfo = new platform::Panel(QStringLiteral("shpInfo"), QColor(0x6A, 0x5A, 0xCD), QColor(), 4, this);
  info_ = new QLabel(readyText(), shpInfo);
  info_->setObjectName(QStringLiteral("panInfo"));
  info_->setAccessibleName(QStringLiteral("Barra di stato"));
  info_->setFont(platform::font(QStringLiteral("Tahoma"), 12));
  platform::setTextColour(info_, Qt::white);
  auto* status = new QHBoxLayout(shpInfo);
  status->setContentsMargins(10, 3, 10, 3);
  status->addWidget(info_);
  shpInfo->setFixedHeight(26);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 8);
  layout->setSpacing(6);
  layout->addWidget(shpSfondo);
  layout->addWidget(panContainer, 1);
  layout->addLayout(buttons);
  layout->addWidget(shpInfo);

  // Each button's hint text is registered for the status label; the background widgets, the grid's
  // viewport included, are handed to clearOn.
  hints_ = new platform::StatusHint(info_, this);
  hints_->add(export_, exportHint());
  hints_->add(help_, helpHint());
  hints_->add(exit_, exitHint());
  for (QWidget* background : {static_cast<QWidget*>(this), static_cast<QWidget*>(panContainer),
                              static_cast<QWidget*>(grid_), grid_->viewport(),
                              static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(shpSfondo)})
    hints_->clearOn(background);

  // The handlers are public members, so they can also be called without the buttons.
  platform::on(export_, &QAbstractButton::clicked, this, &ExportWindow::cmdEsportaClick);
  platform::on(help_, &QAbstractButton::clicked, this, &ExportWindow::cmdGuidaClick);
  platform::on(exit_, &QAbstractButton::clicked, this, &ExportWindow::cmdEsciClick);
}

ExportWindow::~ExportWindow() = default;

// Before the first fill this is kInitialRows.
int ExportWindow::rowCount() const { return model_->rows(); }

QString ExportWindow::cell(int row, int column) const {
  // Out-of-range indices give an empty string instead of touching the model; column 0 holds the
  // row number, for example "1" in row 0 after an archive fill.
  if (row < 0 || row >= model_->rows() || column < 0 || column >= model_->columns()) return QString();
  return model_->at(row, column);
}

// "colNum" gives 0 and a table column's name gives its position plus one, the first match winning
// among duplicates; an unknown name gives -1.
int ExportWindow::columnOf(const QString& name) const {
  if (name == QLatin1String("colNum")) return 0;
  for (int c = 0; c < table_.columns.size(); ++c)
    if (table_.columns[c].name == name) return c + 1;
  return -1;
}

void ExportWindow::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  // The fill happens on the first show only: later shows keep the grid, text typed into it
  // included. A window that is never shown keeps its initial empty rows.
  if (!filled_) {
    filled_ = true;
    fillGrid();
  }
}

void ExportWindow::fillGrid() {
  // An archive needs both a layout and a path; otherwise the selection is used, then the computed
  // rows. With none of them set, the grid keeps its empty rows and fillFailure_ stays empty.
  if (table_.layout && table_.archivePath)
    fillFromArchive();
  else if (table_.selectedRows)
    fillFromSelection();
  else if (table_.rows)
    fillFromRows();
}

void ExportWindow::fillFromArchive() {
  std::vector<ColumnSource> sources;
  sources.reserve(table_.columns.size());
  for (const ExportColumn& column : table_.columns) {
    ColumnSource source{{}, column.separator};
    for (const QString& name : column.fields) {
      const common::Field* field = table_.layout->field(name);
      // In debug builds a field missing from the layout stops at the assertion; otherwise the
      // column simply lacks that field's text.
      Q_ASSERT_X(field, "ExportWindow", "an exported field missing from the record layout");
      if (field) source.fields.push_back(field);
    }
    sources.push_back(std::move(source));
  }

  // The grid is reset once around the whole fill, so that thousands of records do not
  // each redraw it; the rows filled before a failure stay.
  fillFailure_.clear();
  model_->beginResetModel();
  try {
    // The path is worked out only now, with the record size taken from the layout; a throw while
    // opening, counting, scanning or closing reaches the catch below.
    common::RecordArchive archive(table_.archivePath(parentWidget()), table_.layout->size());
    const qint64 count = archive.count();
    if (count > 0) {
      // The model counts rows as int, so a larger count is clamped to the int maximum.
      model_->resizeRows(int(std::min<qint64>(count, std::numeric_limits<int>::max())));
      // Read in blocks, a record at a time into the grid: the archive is never held whole.
      archive.scan([&](qint64 index, const char* record) {
        // Returning false ends the scan.
        if (index >= model_->rows()) return false;  // records appended since the count
        const int r = int(index);
        model_->at(r, 0) = QString::number(r + 1);
        // Table column c is grid column c + 1: with two sources, record 0 fills row 0 as "1", the
        // first joined value and the second.
        for (std::size_t c = 0; c < sources.size(); ++c) model_->at(r, int(c) + 1) = valueOf(sources[c], record);
        return true;
      });
    }
    archive.close();
  } catch (const std::exception& e) {
    fillFailure_ = common::archiveErrorMessage(e);
  }
  // Reached on both paths, so every beginResetModel is matched. After a failure the rows read so
  // far keep their values and the others stay empty.
  model_->endResetModel();
  // A grid that silently lacked records would pass for the whole archive: say so.
  if (!fillFailure_.isEmpty()) platform::showMessage(this, fillFailure_);
}

void ExportWindow::fillFromRows() {
  fillFailure_.clear();
  model_->beginResetModel();
  try {
    // An empty list leaves the model without a resize, so the grid keeps its initial empty rows.
    const QList<QStringList> rows = table_.rows(parentWidget());
    if (!rows.isEmpty()) {
      model_->resizeRows(int(rows.size()));
      for (int r = 0; r < rows.size(); ++r) {
        model_->at(r, 0) = QString::number(r + 1);
        // Values beyond the table's columns are dropped, and short rows leave their later cells
        // empty: with 2 table columns, {"a","b","c"} fills "a" and "b".
        for (int c = 0; c < rows[r].size() && c + 1 < model_->columns(); ++c) model_->at(r, c + 1) = rows[r][c];
      }
    }
  } catch (const std::exception& e) {
    fillFailure_ = common::archiveErrorMessage(e);
  }
  model_->endResetModel();
  if (!fillFailure_.isEmpty()) platform::showMessage(this, fillFailure_);
}

void ExportWindow::fillFromSelection() {
  fillFailure_.clear();
  SelectedRows selection;
  try {
    // The call is made outside any model reset, so a throw leaves the grid exactly as it was.
    selection = table_.selectedRows(parentWidget());
  } catch (const std::exception& e) {
    // Nothing of a selection cut short is shown: its rows would pass for the whole list.
    fillFailure_ = common::archiveErrorMessage(e);
  }
  // An archive without records keeps the grid's initial rows, while records with none selected
  // resize it to zero rows.
  if (fillFailure_.isEmpty() && selection.archiveHasRecords) {
    model_->beginResetModel();
    const int rows = int(std::min<std::size_t>(selection.rows.size(), std::size_t(std::numeric_limits<int>::max())));
    model_->resizeRows(rows);
    for (int r = 0; r < rows; ++r) {
      NumberedRow& row = selection.rows[std::size_t(r)];
      // The strings are moved, since selection is a local discarded when this method returns.
      model_->at(r, 0) = std::move(row.number);
      for (int c = 0; c < row.values.size() && c + 1 < model_->columns(); ++c)
        model_->at(r, c + 1) = std::move(row.values[c]);
    }
    model_->endResetModel();
  }
  if (!fillFailure_.isEmpty()) platform::showMessage(this, fillFailure_);
}

// Column 0 is left out: with 3 table columns, row r gives cells 1 to 3.
QStringList ExportWindow::gridRow(int row) const {
  QStringList values;
  values.reserve(model_->columns() - 1);
  for (int c = 1; c < model_->columns(); ++c) values << model_->at(row, c);
  return values;
}

void ExportWindow::writeSpreadsheet(QIODevice& file) const {
  // The qualified name is needed because this member hides the free function of the same name.
  families::writeSpreadsheet(file, table_, model_->rows(), [this](int row) { return gridRow(row); });
}

// Unlike the export, the whole file is held in memory here, for callers that need its bytes.
QByteArray ExportWindow::spreadsheet() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  writeSpreadsheet(buffer);
  return buffer.data();
}

void ExportWindow::cmdEsportaClick() {
  // Kept as a copy, a file written from a grid that lacks records would lose them: nothing
  // is written, so the file of an earlier export stays as it was.
  if (!gridIsWhole()) {
    // The archive message is followed by a blank line and the text saying nothing was exported.
    platform::showMessage(this, fillFailure_ + QStringLiteral("\n\r\n\r") + notExportedText());
    return;
  }
  // The outcome of the export is not used here.
  exportRows(this, exportQuestionBefore(), table_, model_->rows(), [this](int row) { return gridRow(row); });
}

void ExportWindow::cmdGuidaClick() { dialogs::showHelp(this, table_.helpTitle, dialogs::joinParagraphs(table_.helpParagraphs)); }

void ExportWindow::cmdEsciClick() { closeDialog(); }

// The main field is always added; a joined field adds a second one and its separator, and
// otherwise the default " " stays. A null fileTitle leaves it empty, so exportTitle() falls back
// to the grid title; editable is inverted into readOnly.
QList<ExportColumn> archiveColumns(std::span<const ArchiveColumn> columns) {
  QList<ExportColumn> list;
  for (const ArchiveColumn& c : columns) {
    ExportColumn column;
    column.name = QString::fromLatin1(c.name);
    column.title = QString::fromUtf8(c.title);
    column.gridWidth = c.gridWidth;
    column.fileWidth = c.fileWidth;
    column.readOnly = !c.editable;
    column.fields << QString::fromLatin1(c.field);
    if (c.joinedField) {
      column.fields << QString::fromLatin1(c.joinedField);
      column.separator = QString::fromUtf8(c.separator);
    }
    if (c.fileTitle) column.fileTitle = QString::fromUtf8(c.fileTitle);
    if (c.numbers) column.values = common::CellValues::Numbers;
    if (c.rightAligned) column.alignment = common::CellAlignment::Right;
    list.push_back(column);
  }
  return list;
}

}  // namespace families
