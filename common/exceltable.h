#pragma once
// The spreadsheet file of the exports: an HTML table with the office-suite namespaces, which
// spreadsheet programs open as a worksheet. Windows-1252, no byte-order mark, one line: the
// fragments follow one another with no line break of their own.
//
// The fixed fragments, the sheet name and the column titles are written as they stand. Each
// value is trimmed and escaped for HTML ("&", "<", ">" and the double quote as entities), and
// a character Windows-1252 lacks is written as a numeric reference "&#N;", so no value can
// break the table and none is turned into "?".
//
// A spreadsheet program guesses numbers from the text of a cell: "00100" would become 100 and
// a 20-digit card number lose its last digits. So the data cells of a text column carry the
// marks that make both spreadsheet programs keep them as text: the number format "\@" in the
// cell's style for Excel and the attribute sdnum="1040;0;@" for LibreOffice. Right-aligned
// columns and columns of numbers (amounts, quantities) are left to the spreadsheet program.
// The header cells keep their fixed form: their titles are words no program reads as numbers.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace common {

// The four HTML entities: & -> &amp;  < -> &lt;  > -> &gt;  " -> &quot;.
QString htmlEscaped(const QString& value);

// A value as the table writes it: escaped, in Windows-1252, characters outside the code
// page as "&#N;" (N the decimal code point). Not trimmed.
QByteArray htmlValueBytes(const QString& value);

enum class CellAlignment { Left, Right };

// What a spreadsheet program may make of the values of a left-aligned column.
enum class CellValues {
  Text,     // codes, names, dates: kept as typed
  Numbers,  // amounts and quantities: read as numbers, so that they can be added up
};

struct ExcelColumn {
  QString title;  // the header cell's text
  int width = 0;  // the header cell's width attribute
  CellAlignment alignment = CellAlignment::Left;  // of the data cells
  CellValues values = CellValues::Text;           // of a left-aligned column's data cells

  // Whether the data cells carry the text marks: left-aligned columns of text.
  bool markedAsText() const { return alignment == CellAlignment::Left && values == CellValues::Text; }
};

// The file is built as it goes: the header when the table is made, one data row per
// addRow, the closing fragments added by bytes() (or finish()).
class ExcelHtmlTable {
public:
  ExcelHtmlTable(const QString& sheetName, QList<ExcelColumn> columns);

  const QList<ExcelColumn>& columns() const { return columns_; }

  // One data row: one cell per column, in column order, holding the trimmed value; a
  // missing value is an empty cell and values beyond the last column are not written.
  // A row is written also when every cell is empty.
  void addRow(const QStringList& values);

  // The whole file: the opening fragments, the header row, the data rows, the closing ones.
  QByteArray bytes() const;
  // The same, without a copy; the table is left empty.
  QByteArray takeBytes();

  // Writing the file piece by piece, so that a large export is never held whole: the bytes
  // built since the last drop; dropping them (the buffer is kept for the next rows); and
  // the closing fragments, added to what is pending. bytes() and takeBytes() give the whole
  // file only while nothing has been dropped.
  const QByteArray& pending() const { return body_; }
  void dropPending() { body_.resize(0); }
  void finish() { body_ += closing(); }

  // The fixed parts of the file, around the header cells and the data rows.
  static QByteArray opening(const QString& sheetName);  // up to the header row's "<tr>"
  static QByteArray closing();                          // "</table></body></html>"

private:
  QList<ExcelColumn> columns_;
  QByteArray body_;
};

}  // namespace common
