/*
 * Small text helpers: a trim of characters up to U+0020, case changes of A to Z only, left and
 * right cuts clamped to the text, and a digit test.
 */
#include "common/text.h"

namespace common {

namespace {

// Only control characters and the space are trimmed; a no-break space U+00A0 is kept.
bool isTrimmedAway(QChar c) { return c.unicode() <= 0x20; }

}  // namespace

QString trimmed(const QString& text) {
  // Most texts start and end with something kept: they come back as they are.
  if (text.isEmpty() || (!isTrimmedAway(text.front()) && !isTrimmedAway(text.back()))) return text;
  // The view's start minus the text's start is the offset of the kept part: "  ab " gives offset 2
  // and length 2.
  const QStringView kept = trimmedView(text);
  return text.mid(kept.data() - text.constData(), kept.size());
}

QStringView trimmedView(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isTrimmedAway(text[begin])) ++begin;
  while (end > begin && isTrimmedAway(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

QString upperAZ(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    // Only ASCII letters change; "à" stays as it is.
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
  // Zero or a negative count gives an empty text, and a count at or past the size gives the whole
  // text.
  if (n >= text.size()) return text;
  return text.left(n);
}

QString rightChars(const QString& text, int n) {
  if (n <= 0) return QString();
  if (n >= text.size()) return text;
  return text.right(n);
}

// An empty text passes, since there is no character to fail.
bool isAllDigits(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < u'0' || c.unicode() > u'9') return false;
  }
  return true;
}

}  // namespace common
