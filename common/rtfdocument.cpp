/*
 * Turns window values into RTF bytes. rtfEscaped makes a typed value plain RTF text. RtfText
 * appends fixed fragments and escaped values to one Windows-1252 byte buffer, in call order.
 * pieces walks a template in order and asks the caller for each named value.
 */
#include "common/rtfdocument.h"

#include "common/cp1252.h"

namespace common {

QString rtfEscaped(const QString& value) {
  QString out;
  out.reserve(value.size());
  const qsizetype n = value.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = value.at(i);
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); continue;
      case '{': out += QLatin1String("\\{"); continue;
      case '}': out += QLatin1String("\\}"); continue;
      // CR LF is one line break: the LF is skipped so that it does not add a second "\line ".
      case '\r':
        if (i + 1 < n && value.at(i + 1) == QLatin1Char('\n')) ++i;
        out += QLatin1String("\\line ");
        continue;
      case '\n': out += QLatin1String("\\line "); continue;
      default: break;
    }
    if (cp1252Byte(c) != '?' || c == QLatin1Char('?')) {
      out += c;
    } else {
      // RTF reads the number as a signed 16-bit value.
      out += QLatin1String("\\u") + QString::number(static_cast<qint16>(c.unicode())) + QLatin1Char('?');
    }
  }
  return out;
}

RtfText& RtfText::fixed(const QString& fragment) {
  bytes_ += toCp1252(fragment);
  return *this;
}

RtfText& RtfText::value(const QString& text) {
  bytes_ += toCp1252(rtfEscaped(text));
  return *this;
}

RtfText& RtfText::pieces(std::span<const RtfPiece> list, const std::function<QString(const QString& name)>& valueOf) {
  for (const RtfPiece& piece : list) {
    // A value's name is read as Latin-1, while a fixed fragment is read as UTF-8.
    if (piece.value)
      value(valueOf(QString::fromLatin1(piece.text)));
    else
      fixed(QString::fromUtf8(piece.text));
  }
  return *this;
}

QString rtfOpening() {
  return QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"
      "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fnil Verdana;}}"
      "{\\colortbl ;\\red0\\green0\\blue0;}");
}

}  // namespace common
