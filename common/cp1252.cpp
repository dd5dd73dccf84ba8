#include "common/cp1252.h"

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace common {
namespace {

// Characters of the bytes 0x80 to 0x9F. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The full 256-entry table, byte to UTF-16 unit.
constexpr std::array<char16_t, 256> makeTable() {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
  for (int b = 0; b < 32; ++b) t[0x80 + b] = kHigh[b];
  return t;
}
constexpr std::array<char16_t, 256> kTable = makeTable();

#ifdef __SSE2__
// Whether any of the bytes is 0x80 to 0x9F: every other byte is the character of its value.
inline bool anyC1(__m128i bytes) {
  const __m128i topThree = _mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xE0)));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(topThree, _mm_set1_epi8(static_cast<char>(0x80)))) != 0;
}
#endif

// The byte of a UTF-16 unit, or -1 when the code page lacks it.
int byteOf(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int b = 0; b < 32; ++b) {
    if (kHigh[b] == u) return 0x80 + b;
  }
  return -1;
}

}  // namespace

QString fromCp1252(const char* data, qsizetype size) {
  if (size <= 0 || data == nullptr) return QString();
  QString out(size, Qt::Uninitialized);
  fromCp1252(data, size, out.data());
  return out;
}

QChar* fromCp1252(const char* data, qsizetype size, QChar* out) {
  // Every byte but those of 0x80 to 0x9F is the character of the same value. Lists decode
  // every field of thousands of records, so sixteen bytes are taken at a time where none of
  // them is such a byte; the others go through the table.
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  char16_t* dst = reinterpret_cast<char16_t*>(out);
  qsizetype i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    if (anyC1(v)) {
      for (qsizetype k = i; k < i + 16; ++k) dst[k] = kTable[bytes[k]];
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(v, zero));
  }
  // Fields are short and end anywhere: eight more at a time before the last few.
  if (i + 8 <= size) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
    if (!anyC1(v)) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(v, zero));
      i += 8;
    }
  }
#endif
  for (; i < size; ++i) dst[i] = kTable[bytes[i]];
  return out + size;
}

bool sameAsCp1252(QStringView text, QByteArrayView bytes) {
  const qsizetype size = text.size();
  if (size != bytes.size()) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const char16_t* t = text.utf16();
  qsizetype i = 0;
#ifdef __SSE2__
  // Sixteen at a time where none of the bytes is 0x80 to 0x9F: each byte is then its character.
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    if (anyC1(v)) {
      for (qsizetype k = i; k < i + 16; ++k)
        if (t[k] != kTable[b[k]]) return false;
      continue;
    }
    const __m128i low = _mm_cmpeq_epi16(_mm_unpacklo_epi8(v, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i)));
    const __m128i high =
        _mm_cmpeq_epi16(_mm_unpackhi_epi8(v, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + 8)));
    if (_mm_movemask_epi8(_mm_and_si128(low, high)) != 0xFFFF) return false;
  }
  // Fields are short: eight more at a time before the last few.
  if (i + 8 <= size) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + i));
    if (!anyC1(v)) {
      const __m128i same = _mm_cmpeq_epi16(_mm_unpacklo_epi8(v, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i)));
      if (_mm_movemask_epi8(same) != 0xFFFF) return false;
      i += 8;
    }
  }
#endif
  for (; i < size; ++i)
    if (t[i] != kTable[b[i]]) return false;
  return true;
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

QByteArray toCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      out.append('?');  // one character outside the code page, written as one '?'
      ++i;
      continue;
    }
    out.append(cp1252Byte(c));
  }
  return out;
}

bool fitsCp1252(const QString& text) {
  for (const QChar c : text) {
    if (byteOf(c.unicode()) < 0) return false;
  }
  return true;
}

char cp1252Byte(QChar c) {
  const int b = byteOf(c.unicode());
  return b < 0 ? '?' : static_cast<char>(b);
}

}  // namespace common
