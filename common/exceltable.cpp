#include "common/exceltable.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/cp1252.h"

namespace common {

namespace {

// The opening html tag with the namespaces of the office suite and of HTML 4.0, the head
// that names the code page and makes the table the selected worksheet, and the start of
// the table up to the header row.
constexpr char kOpeningBeforeName[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kOpeningAfterName[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>"
    "<tr>";
constexpr char kHeaderCellStart[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kLeftCell[] = "<td style=\"text-align: left;\">";
// A left-aligned cell kept as text by both spreadsheet programs (Excel reads the backslash
// in the style, LibreOffice the language and format in sdnum).
constexpr char kTextCell[] = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr char kRightCell[] = "<td style=\"text-align: right;\">";
constexpr char kCellEnd[] = "</td>";

// Writes "&#N;" at `out` and returns the position after it.
char* putReference(char* out, char32_t codePoint) {
  *out++ = '&';
  *out++ = '#';
  char digits[10];
  int n = 0;
  do {
    digits[n++] = char('0' + codePoint % 10);
    codePoint /= 10;
  } while (codePoint != 0);
  while (n > 0) *out++ = digits[--n];
  *out++ = ';';
  return out;
}

char* putText(char* out, const char* text) {
  while (*text) *out++ = *text++;
  return out;
}

// The longest a UTF-16 unit can become: "&#65535;" (a pair gives at most "&#1114111;").
constexpr qsizetype kMostBytesPerUnit = 8;

// Appends a value, escaped and in Windows-1252, writing straight into the buffer: exports of
// tens of megabytes are built without a call per character.
void appendHtmlValue(QByteArray& out, QStringView value) {
  const qsizetype start = out.size();
  const qsizetype most = start + value.size() * kMostBytesPerUnit;
  if (out.capacity() < most) out.reserve(std::max(most, out.capacity() * 2));
  out.resize(most);
  char* dst = out.data() + start;
  const qsizetype n = value.size();
  qsizetype i = 0;
#ifdef __SSE2__
  // Eight units at a time while they are plain ASCII with nothing to escape, each then its own
  // byte; a group holding anything else goes unit by unit below, up to its end.
  const auto* units = reinterpret_cast<const char16_t*>(value.data());
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i amp = _mm_set1_epi16('&');
  const __m128i lt = _mm_set1_epi16('<');
  const __m128i gt = _mm_set1_epi16('>');
  const __m128i quote = _mm_set1_epi16('"');
  const __m128i zero = _mm_setzero_si128();
  qsizetype groupEnd = 0;  // the end of a group being done unit by unit
#endif
  for (; i < n; ++i) {
#ifdef __SSE2__
    while (i >= groupEnd && i + 8 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
      const __m128i special =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, lt)),
                       _mm_or_si128(_mm_cmpeq_epi16(v, gt), _mm_cmpeq_epi16(v, quote)));
      const __m128i other = _mm_or_si128(special, _mm_xor_si128(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero),
                                                                 _mm_set1_epi16(-1)));
      if (_mm_movemask_epi8(other) != 0) {
        groupEnd = i + 8;
        break;
      }
      _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(v, v));
      dst += 8;
      i += 8;
    }
    if (i >= n) break;
#endif
    const QChar c = value[i];
    const char16_t u = c.unicode();
    switch (u) {
      case '&': dst = putText(dst, "&amp;"); continue;
      case '<': dst = putText(dst, "&lt;"); continue;
      case '>': dst = putText(dst, "&gt;"); continue;
      case '"': dst = putText(dst, "&quot;"); continue;
      default: break;
    }
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {  // the same byte in Windows-1252
      *dst++ = char(u);
    } else if (c.isHighSurrogate() && i + 1 < n && value[i + 1].isLowSurrogate()) {
      dst = putReference(dst, QChar::surrogateToUcs4(c, value[i + 1]));
      ++i;
    } else if (c.isSurrogate()) {
      dst = putReference(dst, 0xFFFD);  // half a pair is no character: the replacement mark
    } else if (const char b = cp1252Byte(c); b != '?') {
      *dst++ = b;
    } else {
      dst = putReference(dst, u);
    }
  }
  out.resize(dst - out.constData());
}

// The value without its leading and trailing characters of code U+0020 or lower.
QStringView trimmedView(QStringView value) {
  qsizetype first = 0, last = value.size();
  while (first < last && value[first].unicode() <= 0x20) ++first;
  while (last > first && value[last - 1].unicode() <= 0x20) --last;
  return value.mid(first, last - first);
}

}  // namespace

QString htmlEscaped(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (const QChar c : value) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      default: out += c;
    }
  }
  return out;
}

QByteArray htmlValueBytes(const QString& value) {
  QByteArray out;
  appendHtmlValue(out, value);
  return out;
}

ExcelHtmlTable::ExcelHtmlTable(const QString& sheetName, QList<ExcelColumn> columns)
    : columns_(std::move(columns)) {
  body_ = opening(sheetName);
  for (const ExcelColumn& column : columns_) {
    body_ += kHeaderCellStart;
    body_ += QByteArray::number(column.width);
    body_ += '>';
    body_ += toCp1252(column.title);
    body_ += kCellEnd;
  }
  body_ += "</tr>";
}

void ExcelHtmlTable::addRow(const QStringList& values) {
  body_ += "<tr>";
  for (qsizetype c = 0; c < columns_.size(); ++c) {
    const ExcelColumn& column = columns_[c];
    body_ += column.alignment == CellAlignment::Right ? kRightCell : column.markedAsText() ? kTextCell : kLeftCell;
    if (c < values.size()) appendHtmlValue(body_, trimmedView(values[c]));
    body_ += kCellEnd;
  }
  body_ += "</tr>";
}

QByteArray ExcelHtmlTable::bytes() const { return body_ + closing(); }

QByteArray ExcelHtmlTable::takeBytes() {
  QByteArray bytes = std::move(body_);
  bytes += closing();
  body_.clear();
  return bytes;
}

QByteArray ExcelHtmlTable::opening(const QString& sheetName) {
  return QByteArray(kOpeningBeforeName) + toCp1252(sheetName) + kOpeningAfterName;
}

QByteArray ExcelHtmlTable::closing() { return QByteArrayLiteral("</table></body></html>"); }

}  // namespace common
