// The report search, the emergency list and the report export, driven offscreen over the
// archive of the year open in the report editor: archives with equal lines, blanks kept by the
// editor, strange marks and damaged bytes; the chosen report loaded into the editor; the
// spreadsheet's bytes.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>

#include "clinical/clinicalwindows.h"
#include "clinical/reportlists.h"
#include "domain/clinical/reportrecord.h"
#include "clinical/tfrmreferti.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "dialogs/tfrmguida.h"
#include "domain/listlines.h"
#include "platform/modal.h"
#include "platform/report.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/clinical/clinicallists.h"
#include "tests/support/files.h"
#include "tests/support/shellfixture.h"
#include "tests/support/windowscript.h"

namespace {

using families::RecordList;
using platform::Answer;
using platform::BoxKind;
using testing_support::sameBytes;

// Decodes the source's UTF-8 literals, so accented test texts reach the code as they read.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- reports on bytes ----------------------------------------------------------------------

using Fields = std::vector<std::pair<const char*, QString>>;
// Bytes put straight into a field, from its first byte: damaged or foreign content the
// editor would never write (no terminator, text left after the terminator).
using RawFields = std::vector<std::pair<const char*, QByteArray>>;

// Builds one report's bytes: named fields are filled through the layout and encoded, then each raw
// field's bytes overwrite the start of that field. An unknown name fails the test and is skipped.
QByteArray report(const Fields& fields, const RawFields& raw = {}) {
  const common::RecordLayout& layout = clinical::reportLayout();
  // One value per layout field, empty unless named below.
  common::RecordValues values(layout.fields().size());
  for (const auto& [name, text] : fields) {
    const int i = layout.indexOf(QString::fromLatin1(name));
    EXPECT_GE(i, 0) << name;
    if (i >= 0) values[std::size_t(i)] = text;
  }
  QByteArray bytes = common::encodeRecord(layout, values);
  for (const auto& [name, content] : raw) {
    const common::Field* f = layout.field(QString::fromLatin1(name));
    EXPECT_TRUE(f && content.size() <= f->size()) << name;
    // Replaces exactly content.size() bytes with as many, so the record keeps its length; the
    // bytes after the raw content keep what the encoder wrote.
    if (f) bytes.replace(f->offset, content.size(), content);
  }
  return bytes;
}

// ---- the report line -----------------------------------------------------------------------

TEST(ReportLine, ColumnsOfTrimmedTextsCutToTheirWidthsAndTheAmountWhole) {
  struct Case {
    const char* what;
    QByteArray record;
    const char* line;
  };
  // Each case pairs a report's bytes with its expected line. The columns are "Ref. n. " and 15
  // characters, "Data: " and 10, "Tipo: " and 30, "Paz. " and 30, "C.F. " and 16, each followed by
  // two blanks; the amount is never cut.
  const Case cases[] = {
      {"short texts are padded",
       report({{"NumFatt", s("12/2024")}, {"Data", s("03/02/2024")}, {"Tipologia", s("Visita cardiologica")},
               {"Paziente", s("Rossi Mario")}, {"CodFisc", s("RSSMRA80A01H501U")}, {"Importo", s("120,00")}}),
       "Ref. n. 12/2024          Data: 03/02/2024  Tipo: Visita cardiologica             Paz. Rossi Mario        "
       "             C.F. RSSMRA80A01H501U  € 120,00"},
      {"blanks stored by the editor are trimmed, long texts cut, the amount kept whole",
       report({{"NumFatt", s("  REF-2024-000123-BIS  ")}, {"Data", s(" 3/2/2024 ")},
               {"Tipologia", s("Ecografia dell'addome completo con mezzo di contrasto")},
               {"Paziente", s("   De Rossi D'Alessandro Maria Vittoria  ")}, {"Importo", s("  1.250,50  ")}}),
       "Ref. n. REF-2024-000123  Data: 3/2/2024    Tipo: Ecografia dell'addome completo  Paz. De Rossi D'Alessandro "
       "Maria Vi  C.F.                   € 1.250,50"},
      {"a field without its terminator is read whole; text after a terminator is not read",
       report({}, {{"NumFatt", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
                   {"Paziente", QByteArray("Neri\0Bianchi Carlo", 18)},
                   {"CodFisc", "RSSMRA80A01H501UX"},
                   {"Importo", "9999999999999999"}}),
       "Ref. n. ABCDEFGHIJKLMNO  Data:             Tipo:                                 Paz. Neri                   "
       "         C.F. RSSMRA80A01H501U  € 9999999999999999"},
      {"an empty report keeps every column",
       report({}),
       "Ref. n.                  Data:             Tipo:                                 Paz.                        "
       "         C.F.                   € "},
      {"accented letters are one character each",
       report({{"NumFatt", s("5/2024")}, {"Tipologia", s("Visita è più lunga")}, {"Paziente", s("Niccolò Forlì")},
               {"Importo", s("5,00")}}),
       "Ref. n. 5/2024           Data:             Tipo: Visita è più lunga              Paz. Niccolò Forlì          "
       "         C.F.                   € 5,00"},
  };
  // The line builder reads each field from the record's bytes through the layout and lays them out
  // by the report line's columns.
  const families::FixedWidthLine line(clinical::reportLayout(), clinical::reportLine());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString built = line.build(c.record);
    EXPECT_EQ(built, s(c.line));
    // 8+15+2, 6+10+2, 6+30+2, 5+30+2 and 5+16+2 add up to 141, the index of the euro sign,
    // whatever the texts are.
    EXPECT_EQ(built.indexOf(s("€")), 141);  // 143 characters before the amount
  }
}

// ---- the windows ---------------------------------------------------------------------------

using namespace clinical_test;

// Fixture for the reports' lists, opened over the report editor; it adds helpers for the emergency
// list and for reading numbers out of lines.
class ReportLists : public ClinicalLists<ReportList> {
protected:
  // Reads the editor's emergency box by object name.
  bool ticked() const { return qobject_cast<QCheckBox*>(editor->control(QStringLiteral("chkEmergenza")))->isChecked(); }
  // Opens the emergency list through the editor's cmdDuplica button and runs the script on it; the
  // result of run is what the tests below check as the window's having closed.
  bool emergencies(const std::function<void(TfrmRefertiEmergenze&)>& script) {
    return run<TfrmRefertiEmergenze>([&] { click("cmdDuplica"); }, script);
  }
  // The report numbers of the listed lines, as the line shows them.
  static QStringList numbers(RecordList* l) {
    QStringList out;
    for (const QString& line : l->lines()) out << line.mid(8, 15).trimmed();
    return out;
  }
};

TEST_F(ReportLists, CriteriaAreLookedForInTheStoredTextsAsTyped) {
  // Four reports: one stored with blanks round the patient, one from another year, one in capitals
  // with a card number, and one damaged.
  store({
      report({{"NumFatt", s("21/2024")}, {"Data", s("03/02/2024")}, {"Paziente", s("  Rossi Mario  ")},
              {"Tipologia", s("Visita cardiologica")}, {"MedicoRef", s("Dott. Bianchi")}, {"Asl", s("TO3")}}),
      report({{"NumFatt", s("2/2023")}, {"Data", s("15/03/2023")}, {"Paziente", s("Rossi Mario")},
              {"Tipologia", s("ECG")}, {"MedicoRef", s("Dott.ssa Verdi")}, {"Asl", s("TO1")}}),
      report({{"NumFatt", s("3/2024")}, {"Data", s("01/12/2024")}, {"Paziente", s("DE ROSSI ANNA")},
              {"Tipologia", s("Visita di controllo")}, {"Tessera", s("80380001234")}}),
      // Damaged: another report's text after the patient's terminator, a tax code without one.
      report({{"NumFatt", s("4/2024")}},
             {{"Paziente", QByteArray("Neri\0Rossi Mario", 16)}, {"CodFisc", "NRELCU70B02L219XY"}}),
  });
  // counted is what lblConta shows, the number of criteria that count as filled in; listed holds
  // the numbers of the listed reports, in order.
  struct Case {
    const char* what;
    Fields typed;  // criterion edit -> text typed
    const char* counted;
    QStringList listed;
  };
  // " rossi" matches "  Rossi Mario" and "DE ROSSI ANNA" but not "Rossi Mario", which has no blank
  // before the name. The damaged report is found only by what lies before its terminator: "neri"
  // matches it, "rossi" does not.
  const Case cases[] = {
      // File order, not sorted: "21/2024" comes before "2/2023" in the archive only.
      {"no criterion lists the whole year in file order", {}, "0", {"21/2024", "2/2023", "3/2024", "4/2024"}},
      {"a name in any case of A to Z", {{"txtPaziente", s("rossi")}}, "1", {"21/2024", "2/2023", "3/2024"}},
      {"a leading blank finds the blanks the editor stored",
       {{"txtPaziente", s(" rossi")}},
       "1",
       {"21/2024", "3/2024"}},
      {"trailing blanks too", {{"txtPaziente", s("mario  ")}}, "1", {"21/2024"}},
      {"blanks only are no criterion",
       {{"txtPaziente", s("   ")}, {"txtData", s("/2024")}},
       "1",
       {"21/2024", "3/2024"}},
      {"a slash and the year find the year's dates", {{"txtData", s("/2023")}}, "1", {"2/2023"}},
      {"every filled-in criterion must hold", {{"txtPaziente", s("rossi")}, {"txtData", s("/2023")}}, "2", {"2/2023"}},
      {"each criterion in its own field", {{"txtTipologia", s("VISITA")}, {"txtAsl", s("to3")}}, "2", {"21/2024"}},
      {"the reporting doctor and the number",
       {{"txtMedicoRef", s("dott.")}, {"txtNumFatt", s("/202")}},
       "2",
       {"21/2024", "2/2023"}},
      {"the card number", {{"txtTessera", s("8038")}}, "1", {"3/2024"}},
      {"a field without terminator is read to its last byte", {{"txtCodFisc", s("219xy")}}, "1", {"4/2024"}},
      {"text after a terminator is never found",
       {{"txtPaziente", s("neri")}, {"txtNumFatt", s("4/")}},
       "2",
       {"4/2024"}},
      {"a name is never joined to text after its terminator", {{"txtPaziente", s("neri rossi")}}, "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    search([&](TfrmTrovaReferti& w) {
      // Each criterion gets the focus and is typed key by key, as a user would.
      for (const auto& [edit, text] : c.typed) {
        QLineEdit* e = criterion(w, edit);
        e->setFocus(Qt::OtherFocusReason);
        testing_support::typeKeys(e, text);
      }
      QTest::mouseClick(w.btnCerca, Qt::LeftButton);
      // The results panel appears only after the search.
      ASSERT_TRUE(w.panContainer->isVisible());
      EXPECT_EQ(w.lblConta->text(), QString::fromLatin1(c.counted));
      EXPECT_EQ(numbers(list(w.panContainer)), c.listed);
      // The summary counts the listed reports, not the criteria.
      EXPECT_EQ(w.panContainer->lblTrovate->text(),
                s("Il presente riepilogo contiene ") + QString::number(c.listed.size()) + s(" schede."));
    });
  }
  // No case shows a box.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Four reports with one line: only the place, the first section, the attachment and the mark
// set them apart, and every text keeps the blanks and line breaks the editor stored.
QList<QByteArray> fourTwins() {
  // A report whose line fields are all alike; the place changes only the place, the first memo and
  // the attachment, none of which the line shows.
  const auto twin = [](const char* place, const RawFields& mark) {
    return report({{"NumFatt", s("7/2024")},
                   {"Data", s("03/02/2024")},
                   {"Tipologia", s("Visita cardiologica")},
                   {"Paziente", s("  Rossi Mario  ")},
                   {"CodFisc", s("RSSMRA80A01H501U")},
                   {"Importo", s("120,00")},
                   {"Luogo", s(place)},
                   {"Sintomi", s("Dolore toracico\r\nda due giorni\u00A0 ") + s(place)},
                   {"File01", s("  ") + s(place).trimmed() + s(".pdf  ")},
                   {"Desc01", s(" ECG ")}},
                  mark);
  };
  // The marks: "Sì" with its terminator, "si", " Sì" filling all three bytes with no terminator,
  // and "No".
  return {twin("Torino", {{"Emergenza", "S\xEC"}}), twin("Milano", {{"Emergenza", "si"}}),
          twin(" Roma ", {{"Emergenza", " S\xEC"}}), twin("Napoli", {{"Emergenza", "No"}})};
}

}  // namespace

// Four reports alike but for the place and the mark, the one from Milano second.
QList<QByteArray> clinical_test::ReportList::archiveForTags() { return fourTwins(); }

// Each of the four equal lines loads its own report: its place, its texts as stored, its
// attachments trimmed, and its mark, the editor's box ticked the other way before.
std::vector<clinical_test::ChosenCase> clinical_test::ReportList::chosenCases() {
  // row is the line chosen in the list, keyboard picks Enter over a double click, and position is
  // the archive position expected afterwards.
  struct Case {
    int row;
    bool keyboard;
    const char* position;
    const char* place;
    bool ticked;
  };
  // The last case chooses the first row again by keyboard, after other reports have been loaded.
  const Case cases[] = {
      {0, false, "1", "Torino", true},
      {1, true, "2", "Milano", false},  // a mark that is neither "Sì" nor "No" shows the box unticked
      {2, false, "3", " Roma ", true},
      {3, true, "4", "Napoli", false},
      {0, true, "1", "Torino", true},
  };
  std::vector<ChosenCase> out;
  for (const Case& c : cases) {
    const QString yes = s("Sì"), no = s("No");
    // Before the choice the box is the other way and the practice name holds a marker text, so
    // loading has to replace both; the twins store no practice name, so it turns empty.
    out.push_back({c.row,
                   c.keyboard,
                   c.position,
                   {{"chkEmergenza", c.ticked ? no : yes}, {"txtStudioMedico", s("sullo schermo")}},
                   {
                       {"txtStudioMedico", s("")},
                       {"txtLuogo", s(c.place)},
                       {"txtPaziente", s("  Rossi Mario  ")},  // as stored, not trimmed
                       {"txtSintomi", s("Dolore toracico\r\nda due giorni\u00A0 ") + s(c.place)},
                       {"lblFile01", s(c.place).trimmed() + s(".pdf")},  // attachments arrive trimmed
                       {"lblDesc01", s("ECG")},
                       {"chkEmergenza", c.ticked ? yes : no},
                   }});
  }
  return out;
}

namespace {

// The tests both lists share, for the reports.
INSTANTIATE_TYPED_TEST_SUITE_P(Referti, ClinicalLists, ReportList);

// The mark is taken only when its three bytes, read to the terminator and trimmed, read exactly
// "Sì".
TEST_F(ReportLists, TheEmergencyListTakesOnlyAMarkThatReadsSìOnceTrimmed) {
  struct Mark {
    const char* number;
    QByteArray bytes;  // the three bytes of the mark
  };
  // The tab and the blanks are trimmed; the lower-case, upper-case, plain-i and capital-grave
  // forms are not taken. "Sìx" is three characters, and a byte left after a terminator reads as
  // empty.
  const Mark marks[] = {
      {"si-accento", QByteArray("S\xEC\0", 3)},   // "Sì", as the editor writes it
      {"blank-before", " S\xEC"},                 // no terminator: three characters
      {"blank-after", QByteArray("S\xEC ", 3)},
      {"tab-after", QByteArray("S\xEC\t", 3)},
      {"si", QByteArray("si\0", 3)},
      {"SI", QByteArray("SI\0", 3)},
      {"Si", QByteArray("Si\0", 3)},
      {"S-grave-cap", QByteArray("S\xCC\0", 3)},  // "SÌ"
      {"empty", QByteArray("\0\xEC\0", 3)},       // a leftover after the terminator
      {"No", QByteArray("No\0", 3)},
      {"damaged", "\xFF\xFF\xFF"},
      {"si-x", "S\xECx"},
  };
  QList<QByteArray> reports;
  // Each report's number is its mark's label, so the listed numbers show which marks were taken.
  for (const Mark& m : marks) reports << report({{"NumFatt", s(m.number)}}, {{"Emergenza", m.bytes}});
  store(reports);
  emergencies([](TfrmRefertiEmergenze& w) {
    EXPECT_EQ(w.windowTitle(), s(" Riepilogo referti per casi di emergenza"));
    EXPECT_EQ(w.size(), QSize(862, 560));
    // File order, and only the four marks that read "Sì" once trimmed.
    EXPECT_EQ(numbers(list(w.panContainer)), (QStringList{"si-accento", "blank-before", "blank-after", "tab-after"}));
    // The list opens with the focus in its find box.
    EXPECT_EQ(w.focusWidget(), w.panContainer->txtTrova);
  });
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(ReportLists, TheEmergencyListLoadsItsOwnReportNeverAnUnflaggedTwin) {
  store(fourTwins());
  struct Case {
    int row;
    bool keyboard;
    const char* position;
    const char* place;
  };
  // In the emergency list row 1 is Roma, third in the archive, because Milano's "si" is left out.
  for (const Case& c : {Case{0, false, "1", "Torino"}, Case{1, true, "3", " Roma "}, Case{0, true, "1", "Torino"}}) {
    SCOPED_TRACE(c.place);
    // Position and box are reset first, so what follows can only come from loading the chosen
    // report.
    editor->lblPosizione->clear();
    qobject_cast<QCheckBox*>(editor->control(QStringLiteral("chkEmergenza")))->setChecked(false);
    const bool closed = emergencies([&](TfrmRefertiEmergenze& w) {
      RecordList* l = list(w.panContainer);
      ASSERT_EQ(l->count(), 2);  // Milano ("si") and Napoli ("No") are left out
      // The two lines are identical, so the report has to be chosen by its row and not by its
      // text.
      EXPECT_EQ(l->line(0), l->line(1));
      if (c.keyboard)
        pressEnter(l, c.row);
      else
        doubleClick(l, c.row);
    });
    EXPECT_TRUE(closed);
    // The archive position of the chosen report, not its row in the list.
    EXPECT_EQ(position(), QString::fromLatin1(c.position));
    EXPECT_EQ(shown("txtLuogo"), s(c.place));
    EXPECT_EQ(shown("txtSintomi"), s("Dolore toracico\r\nda due giorni\u00A0 ") + s(c.place));
    // A report listed as an emergency always loads with the box ticked.
    EXPECT_TRUE(ticked());
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(ReportLists, AYearWithoutAFileIsCreatedEmptyAndListsNothing) {
  // Only the 2023 archive exists; the editor is on 2024, which has no file.
  store({report({{"NumFatt", s("1/2023")}}, {{"Emergenza", "S\xEC"}})}, "2023");
  search([](TfrmTrovaReferti& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    EXPECT_EQ(w.panContainer->lblTrovate->text(), s("Il presente riepilogo contiene 0 schede."));
    w.panContainer->txtTrova->setText(s("ref"));
    // Finding in an empty list shows the only box expected below.
    QTest::mouseClick(w.panContainer->btnTrova, Qt::LeftButton);
  });
  // The emergency list over the empty year is empty and shows no box.
  emergencies([](TfrmRefertiEmergenze& w) { EXPECT_EQ(list(w.panContainer)->count(), 0); });
  // The lists create the missing year's archive, with no bytes in it.
  EXPECT_TRUE(folder.exists(QStringLiteral("2024.ref")));
  EXPECT_EQ(folder.read(QStringLiteral("2024.ref")).size(), 0);
  // The single box is the one from the find in the empty list.
  EXPECT_EQ(modal.boxTexts(), QStringList{s("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

TEST_F(ReportLists, TheListsPrintTheirLinesUnderTheirTitles) {
  store(fourTwins());
  // The search's four lines followed by the emergency list's two.
  QStringList shown;
  search([&](TfrmTrovaReferti& w) {
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    shown << list(w.panContainer)->lines();
    QTest::mouseClick(w.panContainer->btnStampa, Qt::LeftButton);
  });
  emergencies([&](TfrmRefertiEmergenze& w) {
    shown << list(w.panContainer)->lines();
    QTest::mouseClick(w.panContainer->btnStampa, Qt::LeftButton);
  });
  QStringList printed;
  // Only the print requests, each with its window's title.
  for (const testing_support::Asked& a : modal.asked())
    if (a.what == QLatin1String("print")) printed << a.text;
  EXPECT_EQ(printed, (QStringList{s("Riepilogo referti in archivio"), s("Riepilogo referti per casi di emergenza")}));
  // lastDocument is the last one printed, the emergency list.
  ASSERT_TRUE(modal.lastDocument());
  QStringList lines;
  // List lines are printed in Courier New; the other runs are left out.
  for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
    for (const platform::LaidOutRun& run : page.runs)
      if (run.font.family == QLatin1String("Courier New")) lines << run.text;
  // mid(4) skips the search's four lines.
  EXPECT_EQ(lines, shown.mid(4));  // the emergency list's two lines
}

// ---- an archive that cannot be read ----------------------------------------------------------

struct UnreadableYear {
  // Names the case in test names and in failure output.
  const char* name;
  // Puts an archive that cannot be opened where the editor's lblFile points; returns the
  // path for lblFile. The emergency list's own case; the search and the export are shared.
  QString (*make)(const testing_support::TempProgramFolder& folder);
};

// Lets gtest print a case by its name.
void PrintTo(const UnreadableYear& c, std::ostream* out) { *out << c.name; }

class UnreadableReports : public ReportLists, public ::testing::WithParamInterface<UnreadableYear> {
protected:
  // Points the editor's lblFile at the unreadable archive, which is where the lists open the year
  // from.
  void SetUp() override { editor->lblFile->setText(GetParam().make(folder)); }
};

TEST_P(UnreadableReports, TheEmergencyListSaysSoInsteadOfShowingAnEmptyList) {
  const bool closed = emergencies([](TfrmRefertiEmergenze& w) { EXPECT_EQ(list(w.panContainer)->count(), 0); });
  // The window does not close as a chosen report would; the box is shown instead.
  EXPECT_FALSE(closed);
  // The one box is the unreadable-archive message.
  ASSERT_EQ(modal.boxTexts(), QStringList{kUnreadableArchive});
}

// The search and the export over an archive that cannot be read, shared with the prescriptions.
using UnreadableReportArchives =
    ::testing::Types<Unreadable<ReportList, AFolderInTheYearsPlace>, Unreadable<ReportList, AYearInAFolderThatIsGone>>;
// The typed cases cover a folder where the year file should be and a year inside a folder that
// does not exist.
INSTANTIATE_TYPED_TEST_SUITE_P(Referti, UnreadableArchive, UnreadableReportArchives, UnreadableName);

INSTANTIATE_TEST_SUITE_P(
    ReportLists, UnreadableReports,
    ::testing::Values(UnreadableYear{"aFolderInTheYearsPlace",
                                 [](const testing_support::TempProgramFolder& folder) {
                                   // A folder where the 2024 file should be.
                                   const QString path = folder.path(QStringLiteral("2024.ref"));
                                   EXPECT_TRUE(QDir().mkpath(path));
                                   return path;
                                 }},
                      UnreadableYear{"aYearInAFolderThatIsGone",
                                 [](const testing_support::TempProgramFolder& folder) {
                                   // A path inside a folder that was never made.
                                   return folder.path(QStringLiteral("manca/2024.ref"));
                                 }}),
    [](const ::testing::TestParamInfo<UnreadableYear>& info) { return std::string(info.param.name); });

// ---- the export ------------------------------------------------------------------------------

// The file's header row, titles in Windows-1252 with their widths.
QByteArray headerRow() {
  // The 19 titles in export order, each with its width in the header row; the accent is the byte
  // E0.
  const std::pair<const char*, int> columns[] = {
      {"Referto n.", 200},          {"Data emissione", 180},         {"Luogo", 250},
      {"Ora inizio", 180},          {"Ora fine", 180},               {"Estremi richiesta", 250},
      {"Medico richiedente", 250},  {"Tipologia prestazione", 250},  {"Cognome e nome Paziente", 250},
      {"Sesso", 100},               {"Data di nascita", 180},        {"Codice fiscale", 200},
      {"Recapito preferenziale", 250}, {"Tessera sanitaria n.", 250}, {"ASL di provenienza", 250},
      {"Importo in euro", 200},     {"Modalit\xE0 di pagamento", 250}, {"Medico refertatore", 250},
      {"Emergenza", 100}};
  // Every title cell is bold and left-aligned, with its width.
  QByteArray row = "<tr>";
  for (const auto& [title, width] : columns)
    row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + '>' + title +
           "</td>";
  return row + "</tr>";
}
// A cell kept as text by both spreadsheet programs, and the amount's plain cell.
QByteArray textCell(const QByteArray& value) {
  // The '@' number format and the sdnum text format keep a value such as "00012" as text, so it
  // keeps its leading zeros.
  return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + value + "</td>";
}
// The amount has no text format.
QByteArray amountCell(const QByteArray& value) { return "<td style=\"text-align: left;\">" + value + "</td>"; }
// A data row: the 19 values in column order, the 16th the amount.
QByteArray dataRow(const QList<QByteArray>& values) {
  QByteArray row = "<tr>";
  // Index 15 is the 16th column, the amount.
  for (int i = 0; i < values.size(); ++i) row += i == 15 ? amountCell(values[i]) : textCell(values[i]);
  return row + "</tr>";
}
const QByteArray kTableStart = "<table x:str>";
const QByteArray kClosing = "</table></body></html>";

// The file from the table on: what follows the fixed opening fragments.
QByteArray fromTable(const QByteArray& file) { return file.mid(file.indexOf(kTableStart)); }

TEST_F(ReportLists, TheExportWritesTheYearOpenInTheEditorToReferti) {
  // Stored in another year's archive, which the export must leave out.
  store({report({{"NumFatt", s("9/2023")}})}, "2023");  // another year: not exported
  // The first report has blanks to trim, HTML characters to escape and letters outside ASCII; the
  // second has a 17-byte tax code with no terminator and the mark "si".
  store({
      report({{"NumFatt", s("  00012  ")},
              {"Data", s("03/02/2024")},
              {"Luogo", s("Forlì")},
              {"OraInizio", s("09:30")},
              {"OraFine", s("10:00")},
              {"EstremiRic", s("Ric. 45/B")},
              {"MedicoRic", s("Dott. Neri")},
              {"Tipologia", s("Visita <urgente> & \"controllo\"")},
              {"Paziente", s("  D'Amico Nicolò  ")},
              {"Sesso", s("M")},
              {"DataNasc", s("01/02/1970")},
              {"CodFisc", s("DMCNCL70B01D704X")},
              {"Recapito", s("0543 123456")},
              {"Tessera", s("80380000123456789012")},
              {"Asl", s("Romagna")},
              {"Importo", s(" 1.250,50 ")},
              {"Pagamento", s("Bonifico € 30 gg")},
              {"MedicoRef", s("Dott.ssa Bianchi")},
              {"Sintomi", s("non esportato")},
              {"Emergenza", s("Sì")}}),
      report({{"NumFatt", s("13")}}, {{"CodFisc", "RSSMRA80A01H501UX"}, {"Emergenza", "si"}}),
  });
  TfrmExpReferti window;
  window.show();
  EXPECT_EQ(window.windowTitle(), s(" Esporta archivio referti in Microsoft Excel"));
  // One grid row per report in the editor's year.
  ASSERT_EQ(window.rowCount(), 2);
  // A row number column followed by the 19 exported fields.
  EXPECT_EQ(window.grdRecords()->model()->columnCount(), 20);
  // Column 0 numbers the rows from 1.
  EXPECT_EQ(window.cell(0, 0), s("1"));
  // Texts arrive trimmed in the grid.
  EXPECT_EQ(window.cell(0, window.columnOf(s("colPaziente"))), s("D'Amico Nicolò"));
  EXPECT_EQ(window.cell(1, window.columnOf(s("colCodFisc"))), s("RSSMRA80A01H501UX"));
  // The grid's width for the number, which is not the 200 of the file's header row.
  EXPECT_EQ(window.grdRecords()->columnWidth(window.columnOf(s("colNumFatt"))), 180);
  EXPECT_EQ(window.grdRecords()->model()->headerData(window.columnOf(s("colPagamento")), Qt::Horizontal).toString(),
            s("Modalità di pagamento"));

  // Yes to the export and Yes to opening the file.
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  EXPECT_EQ(modal.boxTexts(), (QStringList{kExportQuestionBefore, kExportQuestionAfter}));
  // The file's path goes to the opener in quotes.
  EXPECT_EQ(modal.opened(),
            QStringList{QLatin1Char('"') + folder.path(QStringLiteral("Referti.xls")) + QLatin1Char('"')});
  const QByteArray file = folder.read(QStringLiteral("Referti.xls"));
  EXPECT_TRUE(file.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
  EXPECT_TRUE(file.contains("<x:Name>Riepilogo Referti</x:Name>"));
  // From the table on, the file is compared byte for byte: values trimmed, &lt; &gt; &amp; &quot;
  // escaped, and ì, ò and the euro sign as the Windows-1252 bytes EC, F2 and 80. The second row
  // keeps the tax code's 17 bytes and the mark "si" as stored, and the memo is not exported.
  EXPECT_TRUE(sameBytes(
      fromTable(file),
      kTableStart + headerRow() +
          dataRow({"00012", "03/02/2024", "Forl\xEC", "09:30", "10:00", "Ric. 45/B", "Dott. Neri",
                   "Visita &lt;urgente&gt; &amp; &quot;controllo&quot;", "D'Amico Nicol\xF2", "M", "01/02/1970",
                   "DMCNCL70B01D704X", "0543 123456", "80380000123456789012", "Romagna", "1.250,50",
                   "Bonifico \x80 30 gg", "Dott.ssa Bianchi", "S\xEC"}) +
          dataRow({"13", "", "", "", "", "", "", "", "", "", "", "RSSMRA80A01H501UX", "", "", "", "", "", "", "si"}) +
          kClosing));
  // The whole file is on one line.
  EXPECT_FALSE(file.contains('\n'));
  // Exporting leaves the window open.
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ReportLists, TheExportsGridMarksItsColumns) {
  TfrmExpReferti window;
  window.show();
  // The columns the grid does not let a user edit.
  const QStringList fixed = {"colNum", "colData", "colOraInizio", "colEstremiRic", "colMedicoRic"};
  const QAbstractItemModel* model = window.grdRecords()->model();
  for (int c = 0; c < model->columnCount(); ++c) {
    // Column 0 is the row number, colNum; the table's columns start at grid column 1.
    const QString name = c == 0 ? s("colNum") : window.table().columns[c - 1].name;
    // Every column outside the fixed list is editable, and no column in it is.
    EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), !fixed.contains(name))
        << name.toStdString();
  }
}

TEST_F(ReportLists, TheEditorsButtonsOpenEachWindowOverTheEditor) {
  // run() checks each window's owner; the search gets the editor's tag.
  search([](TfrmTrovaReferti& w) { EXPECT_EQ(w.lblMemory->text(), s("referti")); });
  emergencies([](TfrmRefertiEmergenze&) {});
  // With nothing stored in the fixture's year the grid still shows ten rows.
  run<TfrmExpReferti>([&] { click("cmdEsporta"); }, [](TfrmExpReferti& w) { EXPECT_EQ(w.rowCount(), 10); });
  // Each button opened its own window, in click order.
  EXPECT_EQ(modal.dialogsShown(),
            (QStringList{s("TfrmTrovaReferti"), s("TfrmRefertiEmergenze"), s("TfrmExpReferti")}));
}

}  // namespace

// Ten empty rows of 19 cells, the amount's among them, between the header row and the end of
// the table.
QByteArray clinical_test::ReportList::emptyYearExport() {
  // Nineteen empty values give ten rows of empty cells, the 16th in each being the amount's plain
  // cell.
  return kTableStart + headerRow() + dataRow(QList<QByteArray>(19)).repeated(10) + kClosing;
}
// Only the part from the table on is compared, leaving out the fixed opening fragments.
QByteArray clinical_test::ReportList::exportCompared(const QByteArray& file) { return fromTable(file); }
