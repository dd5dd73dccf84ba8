#include "families/listlines.h"

#include <QVarLengthArray>
#include <algorithm>
#include <stdexcept>

#include "common/recordarchive.h"
#include "common/text.h"

namespace families {

namespace {

common::Field fieldOf(const common::RecordLayout& layout, const QString& name) {
  const common::Field* field = layout.field(name);
  if (!field) throw std::invalid_argument("no record field '" + name.toStdString() + "' in the layout");
  return *field;
}

}  // namespace

LinePiece separator(const QString& text) { return LinePiece{text, {}, LinePiece::kWhole}; }
LinePiece column(const QString& field, int width) { return LinePiece{{}, {field}, width}; }
LinePiece column(const QStringList& fields, int width) { return LinePiece{{}, fields, width}; }
LinePiece whole(const QString& field) { return LinePiece{{}, {field}, LinePiece::kWhole}; }

FixedWidthLine::FixedWidthLine(const common::RecordLayout& layout, const LineFormat& format) {
  pieces_.reserve(format.size());
  for (const LinePiece& piece : format) {
    Piece p{piece.text, {}, piece.width};
    for (const QString& name : piece.fields) p.fields.push_back(fieldOf(layout, name));
    pieces_.push_back(std::move(p));
  }
}

QString FixedWidthLine::build(const char* record) const {
  // The fields are decoded and trimmed first, so that the line is allocated once at its
  // final length: lines are kept by the thousand, and growing each one piece by piece
  // costs more than reading the records they come from.
  QVarLengthArray<QString, 16> texts;
  qsizetype length = 0;
  for (const Piece& piece : pieces_) {
    if (piece.fields.empty()) {
      length += piece.text.size();
      continue;
    }
    qsizetype joined = qsizetype(piece.fields.size()) - 1;
    for (const common::Field& f : piece.fields) {
      texts.append(common::trimmed(common::decodeField(f, record + f.offset)));
      joined += texts.last().size();
    }
    length += piece.width == LinePiece::kWhole ? joined : piece.width;
  }

  QString line(length, Qt::Uninitialized);
  QChar* out = line.data();
  qsizetype next = 0;  // the next decoded text
  for (const Piece& piece : pieces_) {
    if (piece.fields.empty()) {
      out = std::copy(piece.text.cbegin(), piece.text.cend(), out);
      continue;
    }
    // The joined fields, cut to the column's width; the rest of the column is blanks.
    qsizetype room = piece.width == LinePiece::kWhole ? length : piece.width;
    const QChar* columnStart = out;
    for (std::size_t i = 0; i < piece.fields.size(); ++i, ++next) {
      if (i > 0 && room > 0) {
        *out++ = QLatin1Char(' ');
        --room;
      }
      const QString& text = texts[next];
      const qsizetype n = std::min(room, text.size());
      out = std::copy(text.cbegin(), text.cbegin() + n, out);
      room -= n;
    }
    if (piece.width != LinePiece::kWhole) out = std::fill_n(out, piece.width - (out - columnStart), QLatin1Char(' '));
  }
  return line;
}

CriteriaTest::CriteriaTest(const common::RecordLayout& layout, const QStringList& fields, const QStringList& typed) {
  if (fields.size() != typed.size()) throw std::invalid_argument("criteria and fields differ in number");
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const common::Field field = fieldOf(layout, fields[i]);
    // A criterion of blanks only would match any field holding that run of blanks, and
    // could stand in for a criterion the record fails: it is left out altogether.
    if (common::trimmed(typed[i]).isEmpty()) continue;
    criteria_.push_back({field, common::lowerAZ(typed[i])});
  }
}

bool CriteriaTest::passes(const char* record) const {
  for (const Criterion& c : criteria_) {
    const QString stored = common::lowerAZ(common::decodeField(c.field, record + c.field.offset));
    if (!stored.contains(c.text)) return false;
  }
  return true;
}

void listArchive(const QString& path, const common::RecordLayout& layout,
                 const std::function<bool(const char* record)>& passes, const FixedWidthLine& line,
                 ListedRecords& out) {
  common::RecordArchive archive(path, layout.size());
  archive.scan([&](qint64 index, const char* record) {
    if (passes(record)) {
      out.lines.append(line.build(record));
      out.records.push_back(index);
    }
    return true;
  });
  archive.close();
}

std::function<bool(const char* record)> flagIs(const common::RecordLayout& layout, const QString& field,
                                               const QString& value) {
  const common::Field f = fieldOf(layout, field);
  return [f, value](const char* record) { return common::trimmed(common::decodeField(f, record + f.offset)) == value; };
}

int findNextInList(const QStringList& lines, int selected, const QString& typed, QString& lastFind) {
  const int n = static_cast<int>(lines.size());
  if (n == 0) return -1;
  const int current = selected >= 0 && selected < n ? selected : 0;
  const QString text = common::lowerAZ(typed);
  const bool again = text == lastFind;
  lastFind = text;
  if (text.isEmpty()) return current;
  // A new text tests the first line first; the same text goes on after the selected line
  // and tests that line last.
  const int first = again ? current + 1 : 0;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (common::lowerAZ(lines[i]).contains(text)) return i;
  }
  return current;
}

}  // namespace families
