#pragma once
// Record layouts: a record is a table of text fields packed back to back with no gaps.
//
// Two encodings of a text field of capacity N, each taking N + 1 bytes:
//  - counted text: one length byte L (0 to N), then L characters in Windows-1252;
//  - terminated text: the characters in Windows-1252, then a zero byte.
// Records are always encoded afresh: every byte after a text is zero, so nothing of a
// record that passed through the same buffer earlier can end up inside another one.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <vector>

namespace common {

enum class FieldKind { Counted, Terminated };

struct FieldSpec {
  QString name;
  int capacity;
  FieldKind kind = FieldKind::Counted;
};

struct Field {
  QString name;
  int capacity;
  FieldKind kind;
  int offset;  // of the field's first byte (the length byte of a counted text)
  int size() const { return capacity + 1; }
};

// Numbered rows: rows("DataPrest", 1, 96, 10) gives DataPrest01 to DataPrest96, each of
// capacity 10. Numbers have at least two digits.
std::vector<FieldSpec> rows(const QString& prefix, int first, int last, int capacity,
                            FieldKind kind = FieldKind::Counted);

// The attachment slots a register record ends with: the three file names File01 to File03,
// then their descriptions Desc01 to Desc03, 250 characters each.
inline constexpr int kAttachmentSlots = 3;
inline constexpr int kAttachmentCapacity = 250;
std::vector<FieldSpec> attachmentFields();

class RecordLayout {
public:
  // Offsets follow from the order. Throws std::invalid_argument for an empty or repeated
  // name, a capacity below 1, or a counted text above 255 (its length must fit one byte).
  explicit RecordLayout(std::vector<FieldSpec> specs);

  int size() const { return size_; }
  const std::vector<Field>& fields() const { return fields_; }
  const Field* field(const QString& name) const;  // exact name; nullptr when absent
  int indexOf(const QString& name) const;         // exact name; -1 when absent

private:
  std::vector<Field> fields_;
  QHash<QString, int> index_;
  int size_ = 0;
};

// One record's values, in the layout's field order.
using RecordValues = std::vector<QString>;

// The whole record, layout.size() bytes. Counted texts are trimmed (characters up to
// U+0020 at both ends), converted to Windows-1252 ('?' for a character the code page
// lacks), cut to the capacity, and preceded by the number of characters kept. Terminated
// texts are stored as given (not trimmed), cut to the capacity and followed by a zero byte.
// Every remaining byte of a field is zero. Throws std::invalid_argument unless there is
// exactly one value per field.
QByteArray encodeRecord(const RecordLayout& layout, const RecordValues& values);

// Every field's text as stored (not trimmed). A counted text's length byte above the
// capacity is taken as the capacity; a terminated text without its zero byte takes the
// whole field. Throws std::invalid_argument when the record is shorter than the layout.
RecordValues decodeRecord(const RecordLayout& layout, const QByteArray& record);

// A counted text's stored characters without those up to U+0020 at either end, as bytes (in
// Windows-1252 those characters are the bytes up to 0x20), read straight from a record: for
// the lists and counts that test every record of an archive without decoding its texts. A
// length byte above the capacity is taken as the capacity, as the decoder does.
QByteArrayView trimmedCountedBytes(const Field& field, const char* record);
// A field's text as stored in `record`, not decoded: a counted text's characters (the length
// byte clamped as above), a terminated text up to its zero or the field's end.
QByteArrayView storedBytes(const Field& field, const char* record);

// How many characters a field stores of `text` (a counted text after its trim; a pair of
// surrogates is one character, stored as '?'), and whether they all fit its capacity: what
// a save checks before it writes, so that no value is stored cut without a word.
int storedLength(const Field& field, const QString& text);
// A text no longer than the capacity in UTF-16 units fits without counting: the stored
// characters are never more than its units.
inline bool storesWhole(const Field& field, const QString& text) {
  return text.size() <= field.capacity || storedLength(field, text) <= field.capacity;
}
// The text as the field keeps it: a counted text trimmed, then either text cut to the
// capacity (a line break CR LF is never split). For a value the program itself writes into
// a field, so that the screen shows what the save will store.
QString fittedText(const Field& field, const QString& text);

// One field: encodes into field.size() bytes at dest, or decodes from the bytes at src.
void encodeField(const Field& field, const QString& text, char* dest);
QString decodeField(const Field& field, const char* src);

// A counted text alone: capacity + 1 bytes, and back. Capacity 1 to 255.
QByteArray encodeCountedText(const QString& text, int capacity);
QString decodeCountedText(const char* bytes, int capacity);

// A terminated text alone: capacity + 1 bytes, and back.
QByteArray encodeTerminatedText(const QString& text, int capacity);
QString decodeTerminatedText(const char* bytes, int capacity);

// The two values of a yes/no mark, a counted text of capacity 2.
inline QString yesText() { return QStringLiteral("Sì"); }
inline QString noText() { return QStringLiteral("No"); }
inline constexpr int kYesNoCapacity = 2;

}  // namespace common
