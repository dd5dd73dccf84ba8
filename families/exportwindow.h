#pragma once
// The export window: the records of one archive in a grid, written on request to a
// spreadsheet file in the program folder and offered for opening. A member is this window
// fed its table; the grid-less export of a window's controls uses the same table, file and
// procedure through exportRows().

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

#include "common/exceltable.h"
#include "families/generateddocument.h"
#include "platform/dialogparts.h"

class QIODevice;
class QLabel;
class QTableView;
namespace common {
class RecordLayout;
}
namespace platform {
class PictureButton;
class StatusHint;
}  // namespace platform

namespace families {

// One exported column: how the grid shows it, how the file writes it, where its value
// comes from.
struct ExportColumn {
  QString name;       // the grid column: "colCognome"
  QString title;      // the grid header, and the file's unless fileTitle is given
  int gridWidth = 0;  // on screen
  int fileWidth = 0;  // the header cell's width in the file
  bool readOnly = true;  // false: the user may type in the grid (never stored, but exported)
  // Rows of an archive: the record fields, each trimmed; two or more are joined by
  // `separator` (the joined text is not trimmed again in the grid; the file trims it).
  QStringList fields;
  QString separator = QStringLiteral(" ");
  // Rows of a window's controls: the control of row NN is this prefix + NN (two digits).
  QString controlPrefix;
  common::CellAlignment alignment = common::CellAlignment::Left;
  // A left-aligned column of amounts or quantities is Numbers: the spreadsheet program may
  // add them up. Every other left-aligned column is kept as text in the spreadsheet.
  common::CellValues values = common::CellValues::Text;
  QString fileTitle;  // the file's title when it differs from the grid header

  QString exportTitle() const { return fileTitle.isEmpty() ? title : fileTitle; }
};

// One column of an archive export as a member writes it in a table: the grid's name, header
// and width, the width of its header cell in the file, the record field it shows and whether
// the user may type in it; it may join a second field after a separator, and may have a file
// header of its own. Its cells are kept as text in the spreadsheet, except in columns of
// amounts and quantities (numbers()).
struct ArchiveColumn {
  const char* name;
  const char* title;
  int gridWidth;
  int fileWidth;
  const char* field;
  bool editable = false;
  const char* fileTitle = nullptr;
  const char* joinedField = nullptr;
  const char* separator = " ";
  bool numbers = false;
  bool rightAligned = false;  // the file's data cells aligned right (totals)
};

// Whether the user may type in a column of the grid (what is typed is exported, never stored).
inline constexpr bool kEditable = true;
inline constexpr bool kFixed = false;

// A column of amounts or quantities: the spreadsheet program may read them as numbers.
constexpr ArchiveColumn numbers(ArchiveColumn column) {
  column.numbers = true;
  return column;
}

// A column whose data cells the file aligns right: amounts the spreadsheet program reads as
// numbers.
constexpr ArchiveColumn alignedRight(ArchiveColumn column) {
  column.rightAligned = true;
  return column;
}

// The export columns of a table of archive columns.
QList<ExportColumn> archiveColumns(std::span<const ArchiveColumn> columns);

// One row a member works out itself: its number in column "N." and one value per column.
struct NumberedRow {
  QString number;
  QStringList values;
};

// The rows of a member that selects records of an archive and orders them itself.
struct SelectedRows {
  // Whether the archive held any record. An archive without records leaves the grid its
  // designed empty rows; records of which none was selected leave it empty, and the file then
  // holds the header row alone.
  bool archiveHasRecords = false;
  std::vector<NumberedRow> rows;  // in the order shown
};

struct ExportTable {
  QString caption;
  QString fileName;   // "Pazienti.xls", in the program folder
  QString sheetName;  // "Riepilogo Pazienti"
  QList<ExportColumn> columns;  // the exported columns, after the grid's row-number column

  // Where the rows come from, one of:
  //  - every record of an archive, in file order: its path (worked out when the window is
  //    shown; `owner` is the window that opened it) and its record layout;
  //  - rows the member works out itself, one value per column, numbered 1, 2, 3 ...;
  //  - rows the member selects from an archive, each with its own number (a dated grid
  //    numbers its appointments in file order and shows them sorted by date).
  // `rows` and `selectedRows` throw what an archive throws when it cannot be read.
  std::function<QString(QWidget* owner)> archivePath;
  const common::RecordLayout* layout = nullptr;
  std::function<QList<QStringList>(QWidget* owner)> rows;
  std::function<SelectedRows(QWidget* owner)> selectedRows;

  QString helpTitle;
  QStringList helpParagraphs;
};

// The family's questions before and after writing the file.
QString exportQuestionBefore();
QString exportQuestionAfter();

// The help of the members that export an archive: the member's first paragraph and the
// family's two.
QStringList exportHelp(const QString& firstParagraph);

// The spreadsheet of a table: its sheet name, and one header cell per column with its file
// title and width.
common::ExcelHtmlTable spreadsheetOf(const ExportTable& table);

// The value of each column in row `number` (from 1) of a window's controls: the trimmed
// text of the control named the column's prefix + the number in two digits.
QStringList controlRow(const QWidget* window, const QList<ExportColumn>& columns, int number);

// Writes the table's spreadsheet from `rowCount` rows (`row` gives the values of row 0,
// 1, ...) piece by piece; throws std::runtime_error when a write fails.
void writeSpreadsheet(QIODevice& file, const ExportTable& table, int rowCount,
                      const std::function<QStringList(int row)>& row);

// The export: asks `questionBefore`, writes the table's file with writeSpreadsheet(), asks
// the family's question after and opens the file on Yes. Failures show the spreadsheet
// failure message.
DocumentOutcome exportRows(QWidget* parent, const QString& questionBefore, const ExportTable& table, int rowCount,
                           const std::function<QStringList(int row)>& row);

class ExportGridModel;

class ExportWindow : public platform::FixedDialog {
  Q_OBJECT
public:
  static constexpr int kInitialRows = 10;
  static QString readyText() { return QStringLiteral("Esportazione archivio in Microsoft Excel."); }
  static QString exportHint() { return QStringLiteral("Esporta l'archivio in formato Microsoft Excel."); }
  static QString helpHint() { return QStringLiteral("Visualizza la pagina della guida sensibile al contesto."); }
  static QString exitHint() { return QStringLiteral("Esci da questo ambiente di lavoro."); }
  // Added to the archive message when the export is asked for over a grid the archive could
  // not fill: a file written from it would lack records, so none is written.
  static QString notExportedText() {
    return QStringLiteral(
        "Le schede non sono state esportate perché l'archivio non è stato letto per intero: il file di Excel "
        "esistente non è stato modificato.");
  }

  ~ExportWindow() override;

  const ExportTable& table() const { return table_; }

  // The controls are built when the window is first shown or first asked for one, not at
  // start-up, where every member is created: the program starts as fast without them.
  void ensureBuilt() const;
  void setVisible(bool visible) override;
  QTableView* grdRecords() const;
  platform::PictureButton* cmdEsporta() const;
  platform::PictureButton* cmdGuida() const;
  platform::PictureButton* cmdEsci() const;
  QLabel* panInfo() const;
  platform::StatusHint* statusHint() const;

  // The grid: column 0 is the row number, columns 1 to n the table's columns.
  int rowCount() const;
  QString cell(int row, int column) const;
  int columnOf(const QString& name) const;  // "colNum" is 0; -1 when unknown

  // Fills the grid from the table's rows (done once, when the window is first shown). An
  // archive that cannot be read is reported and the grid keeps the rows filled so far (a
  // member's selection: its designed empty rows); such a grid is never exported
  // (gridIsWhole() is false).
  void fillGrid();
  bool gridIsWhole() const { return fillFailure_.isEmpty(); }

  // The file the export writes: the grid as it stands now, column 0 left out.
  void writeSpreadsheet(QIODevice& file) const;
  QByteArray spreadsheet() const;

  // Writes the grid to the file, or, when the grid could not be filled from the archive,
  // writes nothing and says why.
  void cmdEsportaClick();
  void cmdGuidaClick();
  void cmdEsciClick();

protected:
  ExportWindow(ExportTable table, QWidget* owner);

  void showEvent(QShowEvent* event) override;

private:
  void build();
  void fillFromArchive();
  void fillFromRows();
  void fillFromSelection();
  QStringList gridRow(int row) const;  // columns 1 to n

  ExportTable table_;
  ExportGridModel* model_;
  mutable bool built_ = false;
  QTableView* grid_ = nullptr;
  platform::PictureButton* export_ = nullptr;
  platform::PictureButton* help_ = nullptr;
  platform::PictureButton* exit_ = nullptr;
  QLabel* info_ = nullptr;
  platform::StatusHint* hints_ = nullptr;
  bool filled_ = false;
  QString fillFailure_;  // the message the failed fill showed; empty while the grid is whole
};

}  // namespace families
