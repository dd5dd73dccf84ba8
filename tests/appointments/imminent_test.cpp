// The imminent rule on a table of (date, notice, today), and the count over the year
// archives a notice can reach.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "domain/appointments/appointmentrecord.h"
#include "domain/appointments/imminent.h"
#include "tests/support/records.h"
#include "tests/support/tempfolder.h"

namespace {

TEST(ImminentRule, DateMinusNoticeUpToTheDateBothEndsIncluded) {
  const QDate today(2024, 12, 30);
  const struct {
    const char* date;
    const char* notice;
    bool imminent;
  } cases[] = {
      {"30/12/2024", "0", true},    // today with notice 0: today only
      {"29/12/2024", "5", false},   // yesterday: never
      {"02/01/2025", "3", true},    // the year's end: three days ahead, notice 3
      {"03/01/2025", "3", false},   // four days ahead, notice 3
      {"09/01/2025", "10", true},   // in 10 days with 10 days of notice: from today on
      {"31/12/2024", "0", false},   // tomorrow with notice 0
      {" 31/12/2024 ", " 1 ", true},
      {"31/02/2024", "5", false},   // no such date
      {"", "5", false},
      {"31/12/2024", "", false},
      {"31/12/2024", "x", false},
      {"31/12/2024", "-1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(appointments::isImminent(QString::fromLatin1(c.date), QString::fromLatin1(c.notice), today), c.imminent)
        << c.date << " " << c.notice;
}

class ImminentCount : public ::testing::Test {
protected:
  void store(int year, std::vector<testing_support::NamedFields> records) {
    testing_support::storeRecords(appointments::appointmentArchivePath(year), appointments::appointmentLayout(), records);
  }
  static testing_support::NamedFields appointment(const char* date, const char* notice, const char* patient) {
    return {{QStringLiteral("Data"), QString::fromLatin1(date)},
            {QStringLiteral("Avviso"), QString::fromLatin1(notice)},
            {QStringLiteral("Conducente"), QString::fromLatin1(patient)}};
  }
  testing_support::TempProgramFolder folder;
};

TEST_F(ImminentCount, ReadsTheNextYearsArchiveWhenTheNoticeReachesIntoIt) {
  const QDate today(2024, 12, 30);
  store(2024, {appointment("31/12/2024", "1", "Rossi"), appointment("notadate", "3", "Verdi"),
               appointment("15/12/2024", "30", "Bianchi")});
  EXPECT_EQ(appointments::countImminent(today), 1);
  store(2025, {appointment("02/01/2025", "5", "Neri"), appointment("20/01/2025", "5", "Gialli")});
  EXPECT_EQ(appointments::countImminent(today), 2);
  const auto list = appointments::imminentAppointments(today);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].year, 2024);
  EXPECT_EQ(list[0].index, 0);
  EXPECT_EQ(list[1].year, 2025);
  EXPECT_EQ(list[1].values[std::size_t(appointments::appointmentLayout().indexOf(QStringLiteral("Conducente")))],
            QStringLiteral("Neri"));
}

// Today's year's archive is opened as any archive is: a missing one is created empty. A later
// year's is looked for and never created.
TEST_F(ImminentCount, TodaysMissingArchiveIsCreatedEmptyALaterOneNeverAndAnUnreadableOneGivesNone) {
  const QDate today(2026, 12, 30);
  EXPECT_EQ(appointments::countImminent(today), 0);
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("2026.sca")});
  EXPECT_EQ(folder.read(QStringLiteral("2026.sca")), QByteArray());
  ASSERT_TRUE(QFile::remove(appointments::appointmentArchivePath(2026)));
  ASSERT_TRUE(QDir().mkdir(appointments::appointmentArchivePath(2026)));  // a folder in its place
  store(2027, {appointment("01/01/2027", "999", "Lontano")});
  EXPECT_EQ(appointments::countImminent(today), 1);
}

}  // namespace
