#include "common/recordlayout.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "common/cp1252.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace common {
namespace {

constexpr int kMaxCountedCapacity = 255;

std::string describeField(const char* what, const QString& name) {
  return std::string(what) + " '" + name.toStdString() + "'";
}

// Copies the plain characters at the start of units[0, count) as bytes and returns how many
// it copied: it stops at the first that is not the same byte in Windows-1252 (0x80 to 0x9F,
// above 0xFF, a surrogate). A record holds some 250 fields and thousands of characters, so
// eight are checked and copied at a time.
qsizetype putPlain(const char16_t* units, qsizetype count, char* dest) {
  qsizetype k = 0;
#ifdef __SSE2__
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF00));
  const __m128i controlMask = _mm_set1_epi16(static_cast<short>(0xFFE0));
  const __m128i controls = _mm_set1_epi16(0x0080);
  const __m128i zero = _mm_setzero_si128();
  const auto plainEight = [&](qsizetype at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
    const __m128i wide = _mm_cmpeq_epi16(_mm_and_si128(v, high), zero);  // all ones where u <= 0xFF
    const __m128i c1 = _mm_cmpeq_epi16(_mm_and_si128(v, controlMask), controls);  // 0x80 to 0x9F
    if (_mm_movemask_epi8(_mm_andnot_si128(c1, wide)) != 0xFFFF) return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + at), _mm_packus_epi16(v, v));
    return true;
  };
  for (; k + 8 <= count; k += 8)
    if (!plainEight(k)) break;
  // The last few of a text of eight or more: the eight that end it, again over some done.
  if (k < count && k + 8 > count && count >= 8 && plainEight(count - 8)) return count;
#endif
  for (; k < count; ++k) {
    const unsigned u = units[k];
    if (u > 0xFFu || (u - 0x80u) < 0x20u) break;
    dest[k] = static_cast<char>(u);
  }
  return k;
}

// Writes at most `capacity` characters of text[begin, end) to dest as Windows-1252 bytes
// and returns how many were written. A surrogate pair is one character, written as '?'.
int putChars(const QString& text, qsizetype begin, qsizetype end, int capacity, char* dest) {
  const QChar* chars = text.constData();
  // Most texts are plain: every character is the same byte in Windows-1252 (ASCII and
  // Latin-1 letters, no surrogate), one unit each.
  const qsizetype plain =
      putPlain(reinterpret_cast<const char16_t*>(chars + begin), std::min<qsizetype>(end - begin, capacity), dest);
  int n = static_cast<int>(plain);
  qsizetype i = begin + plain;
  while (i < end && n < capacity) {
    const char16_t u = chars[i].unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {  // the same byte in Windows-1252
      dest[n++] = static_cast<char>(u);
      ++i;
    } else if (QChar::isHighSurrogate(u) && i + 1 < end && chars[i + 1].isLowSurrogate()) {
      dest[n++] = '?';
      i += 2;
    } else {
      dest[n++] = cp1252Byte(chars[i]);
      ++i;
    }
  }
  return n;
}

void putCounted(const QString& text, int capacity, char* dest) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
  const int n = putChars(text, begin, end, capacity, dest + 1);
  dest[0] = static_cast<char>(static_cast<unsigned char>(n));
  std::memset(dest + 1 + n, 0, static_cast<size_t>(capacity - n));
}

void putTerminated(const QString& text, int capacity, char* dest) {
  const int n = putChars(text, 0, text.size(), capacity, dest);
  std::memset(dest + n, 0, static_cast<size_t>(capacity + 1 - n));
}

void checkCountedCapacity(int capacity) {
  if (capacity < 1 || capacity > kMaxCountedCapacity) {
    throw std::invalid_argument("counted text capacity out of range: " + std::to_string(capacity));
  }
}

}  // namespace

std::vector<FieldSpec> rows(const QString& prefix, int first, int last, int capacity, FieldKind kind) {
  std::vector<FieldSpec> out;
  for (int n = first; n <= last; ++n) {
    out.push_back({prefix + QString::number(n).rightJustified(2, QLatin1Char('0')), capacity, kind});
  }
  return out;
}

std::vector<FieldSpec> attachmentFields() {
  std::vector<FieldSpec> specs = rows(QStringLiteral("File"), 1, kAttachmentSlots, kAttachmentCapacity);
  for (FieldSpec& spec : rows(QStringLiteral("Desc"), 1, kAttachmentSlots, kAttachmentCapacity)) specs.push_back(std::move(spec));
  return specs;
}

RecordLayout::RecordLayout(std::vector<FieldSpec> specs) {
  fields_.reserve(specs.size());
  int offset = 0;
  for (FieldSpec& spec : specs) {
    if (spec.name.isEmpty()) throw std::invalid_argument("record field without a name");
    if (spec.capacity < 1) throw std::invalid_argument(describeField("record field without capacity", spec.name));
    if (spec.kind == FieldKind::Counted && spec.capacity > kMaxCountedCapacity) {
      throw std::invalid_argument(describeField("counted text longer than 255 characters", spec.name));
    }
    if (index_.contains(spec.name)) throw std::invalid_argument(describeField("repeated record field", spec.name));
    index_.insert(spec.name, static_cast<int>(fields_.size()));
    fields_.push_back({std::move(spec.name), spec.capacity, spec.kind, offset});
    offset += fields_.back().size();
  }
  size_ = offset;
}

const Field* RecordLayout::field(const QString& name) const {
  const int i = indexOf(name);
  return i < 0 ? nullptr : &fields_[static_cast<size_t>(i)];
}

int RecordLayout::indexOf(const QString& name) const { return index_.value(name, -1); }

void encodeField(const Field& field, const QString& text, char* dest) {
  if (field.kind == FieldKind::Counted) {
    putCounted(text, field.capacity, dest);
  } else {
    putTerminated(text, field.capacity, dest);
  }
}

namespace {

// The stored part of a text: a counted text without what its trim drops.
std::pair<qsizetype, qsizetype> storedRange(const Field& field, const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  if (field.kind == FieldKind::Counted) {
    while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
  }
  return {begin, end};
}

// Steps over one stored character at i: a surrogate pair is one.
qsizetype nextChar(const QString& text, qsizetype i, qsizetype end) {
  if (text.at(i).isHighSurrogate() && i + 1 < end && text.at(i + 1).isLowSurrogate()) return i + 2;
  return i + 1;
}

}  // namespace

int storedLength(const Field& field, const QString& text) {
  const auto [begin, end] = storedRange(field, text);
  int n = 0;
  for (qsizetype i = begin; i < end; i = nextChar(text, i, end)) ++n;
  return n;
}

QString fittedText(const Field& field, const QString& text) {
  const auto [begin, end] = storedRange(field, text);
  qsizetype i = begin;
  for (int n = 0; i < end && n < field.capacity; ++n) i = nextChar(text, i, end);
  // A cut between CR and LF would leave half a line break.
  if (i < end && i > begin && text.at(i) == QLatin1Char('\n') && text.at(i - 1) == QLatin1Char('\r')) --i;
  return text.mid(begin, i - begin);
}

QByteArrayView trimmedCountedBytes(const Field& field, const char* record) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(record + field.offset);
  const int length = std::min<int>(bytes[0], field.capacity);
  const unsigned char* begin = bytes + 1;
  const unsigned char* end = begin + length;
  while (begin < end && *begin <= 0x20) ++begin;
  while (end > begin && end[-1] <= 0x20) --end;
  return QByteArrayView(reinterpret_cast<const char*>(begin), end - begin);
}

QByteArrayView storedBytes(const Field& field, const char* record) {
  const char* bytes = record + field.offset;
  if (field.kind == FieldKind::Counted)
    return QByteArrayView(bytes + 1, std::min<int>(static_cast<unsigned char>(bytes[0]), field.capacity));
  const size_t size = static_cast<size_t>(field.capacity) + 1;
  const void* zero = std::memchr(bytes, 0, size);
  return QByteArrayView(bytes, zero ? static_cast<const char*>(zero) - bytes : static_cast<qsizetype>(size));
}

QString decodeField(const Field& field, const char* src) {
  return field.kind == FieldKind::Counted ? decodeCountedText(src, field.capacity)
                                          : decodeTerminatedText(src, field.capacity);
}

QByteArray encodeRecord(const RecordLayout& layout, const RecordValues& values) {
  const std::vector<Field>& fields = layout.fields();
  if (values.size() != fields.size()) {
    throw std::invalid_argument("record values do not match the layout: " + std::to_string(values.size()) +
                                " values for " + std::to_string(fields.size()) + " fields");
  }
  QByteArray record(layout.size(), Qt::Uninitialized);  // every byte is written below
  char* data = record.data();
  for (size_t i = 0; i < fields.size(); ++i) encodeField(fields[i], values[i], data + fields[i].offset);
  return record;
}

RecordValues decodeRecord(const RecordLayout& layout, const QByteArray& record) {
  if (record.size() < layout.size()) {
    throw std::invalid_argument("record of " + std::to_string(record.size()) + " bytes for a layout of " +
                                std::to_string(layout.size()));
  }
  const std::vector<Field>& fields = layout.fields();
  RecordValues values;
  values.reserve(fields.size());
  const char* data = record.constData();
  for (const Field& f : fields) values.push_back(decodeField(f, data + f.offset));
  return values;
}

QByteArray encodeCountedText(const QString& text, int capacity) {
  checkCountedCapacity(capacity);
  QByteArray out(capacity + 1, Qt::Uninitialized);
  putCounted(text, capacity, out.data());
  return out;
}

QString decodeCountedText(const char* bytes, int capacity) {
  int length = static_cast<unsigned char>(bytes[0]);
  if (length > capacity) length = capacity;  // never written so; never read past the field
  return fromCp1252(bytes + 1, length);
}

QByteArray encodeTerminatedText(const QString& text, int capacity) {
  if (capacity < 1) throw std::invalid_argument("terminated text capacity out of range: " + std::to_string(capacity));
  QByteArray out(capacity + 1, Qt::Uninitialized);
  putTerminated(text, capacity, out.data());
  return out;
}

QString decodeTerminatedText(const char* bytes, int capacity) {
  const size_t size = static_cast<size_t>(capacity) + 1;
  const void* zero = std::memchr(bytes, 0, size);
  const qsizetype length = zero ? static_cast<const char*>(zero) - bytes : static_cast<qsizetype>(size);
  return fromCp1252(bytes, length);
}

}  // namespace common
