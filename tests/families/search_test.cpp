// The list lines, the criteria test, the reading of an archive into lines and the find-next
// of the list windows, on small record layouts and tables of cases.
#include <gtest/gtest.h>

#include "common/text.h"

#include <QDir>
#include <QTemporaryDir>

#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "families/pickertargets.h"
#include "tests/support/files.h"
#include "tests/support/qtprint.h"

namespace {

using common::FieldKind;
using common::RecordLayout;
using common::RecordValues;
using families::CriteriaTest;
using families::FixedWidthLine;
using families::LineFormat;

// A small card: two names, a phone, a code stored as terminated text (kept as typed, blanks
// included), and a note.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// Built once on first call and shared by every test, so all records in this file have the same
// size and field order. The widths are 20, 20, 12, 8 and 60, and only the code field is terminated
// text.
const RecordLayout& cardLayout() {
  static const RecordLayout layout({
      {QStringLiteral("Cognome"), 20},
      {QStringLiteral("Nome"), 20},
      {QStringLiteral("Tel"), 12},
      {QStringLiteral("Codice"), 8, FieldKind::Terminated},
      {QStringLiteral("Note"), 60},
  });
  return layout;
}

// Values are encoded in the layout's field order. Omitted fields stay empty, so card(a, b) fills
// only the two names.
QByteArray card(const QString& surname, const QString& name, const QString& tel = {}, const QString& code = {},
                const QString& note = {}) {
  return common::encodeRecord(cardLayout(), RecordValues{surname, name, tel, code, note});
}

// The patient line's shape on the small card: joined names to 12, the phone to 6, the code
// to 5, the note whole.
const LineFormat& cardLine() {
  // Static like the layout, so every FixedWidthLine built from it sees the same pieces. The first
  // column joins two fields with a blank before cutting or padding to 12.
  static const LineFormat format{
      families::column(QStringList{QStringLiteral("Cognome"), QStringLiteral("Nome")}, 12),
      families::separator(QStringLiteral("  Tel. ")),
      families::column(QStringLiteral("Tel"), 6),
      families::separator(QStringLiteral("|")),
      families::column(QStringLiteral("Codice"), 5),
      families::separator(QStringLiteral("  Note: ")),
      families::whole(QStringLiteral("Note")),
  };
  return format;
}

TEST(LowerAZ, OnlyTheLettersAToZChange) {
  // The neighbours of the letter ranges ("@", "[", "`", "{") and every accented letter must come
  // out unchanged; only the ASCII capitals are lowered.
  EXPECT_EQ(common::lowerAZ(s("ROSSI Àà ÈÉ Ü z@[`{")), s("rossi Àà ÈÉ Ü z@[`{"));
}

// One row of the line-building table; what is printed when the comparison fails.
struct LineCase {
  const char* what;
  QByteArray record;
  const char* expected;
};

TEST(FixedWidthLine, PadsCutsAndKeepsTheLastPieceWhole) {
  // Trace of the first case: "Neri Ugo" is 8 characters, padded to 12, then "  Tel. "; "06" is
  // padded to 6 before "|"; "AB" is padded to 5 before "  Note: "; the note follows unpadded. In
  // the second case the joined names are cut to their first 12 characters, "Mastroianni " with its
  // blank, and the phone to "333123".
  const LineCase cases[] = {
      {"short fields are padded", card(s("Neri"), s("Ugo"), s("06"), s("AB"), s("ok")),
       "Neri Ugo      Tel. 06    |AB     Note: ok"},
      {"long fields are cut without a mark",
       card(s("Mastroianni"), s("Marcello"), s("3331234567"), s("ABCDEFGH"), s("nota lunga che non si taglia mai")),
       "Mastroianni   Tel. 333123|ABCDE  Note: nota lunga che non si taglia mai"},
      {"an empty surname begins the line with a blank", card({}, s("Ugo")), " Ugo          Tel.       |       Note: "},
      {"an empty card keeps every column", card({}, {}), "              Tel.       |       Note: "},
      {"a stored text is trimmed before its column and at the end",
       card(s("Neri"), s("Ugo"), {}, s("  X  "), s("fine")), "Neri Ugo      Tel.       |X      Note: fine"},
      {"accented letters count as one character each", card(s("Niccolò"), s("Gigì"), s("€ 1"), {}, s("è")),
       "Niccolò Gigì  Tel. € 1   |       Note: è"},
  };
  // The line is built once from the shared layout and format and reused for every case.
  const FixedWidthLine line(cardLayout(), cardLine());
  for (const LineCase& c : cases) {
    EXPECT_EQ(line.build(c.record), QString::fromUtf8(c.expected)) << c.what;
  }
}

TEST(FixedWidthLine, AFieldTheLayoutLacksIsRefused) {
  // A column naming a field the layout does not have must make the constructor throw instead of
  // building a line.
  EXPECT_THROW(FixedWidthLine(cardLayout(), {families::column(s("Cellulare"), 5)}), std::invalid_argument);
}

// One row of the criteria table: the three typed criteria, how many of them count, and records
// that must pass or fail.
struct CriteriaCase {
  const char* what;
  QStringList typed;  // Cognome, Nome, Note
  // Expected count(): the number of criteria that are not empty and not blanks only.
  int counted;
  QList<QByteArray> passing;
  QList<QByteArray> failing;
};

// A single CriteriaTest is built per case, since the typed texts are fixed at construction.
TEST(CriteriaTest, EveryFilledInCriterionMustOccurInItsOwnField) {
  const QByteArray rossi = card(s("Rossi"), s("Mario"));
  const QByteArray upper = card(s("ROSSINI"), s("Anna Maria"));
  const QByteArray deRossi = card(s("De Rossi"), s("Ugo"), {}, {}, s("allergico"));
  const QByteArray bianchi = card(s("Bianchi"), s("Anna Maria"), {}, {}, s("parente di Rossi"));
  // Surname with an accented capital, name with its small letter; these separate A to Z lowering
  // from full case folding.
  const QByteArray accented = card(s("Àlvaro"), s("àlvaro"));
  const QString none;
  // In the accented cases "À" in the surname and "à" in the name both pass, while "À" in the name
  // fails, because only A to Z are lowered. In the blank cases a leading blank finds only the
  // surname that has a blank inside it.
  const CriteriaCase cases[] = {
      {"no criterion lists everything", {none, none, none}, 0, {rossi, upper, deRossi, bianchi, accented}, {}},
      {"a substring in any case of A to Z", {s("ross"), none, none}, 1, {rossi, upper, deRossi}, {bianchi}},
      {"capitals typed find small letters", {s("ROSSI"), none, none}, 1, {rossi, upper, deRossi}, {bianchi}},
      {"accented capitals keep their case", {s("À"), s("à"), none}, 2, {accented}, {}},
      {"an accented capital does not find its small letter", {none, s("À"), none}, 1, {}, {accented}},
      {"a leading blank is part of the criterion", {s(" rossi"), none, none}, 1, {deRossi}, {rossi, upper}},
      {"a blank inside is part of the criterion", {s("ross i"), none, none}, 1, {}, {rossi, deRossi}},
      {"each criterion looks only in its own field", {s("rossi"), none, none}, 1, {rossi}, {bianchi}},
      {"all the filled-in criteria must hold", {s("rossi"), none, s("allergico")}, 2, {deRossi}, {rossi}},
      // Blanks only would match "Anna Maria" and make up for the surname that fails.
      {"a criterion of blanks only neither counts nor matches", {s("rossi"), s(" "), none}, 1, {rossi}, {bianchi}},
      {"blanks only everywhere list everything", {s("  "), s("\t"), s(" ")}, 0, {rossi, bianchi}, {}},
  };
  // The fields line up one for one with the typed criteria of each case.
  const QStringList fields{s("Cognome"), s("Nome"), s("Note")};
  for (const CriteriaCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CriteriaTest test(cardLayout(), fields, c.typed);
    EXPECT_EQ(test.count(), c.counted);
    for (const QByteArray& r : c.passing)
      EXPECT_TRUE(test.passes(r)) << families::FixedWidthLine(cardLayout(), cardLine()).build(r).toStdString();
    for (const QByteArray& r : c.failing)
      EXPECT_FALSE(test.passes(r)) << families::FixedWidthLine(cardLayout(), cardLine()).build(r).toStdString();
  }
}

// The criterion " x " matches "a x b" but not "ax b", so blanks around the word are compared as
// stored, not trimmed.
TEST(CriteriaTest, AStoredRunOfBlanksIsMatchedAsStored) {
  // A terminated text keeps its blanks: a criterion with blanks around a word finds it.
  const CriteriaTest test(cardLayout(), {s("Codice")}, {s(" x ")});
  EXPECT_TRUE(test.passes(card({}, {}, {}, s("a x b"))));
  EXPECT_FALSE(test.passes(card({}, {}, {}, s("ax b"))));
}

TEST(CriteriaTest, UnknownFieldsAndMismatchedListsAreRefused) {
  // A field missing from the layout and a field list longer than its criteria list must both
  // throw.
  EXPECT_THROW(CriteriaTest(cardLayout(), {s("Citta")}, {s("x")}), std::invalid_argument);
  EXPECT_THROW(CriteriaTest(cardLayout(), {s("Nome")}, {}), std::invalid_argument);
}

// Fixture that writes a raw archive into a fresh temporary folder and reads it back through
// listArchive; every test gets its own folder.
class ListArchive : public testing::Test {
protected:
  // The archive name is fixed, so one test can replace it with a folder of the same name.
  QString path() const { return dir_.filePath(s("Schede.pro")); }
  // Records are concatenated with no separator, then an optional tail of stray bytes.
  void write(const QList<QByteArray>& records, const QByteArray& tail = {}) {
    QByteArray bytes;
    for (const QByteArray& r : records) bytes += r;
    testing_support::putFile(path(), bytes + tail);
  }
  // Wraps the criteria test as the predicate on raw record bytes and builds lines with the card
  // format; the result holds parallel lines and record indexes.
  families::ListedRecords list(const CriteriaTest& test) {
    families::ListedRecords out;
    families::listArchive(
        path(), cardLayout(), [&test](const char* r) { return test.passes(r); },
        FixedWidthLine(cardLayout(), cardLine()), out);
    return out;
  }
  QTemporaryDir dir_;
};

TEST_F(ListArchive, ListsPassingRecordsInFileOrderWithTheirIndex) {
  // Three full records plus a 10-byte tail, shorter than one record, which must be ignored rather
  // than listed.
  write({card(s("Rossi"), s("A")), card(s("Verdi"), s("B")), card(s("Rossini"), s("C"))},
        QByteArray(10, 'x'));  // an incomplete record at the end is not a record
  // "ross" passes the first and third surnames, so the expected indexes are 0 and 2, in file
  // order.
  const families::ListedRecords out = list(CriteriaTest(cardLayout(), {s("Cognome")}, {s("ross")}));
  EXPECT_EQ(out.lines,
            (QStringList{s("Rossi A       Tel.       |       Note: "), s("Rossini C     Tel.       |       Note: ")}));
  EXPECT_EQ(out.records, (std::vector<qint64>{0, 2}));
}

TEST_F(ListArchive, AMissingArchiveIsCreatedEmpty) {
  // With no criteria every record passes, yet an absent archive yields no lines and leaves an
  // empty file behind.
  EXPECT_EQ(list(CriteriaTest(cardLayout(), {}, {})).size(), 0);
  EXPECT_EQ(testing_support::getFile(path()), QByteArray());
}

TEST_F(ListArchive, AnArchiveThatCannotBeOpenedThrows) {
  // A folder under the archive's name makes the open fail, which must surface as ArchiveError
  // rather than an empty list.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(s("Schede.pro")));
  EXPECT_THROW(list(CriteriaTest(cardLayout(), {}, {})), common::ArchiveError);
}

// Letters compare as capitals, so the characters "[" to "`" (codes between "Z" and "a") sort after
// every letter, and code points above ASCII sort by code.
TEST(SortedList, LettersCompareAsCapitalsAndEveryOtherCharacterByItsCode) {
  // Each line sorts strictly before the next one.
  const char* const ascending[] = {
      "",         // the empty line first
      " Z",       // a blank before every letter and digit
      "0",        "9",  "@",
      "a",        // a line that begins another sorts first
      "ab",       "abcdefgh", "ABCDEFGH1", "abcdefgh2", "AC",  "b",
      "z",        "Za",  // "za" and "Za" would be equal: the second letter decides
      "[",        "\\",  "]",  "^",
      "_",        // the six characters between "Z" and "a" come after every letter
      "`",        "{",   "~",
      "\xC3\x80",  // À: accented letters by their code, after the ASCII characters
      "\xC3\xA0",  // à
      "\xC3\xBF",  // ÿ
      "\xE2\x82\xAC",  // €, above ÿ by its code
      "\xE2\x84\xA2",  // ™
      "\xE2\x84\xA2" "a",
  };
  // Each adjacent pair is checked both ways, proving a strict order rather than just a
  // non-decreasing one.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    const QString a = s(ascending[i]);
    const QString b = s(ascending[i + 1]);
    EXPECT_TRUE(families::sortsBefore(a, b)) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_FALSE(families::sortsBefore(b, a)) << ascending[i + 1] << " > " << ascending[i];
  }
  // a to z and A to Z are the same letters; an accented letter and its capital are not.
  const std::pair<const char*, const char*> equal[] = {{"rossi", "ROSSI"}, {"Emocromo", "eMOCROMO"}, {"x_y", "X_Y"}};
  // Equal pairs must fail in both directions, which means sortsBefore treats them as equivalent.
  for (const auto& [a, b] : equal) {
    EXPECT_FALSE(families::sortsBefore(s(a), s(b))) << a << " / " << b;
    EXPECT_FALSE(families::sortsBefore(s(b), s(a))) << a << " / " << b;
  }
  // Accented letters are not folded: À and à stay distinct and ordered by code.
  EXPECT_TRUE(families::sortsBefore(s("\xC3\x80"), s("\xC3\xA0")));  // À before à

  // The sort puts the same lines, given last first, in the same order.
  families::ListedRecords listed;
  QStringList expected;
  // The lines are fed in reverse with records 0 to n-1 in matching positions, so after sorting
  // record i must sit beside line i.
  for (std::size_t i = 0; i < std::size(ascending); ++i) {
    expected << s(ascending[i]);
    listed.lines.prepend(s(ascending[i]));
    listed.records.insert(listed.records.begin(), qint64(i));
  }
  // Sorting must move each record index together with its line.
  families::sortLines(listed);
  EXPECT_EQ(listed.lines, expected);
  for (std::size_t i = 0; i < listed.records.size(); ++i) EXPECT_EQ(listed.records[i], qint64(i));
}

TEST(SortedList, SortingIsStableAndEveryLineKeepsItsRecord) {
  families::ListedRecords listed;
  // Records are 0, 10, ..., 70. Sorted: "Alfa"(20) and "alfa"(40) keep input order, as do
  // "beta"(0), "BETA"(30) and "Beta"(50); then "zeta"(60), "[x]"(70) and "_fine"(10), since "["
  // has a lower code than "_" and both follow the letters.
  const char* const lines[] = {"beta", "_fine", "Alfa", "BETA", "alfa", "Beta", "zeta", "[x]"};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    listed.lines << s(lines[i]);
    listed.records.push_back(qint64(10 * i));
  }
  families::sortLines(listed);
  EXPECT_EQ(listed.lines,
            (QStringList{s("Alfa"), s("alfa"), s("beta"), s("BETA"), s("Beta"), s("zeta"), s("[x]"), s("_fine")}));
  EXPECT_EQ(listed.records, (std::vector<qint64>{20, 40, 0, 30, 50, 60, 70, 10}));

  families::ListedRecords none;
  // Sorting an empty listing must leave it empty.
  families::sortLines(none);
  EXPECT_EQ(none.size(), 0);
}

TEST_F(ListArchive, ASortedListingIsFoundAgainInTheOrderShown) {
  // Indexes 0 to 4. Sorted: 4 (b...), 1 and 2 (equal surnames, stable order), 0 (v...), then 3,
  // because "_" follows every letter.
  write({card(s("verdi"), s("A")), card(s("Rossi"), s("B")), card(s("ROSSI"), s("B")), card(s("_Ospite"), {}),
         card(s("bianchi"), s("C"))});
  families::ListedRecords out = list(CriteriaTest(cardLayout(), {}, {}));
  families::sortLines(out);
  EXPECT_EQ(out.records, (std::vector<qint64>{4, 1, 2, 0, 3}));
  // Find-next walks the lines as shown: "rossi" finds records 1 and 2, in that order, then wraps.
  QString lastFind;
  // -1 means no line selected yet. lastFind carries the previous search between presses, as the
  // window keeps it.
  int selected = -1;
  std::vector<qint64> found;
  for (int press = 0; press < 3; ++press) {
    selected = families::findNextInList(out.lines, selected, s("rossi"), lastFind);
    // The returned row indexes the sorted lines, so the record comes from the same row of the
    // sorted records.
    found.push_back(out.records[std::size_t(selected)]);
  }
  EXPECT_EQ(found, (std::vector<qint64>{1, 2, 1}));
}

// A find sequence: each press of "Trova" with its text and the line selected after it.
struct FindStep {
  // Text typed before this press of the find button.
  const char* typed;
  // Row expected to be selected after the press.
  int selected;
};
struct FindCase {
  const char* what;
  // Row selected before the first press; -1 means none.
  int initial;
  std::vector<FindStep> steps;
};

// From the cases: a text whose A to Z lowering differs from lastFind searches from row 0; the same
// text searches from the row after the selection and wraps, testing the selected row last. With no
// match the selection stays, except that -1 becomes 0. In the case-of-A-to-Z case, "ROSSI" lowers
// to the same text as "rossi", so it continues from row 0 to row 2.
TEST(FindNextInList, WalksTheMatchesAndWraps) {
  const QStringList lines{s("Rossi Mario   Tel. 06"), s("Verdi Anna    Tel. 02"), s("ROSSINI Ugo   Tel. 011"),
                          s("Àlvaro Neri   Tel. 055")};
  const FindCase cases[] = {
      {"every line holds the text: one line further each time, then back to the first",
       -1,
       {{"tel.", 0}, {"tel.", 1}, {"tel.", 2}, {"tel.", 3}, {"tel.", 0}}},
      {"the case of A to Z does not matter", -1, {{"rossi", 0}, {"ROSSI", 2}, {"Rossi", 0}}},
      {"a new text starts again at the first line", 3, {{"tel.", 0}, {"tel.", 1}, {"verdi", 1}, {"tel.", 0}}},
      {"a new text tests the first line first even when another is selected", 2, {{"rossi", 0}}},
      {"no match leaves the selection", 1, {{"bianchi", 1}, {"bianchi", 1}}},
      {"with no selection the first line is selected even without a match", -1, {{"bianchi", 0}}},
      {"the selected line is tested last", 3, {{"neri", 3}, {"neri", 3}}},
      {"an accented capital does not find its small letter", -1, {{"àLVARO", 0}, {"ÀLVARO", 3}}},
      {"an empty text never matches", 2, {{"", 2}, {"", 2}}},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no remembered text, so its first press always counts as a new text.
    QString lastFind;
    int selected = c.initial;
    for (const FindStep& step : c.steps) {
      selected = families::findNextInList(lines, selected, QString::fromUtf8(step.typed), lastFind);
      EXPECT_EQ(selected, step.selected) << step.typed;
      // After every press the remembered text is the typed text lowered over A to Z only.
      EXPECT_EQ(lastFind, common::lowerAZ(QString::fromUtf8(step.typed)));
    }
  }
}

}  // namespace

namespace {

// The pickers between areas, entered and looked up as the areas and the search window do.
TEST(PickerTargets, LineTagsNumberTheirTagsAndEveryControlOfTheLine) {
  // Twelve line tags, each pairing one numbered tag with one target window and a control per
  // listed entry.
  const QList<families::CallerTag> tags =
      families::lineTags(QStringLiteral("riga_"), 12, QStringLiteral("frmProva"),
                         {{QStringLiteral("txtA"), {QStringLiteral("Uno")}},
                          {QStringLiteral("txtB"), {QStringLiteral("Due"), QStringLiteral("Tre")}}});
  ASSERT_EQ(tags.size(), 12);
  const families::CallerTag& last = tags.last();
  EXPECT_EQ(tags.first().tag, QStringLiteral("riga_01"));
  EXPECT_EQ(last.tag, QStringLiteral("riga_12"));
  EXPECT_EQ(last.target.instance, QStringLiteral("frmProva"));
  ASSERT_EQ(last.target.controls.size(), 2);
  // Each control name gets the same two-digit line number appended; the field lists are passed
  // through unchanged.
  EXPECT_EQ(last.target.controls[0].control, QStringLiteral("txtA12"));
  EXPECT_EQ(last.target.controls[1].control, QStringLiteral("txtB12"));
  EXPECT_EQ(last.target.controls[1].fields, (QStringList{QStringLiteral("Due"), QStringLiteral("Tre")}));
}

TEST(PickerTargets, ATargetIsFoundOnlyUnderItsPickerAndItsExactTag) {
  // Registers one tag under one picker name; the lookups below probe name, tag and the case of the
  // tag.
  families::registerPickerTargets(QStringLiteral("TrovaProva"),
                                  {{QStringLiteral("chiamante"), {QStringLiteral("frmChiamante"), {}, {}}}});
  const families::RecordTarget* found = families::pickerTarget(QStringLiteral("TrovaProva"), QStringLiteral("chiamante"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->instance, QStringLiteral("frmChiamante"));
  // An unknown picker, a tag differing only in case and an unknown tag must all return null.
  EXPECT_FALSE(families::pickerTarget(QStringLiteral("TrovaAltro"), QStringLiteral("chiamante")));
  EXPECT_FALSE(families::pickerTarget(QStringLiteral("TrovaProva"), QStringLiteral("Chiamante")));
  EXPECT_FALSE(families::pickerTarget(QStringLiteral("TrovaProva"), QStringLiteral("nessuno")));
}

TEST(PickerTargets, APickerOpensWithTheCallersTagAndAnUnknownOneOpensNothing) {
  QStringList opened;
  // Registering twice under one name must keep only the second callback, so only the bare tag is
  // recorded.
  families::registerPicker(QStringLiteral("TrovaProva"),
                           [&opened](QWidget*, const QString& tag) { opened << QStringLiteral("prima ") + tag; });
  families::registerPicker(QStringLiteral("TrovaProva"),
                           [&opened](QWidget*, const QString& tag) { opened << tag; });  // replaces the first
  families::openPicker(QStringLiteral("TrovaProva"), nullptr, QStringLiteral("chiamante"));
  // Opening a picker with no registered callback must do nothing and not throw.
  families::openPicker(QStringLiteral("TrovaNessuno"), nullptr, QStringLiteral("chiamante"));
  EXPECT_EQ(opened, QStringList{QStringLiteral("chiamante")});
  // Replacing the callback with an empty one ensures the registered lambda, which captures the
  // local list, is no longer held once the test ends.
  families::registerPicker(QStringLiteral("TrovaProva"), {});
}

}  // namespace
