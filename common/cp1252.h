#pragma once
// Windows-1252 text, the encoding of every archive, settings file and generated document.

#include <QByteArray>
#include <QString>

namespace common {

// Bytes to text. Every byte maps to one character; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* data, qsizetype size);
// The same into `out`, which has room for `size` characters; returns the end of what was
// written. For texts built from many pieces at their final length.
QChar* fromCp1252(const char* data, qsizetype size, QChar* out);

// Whether `bytes` read as Windows-1252 are exactly `text`, without decoding them: a window
// loading a record leaves alone what it already shows.
bool sameAsCp1252(QStringView text, QByteArrayView bytes);

// Text to bytes, one byte per UTF-16 unit. A character the code page lacks becomes '?'
// (a surrogate pair becomes a single '?').
QByteArray toCp1252(const QString& text);

// True when every character of the text has a Windows-1252 byte.
bool fitsCp1252(const QString& text);

// The byte of one character, or '?' when the code page lacks it.
char cp1252Byte(QChar c);

}  // namespace common
