#pragma once
// The widget-free core of the list windows (the search windows and the filtered lists):
// the fixed-width line of a record, the criteria test of a search, the reading of an
// archive into list lines, and the find-next over the lines. Everything here works on
// record bytes and texts, so it is tested on tables of records and timed without a window.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

#include "common/recordlayout.h"

namespace families {

// One piece of a list line: a fixed text, or a column of record fields.
struct LinePiece {
  static constexpr int kWhole = -1;

  QString text;        // a fixed separator, shown as it is (only when `fields` is empty)
  QStringList fields;  // record fields, each trimmed, joined by `joint`
  int width = kWhole;  // padded with blanks or cut to this many characters; kWhole keeps the
                       // joined text whole, without padding
  QString joint = QStringLiteral(" ");  // between two fields of the column ("7/2025 del 10/06/2025")
};
using LineFormat = std::vector<LinePiece>;

// Shorthands for the line tables of the windows.
LinePiece separator(const QString& text);
LinePiece column(const QString& field, int width);
LinePiece column(const QStringList& fields, int width);
// A column of several fields joined by `joint` (" del "), the joined text padded or cut.
LinePiece column(const QStringList& fields, const QString& joint, int width);
LinePiece whole(const QString& field);

// FixedWidthLine: the list line of a record of one layout. Each field is trimmed; the fields
// of a column are joined by its joint, and the column is padded with blanks to its width or
// cut to its first characters without a mark (the joint is cut like the fields); the
// separators stand as they are. Only the fields the line uses are decoded.
class FixedWidthLine {
public:
  // Throws std::invalid_argument for a field the layout does not have.
  FixedWidthLine(const common::RecordLayout& layout, const LineFormat& format);

  // `record` holds at least the layout's size in bytes.
  QString build(const char* record) const;
  QString build(const QByteArray& record) const { return build(record.constData()); }

private:
  struct Piece {
    QString text;
    std::vector<common::Field> fields;
    int width;
    QString joint;
  };
  std::vector<Piece> pieces_;
};

// The criteria test of CriteriaSearch: each criterion is looked for in its own field only.
// A criterion whose trimmed text is empty is left out; every other one must occur in its
// field, lower-cased A to Z on both sides, the criterion as typed (not trimmed) and the field
// as stored. With no criterion left every record passes.
class CriteriaTest {
public:
  // fields[i] is the field of typed[i]. Throws std::invalid_argument for a field the layout
  // does not have or when the two lists differ in length.
  CriteriaTest(const common::RecordLayout& layout, const QStringList& fields, const QStringList& typed);

  // The number of criteria that count: those whose trimmed text is not empty.
  int count() const { return static_cast<int>(criteria_.size()); }

  bool passes(const char* record) const;
  bool passes(const QByteArray& record) const { return passes(record.constData()); }

private:
  struct Criterion {
    common::Field field;
    QString text;  // lower-cased
  };
  std::vector<Criterion> criteria_;
};

// The lines of a list and, beside each, the 0-based index of the record it shows.
struct ListedRecords {
  QStringList lines;
  std::vector<qint64> records;
  qsizetype size() const { return lines.size(); }
};

// The order of a list window's lines: the archive's, or sorted by their text.
enum class ListOrder {
  Archive,  // file order
  Sorted,   // ascending by sortsBefore, records of equal lines in file order
};

// The order of a sorted list: the lines compared character by character, the letters a to z
// equal to A to Z and every other character by its code (UTF-16 code unit; every character a
// Windows-1252 record can hold is a single unit). The letters are compared as capitals, so the
// six characters between "Z" and "a" ("[", "\", "]", "^", "_", "`") sort after every letter and
// before the accented ones. A line that is the beginning of another sorts first.
bool sortsBefore(QStringView a, QStringView b);

// Puts the lines in ascending order by sortsBefore. The sort is stable, so equal lines keep
// their file order, and each line keeps the index of the record it shows.
void sortLines(ListedRecords& listed);

// Reads the archive at `path` record by record in file order (never the whole file at once)
// and appends to `out` the line of every record that `passes`. The archive is opened by the
// archive rule (a missing file is created empty) and closed before returning. Throws
// common::ArchiveError on any failure; the records listed before it stay in `out`.
void listArchive(const QString& path, const common::RecordLayout& layout,
                 const std::function<bool(const char* record)>& passes, const FixedWidthLine& line, ListedRecords& out);

// The fixed test of a filtered list on a yes/no mark: the field's trimmed text equals
// `value` ("Sì" or "No") exactly and case-sensitively, so "si", "SI" or an empty mark pass
// neither. Throws std::invalid_argument for a field the layout does not have.
std::function<bool(const char* record)> flagIs(const common::RecordLayout& layout, const QString& field,
                                               const QString& value);

// FindNextInList over `lines` (not empty), with `selected` the selected line (-1 for none)
// and `lastFind` the window class's last find text. The typed text, lower-cased A to Z and
// not trimmed, is looked for in each line lower-cased the same way: a text other than the
// last one tests the lines from the first, the same text tests from the line after the
// selected one, wrapping from the last line to the first and testing the selected line
// last. An empty text matches nothing. Returns the line to select: the matching line, or
// else the selected one (the first line when none was selected). `lastFind` becomes the
// lower-cased typed text.
int findNextInList(const QStringList& lines, int selected, const QString& typed, QString& lastFind);

}  // namespace families
