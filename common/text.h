#pragma once
// Small text helpers shared by every window.

#include <QString>

namespace common {

// Removes the leading and trailing characters whose code is U+0020 or lower. A text with
// nothing to remove comes back shared, without a copy of its characters.
QString trimmed(const QString& text);

// The same part of the text as trimmed(), as a view into it: nothing is allocated.
QStringView trimmedView(QStringView text);

// Turns the letters a to z into A to Z; every other character stays as it is.
QString upperAZ(const QString& text);

// Turns the letters A to Z into a to z (the case folding of searches); accented capitals keep
// their case.
QString lowerAZ(const QString& text);

// The first n characters; the whole text when n is at least its length; empty for n <= 0.
QString leftChars(const QString& text, int n);

// The last n characters, n first lowered to the text's length; empty for n <= 0.
QString rightChars(const QString& text, int n);

// True when every character is one of the digits 0 to 9; true for the empty text.
bool isAllDigits(const QString& text);

}  // namespace common
