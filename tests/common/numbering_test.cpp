// The number of a new document, from the numbering section and the archive's count.
#include <gtest/gtest.h>

#include "common/clock.h"
#include "domain/numbering.h"

namespace {

TEST(DocumentNumber, StartPlusStoredWithTheCalendarYearWhenTheMarkIsExactlySi) {
  const QDate in2024(2024, 3, 5);
  const struct {
    const char* start;
    qint64 stored;
    const char* mark;
    const char* number;  // nullptr: refused
  } cases[] = {
      {"", 0, "", "1"},            // no section yet: the numbering starts at 1
      {"", 12, "Sì", "13/2024"},
      {"100", 5, "No", "105"},
      {" 100 ", 5, " Sì ", "105/2024"},
      {"0", 0, "", "0"},
      {"007", 3, "", "10"},
      {"1", 12, "si", "13"},       // written without the accent: off
      {"1", 12, "SÌ", "13"},       // in capitals: off
      {"1", 12, "Si", "13"},
      {"99999", 1, "", "100000"},
      {"abc", 0, "", nullptr},     // not a whole number: New must say so
      {"1,5", 0, "", nullptr},
      {"-3", 0, "", nullptr},
      {"+3", 0, "", nullptr},
      {"1 2", 0, "", nullptr},
      {"1234567890", 0, "", nullptr},
  };
  for (const auto& c : cases) {
    const auto number = common::documentNumber(QString::fromUtf8(c.start), c.stored, QString::fromUtf8(c.mark), in2024);
    if (c.number) {
      ASSERT_TRUE(number.has_value()) << c.start;
      EXPECT_EQ(*number, QString::fromLatin1(c.number)) << c.start << " " << c.mark;
    } else {
      EXPECT_FALSE(number.has_value()) << c.start;
    }
  }
}

TEST(DocumentNumber, TheYearIsTodaysNotTheArchives) {
  // The 2023 archive opened in 2024 with the mark on: the number ends in /2024.
  EXPECT_EQ(common::documentNumber(QStringLiteral("1"), 40, QStringLiteral("Sì"), QDate(2024, 1, 2)),
            QStringLiteral("41/2024"));
}

TEST(Clock, ATestSetsTheTimeAndTheSystemsComesBack) {
  common::setClock([] { return QDateTime(QDate(2031, 12, 31), QTime(23, 59)); });
  EXPECT_EQ(common::today(), QDate(2031, 12, 31));
  EXPECT_EQ(common::now().time(), QTime(23, 59));
  common::setClock({});
  EXPECT_GE(common::today().year(), 2026);
}

}  // namespace
