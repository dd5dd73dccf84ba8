// The record commands of the registers as rules over real archive files, without a window:
// the same rules for every layout, the patient card's and the three registers' included.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/recordarchive.h"
#include "common/recordcursor.h"
#include "domain/patients/patientrecord.h"
#include "domain/registers/registerrecords.h"
#include "tests/support/files.h"
#include "tests/support/tempfolder.h"

namespace {

using common::CursorCommand;
using common::CursorOutcome;
using common::CursorStatus;
using common::RecordCursor;
using common::RecordLayout;
using common::RecordValues;
using testing_support::getFile;
using testing_support::sameBytes;

// firstField is the field that card() fills, which lets firstOf() tell which stored record a
// command loaded.
struct LayoutCase {
  const char* name;
  const RecordLayout* (*layout)();
  const char* firstField;
};

// A two-field layout, one field of width 20 and one terminated field of width 40; it is static so
// the pointer the case returns stays valid.
const RecordLayout* small() {
  static const RecordLayout layout({{QStringLiteral("Nome"), 20}, {QStringLiteral("Nota"), 40, common::FieldKind::Terminated}});
  return &layout;
}

// The same rules run on the small layout and on the patient, supplier, price-list and drug
// layouts.
const LayoutCase kLayouts[] = {
    {"small", &small, "Nome"},
    {"patient", [] { return &patients::patientLayout(); }, "Cognome"},
    {"supplier", [] { return &registers::supplierLayout(); }, "Ditta"},
    {"priceList", [] { return &registers::priceListLayout(); }, "Descrizione"},
    {"drug", [] { return &registers::drugLayout(); }, "Farmaco"},
};

class Cursor : public ::testing::TestWithParam<LayoutCase> {
protected:
  const RecordLayout& layout() const { return *GetParam().layout(); }
  QString path() const { return folder.path(QStringLiteral("Archivio.pro")); }
  // The cursor gets a function rather than a path, so it asks for the archive path again on every
  // command.
  RecordCursor cursor() const {
    return RecordCursor(layout(), [this] { return path(); });
  }
  // A card whose first field says which one it is.
  RecordValues card(const QString& name) const {
    // Every field is empty except the first, which holds the given name.
    RecordValues values(layout().fields().size());
    values[std::size_t(layout().indexOf(QString::fromLatin1(GetParam().firstField)))] = name;
    return values;
  }
  // Returns an empty string when the outcome has no values, as for Unchanged and Failed outcomes.
  QString firstOf(const CursorOutcome& o) const {
    return o.values.empty() ? QString() : o.values[std::size_t(layout().indexOf(QString::fromLatin1(GetParam().firstField)))];
  }
  // Writes records straight through RecordArchive, bypassing the cursor, with the layout's size as
  // the record length.
  void store(std::initializer_list<const char*> names) const {
    common::RecordArchive archive(path(), layout().size());
    for (const char* n : names) archive.append(common::encodeRecord(layout(), card(QString::fromLatin1(n))));
  }

  testing_support::TempProgramFolder folder;
};

// An archive file that does not exist yet is created with zero bytes by the first command.
TEST_P(Cursor, AnEmptyOrMissingArchiveIsReportedAndAMissingOneIsCreatedEmpty) {
  const RecordCursor c = cursor();
  const CursorOutcome first = c.first();
  EXPECT_EQ(first.status, CursorStatus::Empty);
  EXPECT_FALSE(first.position.has_value());
  EXPECT_TRUE(QFile::exists(path()));
  EXPECT_EQ(QFile(path()).size(), 0);
  EXPECT_EQ(c.last().status, CursorStatus::Empty);
  EXPECT_EQ(c.previous(QStringLiteral("3")).status, CursorStatus::Empty);
  // Next on an empty archive also empties the position shown.
  const CursorOutcome next = c.next(QStringLiteral("3"));
  EXPECT_EQ(next.status, CursorStatus::Empty);
  ASSERT_TRUE(next.position.has_value());
  EXPECT_EQ(*next.position, 0);
}

// Walks three stored cards, checking which one each command loads from the position shown and the
// new position it reports.
TEST_P(Cursor, BrowsingFollowsThePositionShown) {
  store({"primo", "secondo", "terzo"});
  const RecordCursor c = cursor();
  struct Step {
    const char* how;
    const char* from;
    CursorStatus status;
    const char* shown;  // the first field of the record loaded
    qint64 position;
  };
  // A position of "" counts as 0, so next loads the first card and previous also loads the first;
  // blanks around a number are ignored, as with " 2 ".
  const Step steps[] = {
      {"first", "", CursorStatus::Loaded, "primo", 1},
      {"last", "", CursorStatus::Loaded, "terzo", 3},
      {"next", "", CursorStatus::Loaded, "primo", 1},  // a card not yet stored counts as position 0
      {"next", "1", CursorStatus::Loaded, "secondo", 2},
      {"next", " 2 ", CursorStatus::Loaded, "terzo", 3},
      {"next", "3", CursorStatus::Unchanged, "", 0},  // at the end: nothing, no message
      {"next", "9", CursorStatus::Unchanged, "", 0},
      {"previous", "3", CursorStatus::Loaded, "secondo", 2},
      {"previous", "2", CursorStatus::Loaded, "primo", 1},
      {"previous", "1", CursorStatus::Unchanged, "", 0},
      {"previous", "", CursorStatus::Loaded, "primo", 1},
  };
  for (const Step& s : steps) {
    const QString from = QString::fromLatin1(s.from);
    const QString how = QString::fromLatin1(s.how);
    // The step's name chooses the command, and anything other than first, last or next runs
    // previous.
    const CursorOutcome o = how == QLatin1String("first")  ? c.first()
                            : how == QLatin1String("last") ? c.last()
                            : how == QLatin1String("next") ? c.next(from)
                                                           : c.previous(from);
    EXPECT_EQ(o.status, s.status) << s.how << " from '" << s.from << "'";
    EXPECT_EQ(o.command, CursorCommand::Browse);
    // Only a Loaded outcome carries a position; Unchanged outcomes carry none.
    if (s.status == CursorStatus::Loaded) {
      EXPECT_EQ(firstOf(o), QString::fromLatin1(s.shown)) << s.how << " from '" << s.from << "'";
      ASSERT_TRUE(o.position.has_value());
      EXPECT_EQ(*o.position, s.position);
    } else {
      EXPECT_FALSE(o.position.has_value()) << s.how << " from '" << s.from << "'";
    }
  }
}

// Text that is not a plain number, or 0, makes the command fail with no position, and the file
// keeps its exact bytes.
TEST_P(Cursor, APositionThatIsNoNumberOrBeforeTheFirstFailsAndChangesNothing) {
  store({"primo", "secondo"});
  const QByteArray before = getFile(path());
  const RecordCursor c = cursor();
  // "-1" and "1,5" are not digits only, and "0" has no record before it.
  for (const char* bad : {"abc", "-1", "1,5", "0"}) {
    const CursorOutcome previous = c.previous(QString::fromLatin1(bad));
    EXPECT_EQ(previous.status, CursorStatus::Failed) << bad;
    EXPECT_FALSE(previous.position.has_value()) << bad;
  }
  EXPECT_EQ(c.next(QStringLiteral("abc")).status, CursorStatus::Failed);
  // Before a position past the end there is no record to show either.
  EXPECT_EQ(c.previous(QStringLiteral("7")).status, CursorStatus::Failed);
  EXPECT_TRUE(sameBytes(getFile(path()), before));
}

// With no position, save appends and reports the new count as the position, e.g. two stored cards
// give position 3; with position "2", save writes over the second record.
TEST_P(Cursor, SaveAppendsANewCardAndUpdatesAStoredOneInPlace) {
  store({"primo", "secondo"});
  const RecordCursor c = cursor();
  const CursorOutcome appended = c.save(QString(), card(QStringLiteral("nuovo")));
  EXPECT_EQ(appended.status, CursorStatus::Appended);
  EXPECT_EQ(appended.command, CursorCommand::Save);
  ASSERT_TRUE(appended.position.has_value());
  EXPECT_EQ(*appended.position, 3);
  const CursorOutcome updated = c.save(QStringLiteral("2"), card(QStringLiteral("cambiato")));
  EXPECT_EQ(updated.status, CursorStatus::Updated);
  EXPECT_EQ(*updated.position, 2);
  // The file must hold exactly three records in this order, which shows the update was made in
  // place and nothing more was appended.
  const QByteArray expected = common::encodeRecord(layout(), card(QStringLiteral("primo"))) +
                              common::encodeRecord(layout(), card(QStringLiteral("cambiato"))) +
                              common::encodeRecord(layout(), card(QStringLiteral("nuovo")));
  EXPECT_TRUE(sameBytes(getFile(path()), expected));
}

// A save at a position past the end, at 0, or at text that is not a number fails with an error set
// and leaves the file's bytes unchanged.
TEST_P(Cursor, ASaveAtAPositionNoLongerInTheArchiveIsRefusedAndWritesNothing) {
  store({"primo", "secondo"});
  const QByteArray before = getFile(path());
  const RecordCursor c = cursor();
  for (const char* gone : {"3", "4", "100", "0", "x"}) {
    const CursorOutcome o = c.save(QString::fromLatin1(gone), card(QStringLiteral("perso")));
    EXPECT_EQ(o.status, CursorStatus::Failed) << gone;
    EXPECT_FALSE(o.position.has_value()) << gone;
    EXPECT_TRUE(o.error) << gone;
  }
  EXPECT_TRUE(sameBytes(getFile(path()), before));
}

// Half a record plus one byte of 'x' is added after two whole records; the cursor counts only the
// whole records, and the next append starts where the partial record began.
TEST_P(Cursor, APartialRecordAtTheEndIsNotCountedAndTheNextAppendWritesOverIt) {
  store({"primo", "secondo"});
  const QByteArray whole = getFile(path());
  testing_support::putFile(path(), whole + QByteArray(layout().size() / 2 + 1, 'x'));
  const RecordCursor c = cursor();
  const CursorOutcome last = c.last();
  EXPECT_EQ(firstOf(last), QStringLiteral("secondo"));
  EXPECT_EQ(*last.position, 2);
  EXPECT_EQ(c.next(QStringLiteral("2")).status, CursorStatus::Unchanged);
  const CursorOutcome appended = c.save(QString(), card(QStringLiteral("terzo")));
  EXPECT_EQ(*appended.position, 3);
  EXPECT_TRUE(sameBytes(getFile(path()), whole + common::encodeRecord(layout(), card(QStringLiteral("terzo")))));
}

// A blank position means the card is not stored yet (NotStored), a stored position gives Ready,
// and an archive that cannot be opened gives Failed.
TEST_P(Cursor, DuplicateNeedsAStoredCardAndAnArchiveThatOpens) {
  const RecordCursor c = cursor();
  const CursorOutcome notStored = c.checkDuplicate(QStringLiteral("  "));
  EXPECT_EQ(notStored.status, CursorStatus::NotStored);
  EXPECT_EQ(notStored.command, CursorCommand::Duplicate);
  EXPECT_EQ(c.checkDuplicate(QStringLiteral("1")).status, CursorStatus::Ready);
  QFile::remove(path());
  ASSERT_TRUE(QDir().mkdir(path()));  // a folder where the archive should be
  const CursorOutcome failed = c.checkDuplicate(QStringLiteral("1"));
  EXPECT_EQ(failed.status, CursorStatus::Failed);
  EXPECT_EQ(failed.command, CursorCommand::Duplicate);
}

// A folder in the archive's place makes every command fail and carry an exception that maps to the
// archive access message.
TEST_P(Cursor, AnArchiveThatCannotBeOpenedFailsEveryCommandWithTheArchiveMessage) {
  ASSERT_TRUE(QDir().mkdir(path()));
  const RecordCursor c = cursor();
  const std::vector<CursorOutcome> outcomes = {c.first(), c.last(), c.next(QString()), c.previous(QStringLiteral("2")),
                                               c.save(QString(), card(QStringLiteral("x")))};
  for (const CursorOutcome& o : outcomes) {
    ASSERT_EQ(o.status, CursorStatus::Failed);
    ASSERT_TRUE(o.error);
    // The exception has to be rethrown before archiveErrorMessage can be given the caught object.
    try {
      std::rethrow_exception(o.error);
    } catch (const std::exception& e) {
      EXPECT_EQ(common::archiveErrorMessage(e),
                QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                               "possedere i privilegi di scrittura nella cartella di installazione del programma."));
    }
  }
  // The last outcome comes from save, so it must report the Save command even though it failed.
  EXPECT_EQ(outcomes.back().command, CursorCommand::Save);
}

TEST_P(Cursor, TheArchiveIsAskedForEachCommandSoAYearArchiveFollowsItsYear) {
  QString year = QStringLiteral("2025");
  // The lambda captures year by reference, so changing year sends later commands to a different
  // file.
  const RecordCursor c(layout(), [&] { return folder.path(year + QStringLiteral(".ref")); });
  c.save(QString(), card(QStringLiteral("vecchio")));
  year = QStringLiteral("2026");
  EXPECT_EQ(c.first().status, CursorStatus::Empty);
  // The earlier year's file still holds exactly the one record saved there.
  EXPECT_EQ(QFile(folder.path(QStringLiteral("2025.ref"))).size(), layout().size());
}

// Each test's name ends with the layout's name, so a failure names the layout it happened on.
INSTANTIATE_TEST_SUITE_P(Layouts, Cursor, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Blanks around the digits are ignored and leading zeros are accepted.
TEST(PositionNumber, DigitsOnlyWithBlanksAround) {
  EXPECT_EQ(common::positionNumber(QStringLiteral(" 12 ")), 12);
  EXPECT_EQ(common::positionNumber(QStringLiteral("007")), 7);
  // Empty or blank text, a sign, letters, inner blanks and a number too large to hold all give no
  // value.
  for (const char* bad : {"", " ", "+3", "-3", "3a", "1 2", "99999999999999999999"})
    EXPECT_FALSE(common::positionNumber(QString::fromLatin1(bad)).has_value()) << bad;
}

}  // namespace
