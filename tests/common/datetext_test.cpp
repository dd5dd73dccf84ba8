#include "common/datetext.h"

#include "common/clock.h"

#include <gtest/gtest.h>

namespace {

using common::dateText;
using common::isValidDateText;
using common::parseDateText;
using common::timeText;

const QDate kToday(2026, 5, 15);

TEST(DateText, FormatsDatesAndTimes) {
  EXPECT_EQ(dateText(QDate(2024, 2, 9)), QStringLiteral("09/02/2024"));
  EXPECT_EQ(dateText(QDate(1999, 12, 31)), QStringLiteral("31/12/1999"));
  EXPECT_EQ(timeText(QTime(7, 5)), QStringLiteral("07:05"));
  EXPECT_EQ(timeText(QTime(23, 59, 59)), QStringLiteral("23:59"));
  EXPECT_EQ(timeText(QTime(0, 0)), QStringLiteral("00:00"));
}

// Every year the archives can hold is written with four digits, day and month with two;
// a date that is no date gives no text.
TEST(DateText, WritesTheYearWithFourDigitsAndNothingForNoDate) {
  EXPECT_EQ(dateText(QDate(5, 3, 1)), QStringLiteral("01/03/0005"));
  EXPECT_EQ(dateText(QDate(999, 10, 20)), QStringLiteral("20/10/0999"));
  EXPECT_EQ(dateText(QDate(9999, 12, 31)), QStringLiteral("31/12/9999"));
  EXPECT_EQ(dateText(QDate(10000, 1, 2)), QStringLiteral("02/01/10000"));
  EXPECT_EQ(dateText(QDate()), QString());
}

// Today is the set clock's date, or the system's local date as Qt gives it.
TEST(Clock, TodayIsTheSetClocksDateOrTheSystems) {
  common::setClock([] { return QDateTime(QDate(2031, 7, 4), QTime(23, 59, 59)); });
  EXPECT_EQ(common::today(), QDate(2031, 7, 4));
  common::setClock({});
  QDate before, system;
  do {  // around midnight the two could straddle a change of day
    before = QDate::currentDate();
    system = common::today();
  } while (QDate::currentDate() != before);
  EXPECT_EQ(system, before);
}

struct DateCase {
  const char* text;
  QDate expected;  // invalid when the text must be refused
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseDateText : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDateText, Case) {
  const DateCase& c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  const auto parsed = parseDateText(text, kToday);
  if (c.expected.isValid()) {
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.expected);
    EXPECT_TRUE(isValidDateText(text, kToday));
  } else {
    EXPECT_FALSE(parsed.has_value()) << parsed->toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(isValidDateText(text, kToday));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateText,
    testing::Values(
        // The documented cases, today being in 2026.
        DateCase{"29/02/2024", QDate(2024, 2, 29)},
        DateCase{"29/02/2023", QDate()},
        DateCase{"31/04/2022", QDate()},
        DateCase{"1/2/2022", QDate(2022, 2, 1)},
        DateCase{"01/02", QDate(2026, 2, 1)},
        DateCase{"01/02/2022/", QDate(2022, 2, 1)},
        DateCase{" 01/02/2022 ", QDate(2022, 2, 1)},
        DateCase{"", QDate()},
        DateCase{"01/02/20222", QDate()},
        DateCase{"01-02-2022", QDate()},
        // Two-digit years: the window 1976..2075.
        DateCase{"01/01/76", QDate(1976, 1, 1)},
        DateCase{"01/01/75", QDate(2075, 1, 1)},
        DateCase{"01/01/00", QDate(2000, 1, 1)},
        DateCase{"01/01/26", QDate(2026, 1, 1)},
        DateCase{"01/01/5", QDate(2005, 1, 1)},
        DateCase{"01/01/99", QDate(1999, 1, 1)},
        // Three or four digits are the year as written.
        DateCase{"01/01/076", QDate(76, 1, 1)},
        DateCase{"01/01/0076", QDate(76, 1, 1)},
        DateCase{"31/12/9999", QDate(9999, 12, 31)},
        DateCase{"01/01/0000", QDate()},
        // Blanks before every number and separator, and a trailing separator.
        DateCase{" 1 / 2 / 2022 / ", QDate(2022, 2, 1)},
        DateCase{"01/02/", QDate()},  // a separator after the month needs a year
        DateCase{"01/02 ", QDate(2026, 2, 1)},
        DateCase{"01/02/2022//", QDate()},
        DateCase{"01/02/2022 x", QDate()},
        DateCase{"\t01/02/2022", QDate()},  // only the blank U+0020 is skipped
        // Numbers stop once their value has four digits.
        DateCase{"00001/02/2022", QDate(2022, 2, 1)},
        DateCase{"1/2/020222", QDate()},
        DateCase{"10000/1/2022", QDate()},
        // Dates that do not exist.
        DateCase{"00/01/2022", QDate()},
        DateCase{"01/00/2022", QDate()},
        DateCase{"01/13/2022", QDate()},
        DateCase{"32/01/2022", QDate()},
        DateCase{"29/02/1900", QDate()},
        DateCase{"29/02/2000", QDate(2000, 2, 29)},
        // Other shapes.
        DateCase{"01", QDate()},
        DateCase{"01/", QDate()},
        DateCase{"/01/2022", QDate()},
        DateCase{"01//2022", QDate()},
        DateCase{"+1/2/2022", QDate()},
        DateCase{"01.02.2022", QDate()},
        DateCase{"2022/02/01", QDate()}));

TEST(DateText, MissingYearIsTodaysYear) {
  EXPECT_EQ(parseDateText(QStringLiteral("29/02"), QDate(2024, 6, 1)), QDate(2024, 2, 29));
  EXPECT_FALSE(parseDateText(QStringLiteral("29/02"), QDate(2023, 6, 1)).has_value());
}

TEST(DateText, CenturyWindowFollowsToday) {
  const QDate today(2000, 1, 1);  // window 1950..2049
  EXPECT_EQ(parseDateText(QStringLiteral("1/1/49"), today), QDate(2049, 1, 1));
  EXPECT_EQ(parseDateText(QStringLiteral("1/1/50"), today), QDate(1950, 1, 1));
  EXPECT_EQ(parseDateText(QStringLiteral("1/1/99"), today), QDate(1999, 1, 1));
}

TEST(DateText, DefaultTodayIsTheCurrentDate) {
  const int year = QDate::currentDate().year();
  EXPECT_EQ(parseDateText(QStringLiteral("01/02")), QDate(year, 2, 1));
  EXPECT_TRUE(isValidDateText(QStringLiteral("01/02/2022")));
}

}  // namespace
