/*
 * Tests for the common text helpers, each a table of inputs with the input traced on failure. They
 * check trimming of characters up to U+0020 at both ends, and that trimmedView points into the
 * same buffer as its text. They check that a text needing no trim is shared, not copied. They also
 * check ASCII-only upper-casing, left and right cuts with counts clamped to the text, and a check
 * for ASCII digits only.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace {

using namespace common;

TEST(Text, Trimmed) {
  struct Case {
    QString in, out;
  };
  // Characters up to U+0020, NUL and control characters included, go from both ends, while blanks
  // inside the text stay.
  const Case cases[] = {
      {QString(), QString()},
      {QStringLiteral("   "), QString()},
      {QStringLiteral("  Rossi  "), QStringLiteral("Rossi")},
      {QStringLiteral("\t\r\nRossi\x01\x1F"), QStringLiteral("Rossi")},
      {QStringLiteral("Mario  Rossi"), QStringLiteral("Mario  Rossi")},
      // U+00A0 (no-break space) is above U+0020 and stays.
      {QStringLiteral("\u00A0x\u00A0"), QStringLiteral("\u00A0x\u00A0")},
      {QString(QChar(u'\0')) + QStringLiteral("a") + QChar(u'\0'), QStringLiteral("a")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.toStdString());
    EXPECT_EQ(trimmed(c.in), c.out);
  }
}

// Each case gives where the trimmed view starts in the original buffer and how many characters it
// covers. For example, "\t\r\nRossi\x01\x1F" starts at 3 and covers 5.
TEST(Text, TrimmedViewLooksAtTheSameCharacters) {
  struct Case {
    const char* in;
    qsizetype from, size;
  };
  const Case cases[] = {
      {"", 0, 0},        {"   ", 3, 0},      {"  Rossi  ", 2, 5}, {"\t\r\nRossi\x01\x1F", 3, 5},
      {"Rossi", 0, 5},   {" a b ", 1, 3},    {"a ", 0, 1},        {" a", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const QString text = QString::fromUtf8(c.in);
    const QStringView view = trimmedView(text);
    // The offset from the text's own data shows that the view was not copied.
    EXPECT_EQ(view.data() - text.constData(), c.from);
    EXPECT_EQ(view.size(), c.size);
    EXPECT_EQ(view, trimmed(text));
  }
}

// With nothing to trim, the result shares the original's data. Once a trailing blank must go, a
// new string results.
TEST(Text, TrimmedSharesATextWithNothingToRemove) {
  const QString text = QStringLiteral("Mario Rossi").repeated(2);
  EXPECT_TRUE(trimmed(text).isSharedWith(text));
  EXPECT_FALSE(trimmed(text + QLatin1Char(' ')).isSharedWith(text));
}

// Only a to z change. Accented letters, ß, and the characters just outside the letter ranges such
// as `, { and @ stay as they are.
TEST(Text, UpperAZChangesOnlyAsciiLetters) {
  EXPECT_EQ(upperAZ(QStringLiteral("rssmra80a01h501u")), QStringLiteral("RSSMRA80A01H501U"));
  EXPECT_EQ(upperAZ(QStringLiteral("àèìòù ß ÿ")), QStringLiteral("àèìòù ß ÿ"));
  EXPECT_EQ(upperAZ(QStringLiteral("az{}`@AZ09")), QStringLiteral("AZ{}`@AZ09"));
  EXPECT_EQ(upperAZ(QString()), QString());
}

TEST(Text, LeftChars) {
  struct Case {
    const char* in;
    int n;
    const char* out;
  };
  // A count past the size returns the whole text, and a count of zero or below returns an empty
  // one.
  const Case cases[] = {
      {"abc", 5, "abc"}, {"abc", 3, "abc"}, {"abc", 2, "ab"}, {"abc", 0, ""},
      {"abc", -1, ""},   {"", 3, ""},        {"abcdef", 1, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " " + std::to_string(c.n));
    EXPECT_EQ(leftChars(QString::fromLatin1(c.in), c.n), QString::fromLatin1(c.out));
  }
}

TEST(Text, RightChars) {
  struct Case {
    const char* in;
    int n;
    const char* out;
  };
  // The same clamping holds for the right end. The last case takes the last two characters of a
  // decimal string.
  const Case cases[] = {
      {"abcdef", 2, "ef"}, {"ab", 5, "ab"}, {"ab", 2, "ab"}, {"", 2, ""},
      {"abc", 0, ""},      {"abc", -3, ""}, {"12,3456", 2, "56"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " " + std::to_string(c.n));
    EXPECT_EQ(rightChars(QString::fromLatin1(c.in), c.n), QString::fromLatin1(c.out));
  }
}

TEST(Text, IsAllDigits) {
  struct Case {
    QString in;
    bool out;
  };
  // The empty text counts as all digits. Only U+0030 to U+0039 pass, so signs, blanks, commas and
  // other scripts' digits fail.
  const Case cases[] = {
      {QString(), true},
      {QStringLiteral("0123456789"), true},
      {QStringLiteral("12a"), false},
      {QStringLiteral(" 12"), false},
      {QStringLiteral("12 "), false},
      {QStringLiteral("1,2"), false},
      {QStringLiteral("-1"), false},
      {QStringLiteral("\u0661\u0662"), false},  // Arabic-Indic digits are not 0 to 9
      {QStringLiteral("１２"), false},          // full-width digits neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.toStdString());
    EXPECT_EQ(isAllDigits(c.in), c.out);
  }
}

}  // namespace
