#include "domain/listlines.h"

#include <QVarLengthArray>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/cp1252.h"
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
LinePiece column(const QStringList& fields, const QString& joint, int width) {
  return LinePiece{{}, fields, width, joint};
}
LinePiece whole(const QString& field) { return LinePiece{{}, {field}, LinePiece::kWhole}; }

FixedWidthLine::FixedWidthLine(const common::RecordLayout& layout, const LineFormat& format) {
  pieces_.reserve(format.size());
  for (const LinePiece& piece : format) {
    Piece p{piece.text, {}, piece.width, piece.joint};
    for (const QString& name : piece.fields) p.fields.push_back(fieldOf(layout, name));
    pieces_.push_back(std::move(p));
  }
}

QString FixedWidthLine::build(const char* record) const {
  // The fields are trimmed first, so that the line is allocated once at its final length:
  // lines are kept by the thousand, and growing each one piece by piece costs more than
  // reading the records they come from. A counted text is trimmed on its bytes (a byte up to
  // 0x20 is the character of the same value) and decoded straight into the line; a
  // terminated text is decoded and trimmed as a text.
  struct Text {
    QByteArrayView bytes;  // a counted field's trimmed bytes
    QString text;          // a terminated field's trimmed text
    qsizetype size() const { return text.isNull() ? bytes.size() : text.size(); }
  };
  QVarLengthArray<Text, 16> texts;
  qsizetype length = 0;
  for (const Piece& piece : pieces_) {
    if (piece.fields.empty()) {
      length += piece.text.size();
      continue;
    }
    qsizetype joined = (qsizetype(piece.fields.size()) - 1) * piece.joint.size();
    for (const common::Field& f : piece.fields) {
      if (f.kind == common::FieldKind::Counted)
        texts.append(Text{common::trimmedCountedBytes(f, record), QString()});
      else
        texts.append(Text{QByteArrayView(), common::trimmed(common::decodeField(f, record + f.offset))});
      joined += texts.last().size();
    }
    length += piece.width == LinePiece::kWhole ? joined : piece.width;
  }

  QString line(length, Qt::Uninitialized);
  QChar* out = line.data();
  qsizetype next = 0;  // the next trimmed field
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
        const qsizetype n = std::min(room, piece.joint.size());
        out = std::copy(piece.joint.cbegin(), piece.joint.cbegin() + n, out);
        room -= n;
      }
      const Text& text = texts[next];
      const qsizetype n = std::min(room, text.size());
      if (text.text.isNull())
        out = common::fromCp1252(text.bytes.data(), n, out);
      else
        out = std::copy(text.text.cbegin(), text.text.cbegin() + n, out);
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

bool sortsBefore(QStringView a, QStringView b) {
  const auto fold = [](char16_t c) -> char16_t { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; };
  const qsizetype n = std::min(a.size(), b.size());
  const char16_t* x = a.utf16();
  const char16_t* y = b.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    if (x[i] == y[i]) continue;
    const char16_t fx = fold(x[i]);
    const char16_t fy = fold(y[i]);
    if (fx != fy) return fx < fy;
  }
  return a.size() < b.size();
}

namespace {

// A line being sorted: a key made of its first eight characters and where the line is. The
// key keeps the order of sortsBefore: each character is folded onto its capital and cut to
// 0xFF (a character above it counts as 0xFF), eight bits each, the first in the highest byte,
// a line shorter than eight characters padded with zeros. Cutting never turns an order
// round, so unequal keys order their lines; equal keys leave it to the whole lines. Most
// comparisons end on the keys, which lie side by side in memory, and never reach the texts.
struct SortEntry {
  quint64 key;
  const char16_t* text;
  qsizetype size;
  qsizetype index;
};

quint64 sortKey(QStringView line) {
  quint64 key = 0;
  const qsizetype n = std::min<qsizetype>(line.size(), 8);
  for (qsizetype i = 0; i < n; ++i) {
    char16_t c = line.utf16()[i];
    if (c >= u'a' && c <= u'z') c = char16_t(c - (u'a' - u'A'));
    key |= quint64(std::min<char16_t>(c, 0xFF)) << (56 - 8 * i);
  }
  return key;
}

}  // namespace

void sortLines(ListedRecords& listed) {
  const qsizetype n = listed.size();
  if (n < 2) return;
  std::vector<SortEntry> entries;
  entries.reserve(std::size_t(n));
  const QString* lines = std::as_const(listed.lines).constData();
  for (qsizetype i = 0; i < n; ++i)
    entries.push_back({sortKey(lines[i]), QStringView(lines[i]).utf16(), lines[i].size(), i});
  std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.key != b.key) return a.key < b.key;
    return sortsBefore(QStringView(a.text, a.size), QStringView(b.text, b.size));
  });
  // The lines are moved once into place: a line is never copied, whatever their number.
  QStringList sortedLines;
  sortedLines.reserve(n);
  std::vector<qint64> sortedRecords;
  sortedRecords.reserve(std::size_t(n));
  QString* source = listed.lines.data();
  for (const SortEntry& e : entries) {
    sortedLines.append(std::move(source[e.index]));
    sortedRecords.push_back(listed.records[std::size_t(e.index)]);
  }
  listed.lines = std::move(sortedLines);
  listed.records = std::move(sortedRecords);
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
