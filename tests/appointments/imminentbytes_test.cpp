// The book's count reads the date and the notice straight from a record's bytes; the imminent
// grid decodes them. Both must take the same records: a table of stored bytes (blanks and
// control characters around them, the date forms the conversion accepts, length bytes past the
// capacity, bytes above 0x7F) on 30 December 2024, each answer written out.
#include <gtest/gtest.h>

#include <QByteArray>

#include "appointments/appointmentgrids.h"
#include "domain/appointments/appointmentrecord.h"
#include "domain/appointments/imminent.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "tests/support/tempfolder.h"

namespace {

// A record whose date and notice hold exactly these bytes after their length byte; `length`
// overrides the length byte.
QByteArray storedAs(const QByteArray& date, const QByteArray& notice, int dateLength = -1, int noticeLength = -1) {
  const common::RecordLayout& layout = appointments::appointmentLayout();
  QByteArray record = common::encodeRecord(layout, common::RecordValues(layout.fields().size()));
  const auto put = [&record, &layout](const char* name, const QByteArray& bytes, int length) {
    const common::Field* f = layout.field(QString::fromLatin1(name));
    EXPECT_LE(bytes.size(), f->capacity) << name;
    record[f->offset] = char(length < 0 ? bytes.size() : length);
    record.replace(f->offset + 1, bytes.size(), bytes);
  };
  put("Data", date, dateLength);
  put("Avviso", notice, noticeLength);
  return record;
}

TEST(ImminentOnBytes, TheCountAndTheGridTakeTheSameRecords) {
  const QDate today(2024, 12, 30);
  struct Case {
    const char* what;
    QByteArray record;
    bool imminent;
  };
  const Case cases[] = {
      {"today, notice 0", storedAs("30/12/2024", "0"), true},
      {"tomorrow, notice 1, blanks and a tab around", storedAs(" 31/12/24\t", " 1 "), true},
      {"control characters around the notice", storedAs("31/12/2024", QByteArray("\x01" "1\x1F", 3)), true},
      {"the next year, notice with leading zeros", storedAs("02/01/2025", "005"), true},
      {"yesterday", storedAs("29/12/2024", "5"), false},
      {"four days ahead, notice 3", storedAs("03/01/2025", "3"), false},
      {"a date without leading zeros", storedAs("2/1/2025", "5"), true},
      {"a blank before a separator", storedAs("2 /1/2025", "5"), true},
      {"a two-digit year", storedAs("31/12/24", "1"), true},
      {"no year: today's", storedAs("31/12", "1"), true},
      {"a separator after a two-digit year", storedAs("30/12/24/", "0"), true},
      {"day 0", storedAs("00/01/2025", "5"), false},
      {"no 31 February", storedAs("31/02/2025", "999"), false},
      {"year 0", storedAs("30/12/0000", "0"), false},
      {"a letter O for a zero", storedAs("3O/12/2024", "1"), false},
      {"a no-break space in the notice", storedAs("31/12/2024", "1\xA0"), false},
      {"a letter in the notice", storedAs("31/12/2024", "1x"), false},
      {"an empty notice", storedAs("30/12/2024", ""), false},
      {"an empty date", storedAs("", "5"), false},
      {"length bytes past the capacity", storedAs("30/12/2024", "005", 0xFF, 0xFF), true},
      {"a length byte that cuts the notice", storedAs("30/12/2024", "0x", -1, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempProgramFolder folder;
    {
      common::RecordArchive archive(appointments::appointmentArchivePath(2024), appointments::kAppointmentRecordSize);
      archive.append(c.record);
    }
    EXPECT_EQ(appointments::countImminent(today), c.imminent ? 1 : 0);
    EXPECT_EQ(appointments::imminentAppointments(today).size(), c.imminent ? 1u : 0u);
    const families::SelectedRows grid = appointments::imminentRows(today);
    EXPECT_TRUE(grid.archiveHasRecords);
    EXPECT_EQ(grid.rows.size(), c.imminent ? 1u : 0u);
  }
}

}  // namespace
