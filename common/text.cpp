#include "common/text.h"

namespace common {

QString trimmed(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
  if (begin == 0 && end == text.size()) return text;
  return text.mid(begin, end - begin);
}

QString upperAZ(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') c = QChar(static_cast<char16_t>(u - (u'a' - u'A')));
  }
  return out;
}

QString lowerAZ(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') c = QChar(static_cast<char16_t>(u + (u'a' - u'A')));
  }
  return out;
}

QString leftChars(const QString& text, int n) {
  if (n <= 0) return QString();
  if (n >= text.size()) return text;
  return text.left(n);
}

QString rightChars(const QString& text, int n) {
  if (n <= 0) return QString();
  if (n >= text.size()) return text;
  return text.right(n);
}

bool isAllDigits(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < u'0' || c.unicode() > u'9') return false;
  }
  return true;
}

}  // namespace common
