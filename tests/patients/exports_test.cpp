// The patient archive's export window and the export of the services performed, driven
// offscreen: the grid, the file's bytes, the questions, the opener and the failures.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <stdexcept>
#include <unistd.h>

#include "common/exceltable.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "families/exportwindow.h"
#include "families/generateddocument.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmexppazienti.h"
#include "patients/tfrmexpprestazioni.h"
#include "patients/tfrmpazienti.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "dialogs/tfrmguida.h"
#include "tests/support/filelimit.h"
#include "tests/support/files.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::sameBytes;

using platform::Answer;
using platform::BoxKind;

// The file's columns as the users' spreadsheets know them: title and width.
const std::vector<std::pair<const char*, int>> kPatientFileColumns = {
    {"Cognome Paziente", 250}, {"Nome Paziente", 250}, {"Codice fiscale", 250}, {"Sesso", 120},
    {"Data di nascita", 200}, {"Comune di nascita", 250}, {"Partita IVA", 250}, {"Via e numero civico", 300},
    {"CAP", 120}, {"Comune di residenza", 250}, {"Tel. casa", 250}, {"Tel. ufficio", 250},
    {"Tel. cellulare", 250}, {"Fax", 250}, {"Recapito preferenziale", 250}, {"E-mail", 250},
    {"Giorni e orari preferiti", 300}, {"Tessera sanitaria n.", 250}, {"Modalit\xE0 di pagamento", 250},
    {"Note", 300}, {"Protesi", 300}, {"Handicap psicomotori", 300}, {"Malattie infettive", 300},
    {"Allergie accertate", 300}, {"Raccomandazioni mediche", 300}};

// Builds the bold, left-aligned heading cell that the export writes for one column. The width goes
// in as a bare attribute number, so ("CAP", 120) gives `width=120>CAP</td>`. Both patientHeader
// and the services test build their expected headings from it, so a change to the heading style
// has to be made here too.
QByteArray headerCell(const QByteArray& title, int width) {
  return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + '>' + title +
         "</td>";
}
// A left-aligned cell of text, marked so that Excel and LibreOffice keep it as typed.
QByteArray leftCell(const QByteArray& value) {
  // The style and sdnum text are fixed strings, so the expected file only matches if the window
  // writes exactly these bytes. The value is pasted in unchanged, so callers pass it already
  // escaped, for example "&lt;" for "<" in the notes test.
  return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + value + "</td>";
}
// A right-aligned cell carries no text marking. The services export uses it for the amount column,
// where an untouched row still reads 0,00.
QByteArray rightCell(const QByteArray& value) { return "<td style=\"text-align: right;\">" + value + "</td>"; }

// The expected start of the patient file: the shared table opening titled with the sheet name, one
// heading cell per entry of kPatientFileColumns in that order, then the end of the heading row.
// Data rows follow with no line break between them.
QByteArray patientHeader() {
  QByteArray bytes;
  for (const auto& [title, width] : kPatientFileColumns) bytes += headerCell(title, width);
  // The opening comes from common::ExcelHtmlTable itself, so these tests pin down the cells and
  // rows rather than the document preamble.
  return common::ExcelHtmlTable::opening(QStringLiteral("Riepilogo Pazienti")) + bytes + "</tr>";
}

// One row of empty text cells, one per file column (25 with the table above). This is what an
// empty grid row exports, and the missing-archive test repeats it ten times.
QByteArray emptyPatientRow() {
  QByteArray row = "<tr>";
  for (std::size_t i = 0; i < kPatientFileColumns.size(); ++i) row += leftCell("");
  return row + "</tr>";
}

// Every export file ends with these bytes and no trailing newline, so the whole-file comparisons
// fail on any extra byte after the table.
const QByteArray kClosing = "</table></body></html>";

// The tests use the `folder` scratch directory and the `modal` recorder of boxes, dialogs and
// opened files, both reached unqualified from RegistryTest. The archive and sheet paths both live
// in that folder, so a test has no Pazienti.pro until it stores a card or a window creates one.
class Exports : public testing_support::RegistryTest {
protected:
  // The windows read this same file, which is why cards appended by storeCard show up in a grid
  // built afterwards.
  QString archive() const { return folder.path(QStringLiteral("Pazienti.pro")); }
  QString sheet() const { return folder.path(QStringLiteral("Pazienti.xls")); }

  // Appends one card: the given fields, every other one empty.
  void storeCard(const QHash<QString, QString>& fields) {
    const common::RecordLayout& layout = patients::patientLayout();
    // Every value starts out empty, and only the fields named in the hash are filled. So
    // storeCard({{"Cognome","Verdi"}}) gives a card whose other fields are all blank.
    common::RecordValues values(layout.fields().size());
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const int i = layout.indexOf(it.key());
      // ASSERT_GE inside this void helper only returns from the helper. The card is not appended,
      // and the test is marked failed but keeps running with one card fewer.
      ASSERT_GE(i, 0) << it.key().toStdString();
      values[i] = it.value();
    }
    // Each call appends one record of kPatientRecordSize bytes to the end of the archive. Three
    // calls give three cards in call order, and that is the file order the grid test checks.
    common::RecordArchive(archive(), patients::kPatientRecordSize).append(common::encodeRecord(layout, values));
  }

  // Finds a button by object name anywhere under the window and clicks it. A wrong name fails with
  // the name printed, so the tests also pin down the controls' object names.
  static void click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
};

// ---- the patient archive's export window -------------------------------------------------

TEST_F(Exports, ThePatientWindowOpensTheExportWindowsOverItself) {
  auto* patients = add<TfrmPazienti>();
  // The patient window is registered and shown as the start-up window frmPazienti, so the export
  // windows opened from it can take it as their parent.
  platform::showStartupWindow(QStringLiteral("frmPazienti"));
  QWidget* owner = nullptr;
  // Each dialog is rejected at once, so no export runs. The first handler also records the parent
  // of the dialog opened by the toolbar's cmdEsporta, to check that it opens over the patient
  // window.
  modal.onDialog([&](QDialog& dialog) {
    owner = dialog.parentWidget();
    return int(QDialog::Rejected);
  });
  QTest::mouseClick(patients->toolbarButton(QStringLiteral("cmdEsporta")), Qt::LeftButton);
  modal.onDialog([](QDialog&) { return int(QDialog::Rejected); });
  click(patients, "btnEsportaPrest");
  // dialogsShown lists dialog classes in the order they were shown: the archive export from the
  // toolbar first, then the services export from btnEsportaPrest.
  EXPECT_EQ(modal.dialogsShown(), (QStringList{QStringLiteral("TfrmExpPazienti"), QStringLiteral("TfrmExpPrestazioni")}));
  EXPECT_EQ(owner, patients);
}

TEST_F(Exports, TheGridShowsEveryCardInFileOrderWithJoinedPlaces) {
  // The first card fills both place fields, the second leaves the province empty and the third has
  // neither. Together they show how the birth-place column joins town and province.
  storeCard({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"ComuneNasc", "Roma"}, {"ProvNasc", "RM"},
             {"ComuneRes", "Milano"}, {"Pagamento", "Bonifico"}, {"Raccomandazioni", "Riposo"}});
  storeCard({{"Cognome", "Bianchi"}, {"ComuneNasc", "Napoli"}});
  storeCard({{"Cognome", "Verdi"}});
  TfrmExpPazienti window;
  window.show();
  // Columns are looked up by object name, so the checks below survive a reordering of the grid.
  const int num = window.columnOf(QStringLiteral("colNum"));
  const int surname = window.columnOf(QStringLiteral("colCognome"));
  const int birthPlace = window.columnOf(QStringLiteral("colComuneNasc"));
  const int home = window.columnOf(QStringLiteral("colComuneRes"));
  const int advice = window.columnOf(QStringLiteral("colRaccomandazioni"));
  ASSERT_EQ(window.rowCount(), 3);
  // 26 columns: the row-number column plus the 25 file columns of kPatientFileColumns.
  EXPECT_EQ(window.grdRecords()->model()->columnCount(), 26);
  // colNum numbers the rows from 1 in file order, so "1", "2", "3" line up with the three
  // storeCard calls above.
  EXPECT_EQ((QStringList{window.cell(0, num), window.cell(1, num), window.cell(2, num)}),
            (QStringList{"1", "2", "3"}));
  EXPECT_EQ(window.cell(0, surname), QStringLiteral("Rossi"));
  EXPECT_EQ(window.cell(2, surname), QStringLiteral("Verdi"));
  // Town and province are joined by one space: "Roma" and "RM" give "Roma RM", and two empty parts
  // give the lone " " checked two lines below.
  EXPECT_EQ(window.cell(0, birthPlace), QStringLiteral("Roma RM"));
  EXPECT_EQ(window.cell(1, birthPlace), QStringLiteral("Napoli "));  // the grid keeps the blank
  EXPECT_EQ(window.cell(2, birthPlace), QStringLiteral(" "));
  // Residence follows the same join, so "Milano" with an empty province shows "Milano " with the
  // space kept.
  EXPECT_EQ(window.cell(0, home), QStringLiteral("Milano "));
  EXPECT_EQ(window.cell(0, advice), QStringLiteral("Riposo"));
  // The grid heading text is the same as the file's column title, "Raccomandazioni mediche".
  EXPECT_EQ(window.grdRecords()->model()->headerData(advice, Qt::Horizontal).toString(),
            QStringLiteral("Raccomandazioni mediche"));
  // The number column is 60 wide. The others take their width from the file table, as the advice
  // column's 300 shows.
  EXPECT_EQ(window.grdRecords()->columnWidth(num), 60);
  EXPECT_EQ(window.grdRecords()->columnWidth(advice), 300);
  EXPECT_EQ(window.panInfo()->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
  EXPECT_EQ(window.windowTitle(), QStringLiteral(" Esporta archivio pazienti in Microsoft Excel"));
  EXPECT_EQ(window.size(), QSize(862, 560));
}

TEST_F(Exports, OnlyTheUnmarkedColumnsAcceptTyping) {
  TfrmExpPazienti window;
  const QStringList editable = {"colSesso", "colIva", "colCap", "colComuneRes", "colPagamento", "colNote",
                                "colProtesi", "colHandicap", "colRaccomandazioni"};
  const QAbstractItemModel* model = window.grdRecords()->model();
  for (int c = 0; c < model->columnCount(); ++c) {
    const bool canType = model->flags(model->index(0, c)) & Qt::ItemIsEditable;
    // Column 0 is the row number and never accepts typing. Grid column c maps to table().columns[c
    // - 1], so the list is matched by column name rather than by position.
    const bool listed = c > 0 && editable.contains(window.table().columns[c - 1].name);
    EXPECT_EQ(canType, listed) << c;
  }
}

TEST_F(Exports, EveryExportedColumnReadsAFieldOfTheCard) {
  // Every field named by any export column must exist in the patient layout, so a column naming a
  // field the card lacks fails here.
  for (const families::ExportColumn& column : TfrmExpPazienti::exportTable().columns)
    for (const QString& field : column.fields)
      EXPECT_TRUE(patients::patientLayout().field(field)) << field.toStdString();
}

TEST_F(Exports, TheFileOfOneCardIsTheHeaderAndOneRowOnOneLine) {
  // One card carries an apostrophe, accented letters, explicitly empty residence fields and a note
  // with <, & and quotes, so escaping and accents are checked together in one row.
  storeCard({{"Cognome", "D'Amico"}, {"Nome", "Nicolò"}, {"ComuneNasc", "Forlì"}, {"ComuneRes", ""},
             {"ProvRes", ""}, {"Note", "Pressione <140 & \"stabile\""}, {"Email", "a@b.it"}});
  TfrmExpPazienti window;
  window.show();
  // Answers are used in order: Yes to the question before writing, No to the one after. The file
  // is written but not opened.
  modal.answerBoxes({Answer::Yes, Answer::No});
  click(&window, "cmdEsporta");
  QByteArray row = "<tr>";
  // The 25 cells in file column order. Unlike the grid, the file trims the joined places: "Forlì"
  // with no province is written without a trailing blank, and an empty residence becomes an empty
  // cell. Quotes, < and & become entities, while the apostrophe stays as typed.
  const QList<QByteArray> values = {"D'Amico", "Nicol\xF2", "", "", "", "Forl\xEC", "", "", "", "", "", "", "", "",
                                    "", "a@b.it", "", "", "", "Pressione &lt;140 &amp; &quot;stabile&quot;", "", "",
                                    "", "", ""};
  for (const QByteArray& v : values) row += leftCell(v);
  row += "</tr>";
  // The whole file is compared: heading row, one data row and closing, with nothing between them.
  EXPECT_TRUE(sameBytes(folder.read(QStringLiteral("Pazienti.xls")), patientHeader() + row + kClosing));
  EXPECT_EQ(modal.boxTexts(), (QStringList{families::exportQuestionBefore(), families::exportQuestionAfter()}));
  EXPECT_TRUE(modal.opened().isEmpty());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(Exports, AnEmptyOrMissingArchiveGivesTenEmptyRows) {
  TfrmExpPazienti window;
  window.show();
  // An archive with no cards still fills the grid with ten empty rows.
  ASSERT_EQ(window.rowCount(), 10);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(window.cell(r, 0), QString());
  EXPECT_TRUE(folder.exists(QStringLiteral("Pazienti.pro")));  // a missing archive is created empty
  // The window creates the missing archive with zero bytes.
  EXPECT_EQ(folder.read(QStringLiteral("Pazienti.pro")).size(), 0);
  modal.answerBoxes({Answer::Yes, Answer::No});
  // The export is started by calling the handler directly. Ten empty grid rows give ten rows of 25
  // empty text cells.
  window.cmdEsportaClick();
  EXPECT_TRUE(sameBytes(folder.read(QStringLiteral("Pazienti.xls")), patientHeader() + emptyPatientRow().repeated(10) + kClosing));
}

TEST_F(Exports, TypedTextIsExportedButNeverStored) {
  storeCard({{"Cognome", "Rossi"}, {"Note", "Allergico"}});
  // A snapshot of the archive taken before the window opens, used below to show that the export
  // writes nothing back to it.
  const QByteArray stored = folder.read(QStringLiteral("Pazienti.pro"));
  TfrmExpPazienti window;
  window.show();
  const int note = window.columnOf(QStringLiteral("colNote"));
  QTableView* grid = window.grdRecords();
  grid->setCurrentIndex(grid->model()->index(0, note));
  // F2 on the current Note cell opens the grid's cell editor, which is found by its name edtCella
  // under the viewport.
  QTest::keyClick(grid, Qt::Key_F2);
  auto* editor = grid->viewport()->findChild<QLineEdit*>(QStringLiteral("edtCella"));
  ASSERT_TRUE(editor);
  // Selecting everything first makes the typed text replace "Allergico" rather than add to it.
  editor->selectAll();
  testing_support::typeKeys(editor, QStringLiteral("Richiamare però"));
  // Still editing: the export writes what the cell shows.
  modal.answerBoxes({Answer::Yes, Answer::No});
  window.cmdEsportaClick();
  // After the export, the cell shows the typed text, so the edit still open in the editor was
  // taken into the row.
  EXPECT_EQ(window.cell(0, note), QStringLiteral("Richiamare però"));
  EXPECT_TRUE(folder.read(QStringLiteral("Pazienti.xls")).contains(leftCell("Richiamare per\xF2")));
  // The archive bytes are exactly those stored before the window opened.
  EXPECT_EQ(folder.read(QStringLiteral("Pazienti.pro")), stored);

  // A new window reads the archive again and shows the stored note, so typed text lives only in
  // the grid of the window where it was typed.
  TfrmExpPazienti again;
  again.show();
  EXPECT_EQ(again.cell(0, note), QStringLiteral("Allergico"));
}

TEST_F(Exports, NoToTheFirstQuestionWritesNothing) {
  folder.write(QStringLiteral("Pazienti.xls"), "earlier export");
  TfrmExpPazienti window;
  window.show();
  // One No answers the first question, so the second question is never asked and the earlier file
  // keeps its bytes.
  modal.answerBoxes({Answer::No});
  click(&window, "cmdEsporta");
  EXPECT_EQ(modal.boxTexts(), QStringList{families::exportQuestionBefore()});
  EXPECT_EQ(folder.read(QStringLiteral("Pazienti.xls")), QByteArray("earlier export"));
  EXPECT_TRUE(window.isVisible());
}

TEST_F(Exports, YesToTheSecondQuestionOpensTheQuotedFileAndTheWindowStays) {
  storeCard({{"Cognome", "Rossi"}});
  TfrmExpPazienti window;
  window.show();
  // Four answers serve two exports: Yes and Yes for the first (write it, then open it), Yes and No
  // for the second.
  modal.answerBoxes({Answer::Yes, Answer::Yes, Answer::Yes, Answer::No});
  click(&window, "cmdEsporta");
  // The opener receives the sheet path wrapped in double quotes.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + sheet() + QLatin1Char('"')});
  EXPECT_TRUE(window.isVisible());
  click(&window, "cmdEsporta");  // again: the file is rewritten whole
  // The second export was answered No after writing, so the opener still holds only the first
  // request.
  EXPECT_EQ(modal.opened().size(), 1);
  // The rewritten file ends with the single Rossi row: the surname, 24 empty cells, then the
  // closing. The count of 1 below shows the second export replaced the file instead of appending
  // to it.
  EXPECT_TRUE(folder.read(QStringLiteral("Pazienti.xls")).endsWith(leftCell("Rossi") + leftCell("").repeated(24) +
                                                                    "</tr>" + kClosing));
  EXPECT_EQ(folder.read(QStringLiteral("Pazienti.xls")).count("Rossi"), 1);
}

TEST_F(Exports, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  storeCard({{"Cognome", "Rossi"}});
  ASSERT_TRUE(QDir().mkpath(sheet()));  // something that is not a file stands in the file's place
  // A file inside the folder lets the test show that the folder's content survives the failed
  // export.
  folder.write(QStringLiteral("Pazienti.xls/dentro.txt"), "kept");
  TfrmExpPazienti window;
  window.show();
  // Only the first question needs an answer, because the write fails before the question after
  // writing would be asked.
  modal.answerBoxes({Answer::Yes});
  click(&window, "cmdEsporta");
  // asked records every box with its kind and text. The second box must be the plain failure
  // message, and no question follows it.
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[1].text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                  "Accertarsi che il file di Excel non sia già aperto."));
  EXPECT_TRUE(modal.opened().isEmpty());
  EXPECT_EQ(folder.read(QStringLiteral("Pazienti.xls/dentro.txt")), QByteArray("kept"));
  // No stray file appears next to the folder: only the archive, the folder and the file inside it
  // remain.
  EXPECT_EQ(folder.entries(), (QStringList{"Pazienti.pro", "Pazienti.xls", "Pazienti.xls/dentro.txt"}));
  EXPECT_TRUE(window.isVisible());
}

// A full disk (a file-size limit far below the file): the pieces written so far are thrown
// away, the earlier export stays, and the message names the full disk.
TEST_F(Exports, AFullDiskIsNamedAndTheEarlierFileStays) {
  storeCard({{"Cognome", "Rossi"}});
  folder.write(QStringLiteral("Pazienti.xls"), "earlier export");
  TfrmExpPazienti window;
  window.show();
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  {
    // The limit caps the size of files this process writes at 256 bytes, far less than the heading
    // row alone. If it cannot be set, the test stops instead of passing falsely. The braces lift
    // the limit before the checks and the teardown run.
    testing_support::ScopedFileSizeLimit limit(256);
    ASSERT_TRUE(limit.ok());
    click(&window, "cmdEsporta");
  }
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
  // This is the ordinary failure message with a third paragraph naming the full disk. Paragraphs
  // are separated by "\n\r\n\r", as in the other messages.
  EXPECT_EQ(modal.asked()[1].text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                  "Accertarsi che il file di Excel non sia già aperto.\n\r\n\r"
                                                  "Il disco è pieno: liberare spazio sul disco e ripetere l'operazione."));
  EXPECT_TRUE(modal.opened().isEmpty());
  EXPECT_EQ(folder.read(QStringLiteral("Pazienti.xls")), QByteArray("earlier export"));
  // The pieces written before the failure leave no file behind: only the archive and the earlier
  // export remain.
  EXPECT_EQ(folder.entries(), (QStringList{"Pazienti.pro", "Pazienti.xls"}));
  EXPECT_TRUE(window.isVisible());
}

TEST_F(Exports, AnArchiveThatCannotBeReadIsReportedAndTheGridStaysEmpty) {
  // A folder where the archive should be makes reading fail as the window opens. The user gets one
  // plain box with common::archiveErrorMessage, and the grid falls back to its ten empty rows.
  ASSERT_TRUE(QDir().mkpath(archive()));
  TfrmExpPazienti window;
  window.show();
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[0].text, common::archiveErrorMessage());
  EXPECT_EQ(window.rowCount(), 10);
  EXPECT_TRUE(window.isVisible());
}

// ---- an archive that cannot be read is never exported -------------------------------------

// What the user is shown when the archive cannot be read, and when the export is then asked
// for: the grid lacks the archive's cards, so nothing is written.
const QString kArchiveMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
    "di scrittura nella cartella di installazione del programma.");
// The refusal repeats the archive message and adds a paragraph saying the existing spreadsheet was
// left untouched, joined with the same "\n\r\n\r" separator.
const QString kNotExported = kArchiveMessage + QStringLiteral(
    "\n\r\n\rLe schede non sono state esportate perché l'archivio non è stato letto per intero: il file di Excel "
    "esistente non è stato modificato.");

// One way to make the archive unreadable. The name becomes the test's suffix, and make returns
// false when this machine cannot stage the case, which skips it.
struct UnreadableCase {
  const char* name;
  // Puts the unreadable archive at the path; false when this machine cannot stage it.
  bool (*make)(const QString& archive);
};

// Lets GoogleTest print a case by its name instead of as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

// Each case runs the full Exports fixture in its own scratch folder.
class UnreadableArchive : public Exports, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableArchive, IsReportedAndTheExportWritesNothingAndKeepsTheOldFile) {
  // The earlier file holds an escaped byte and a CRLF ending so that keeping it is checked byte
  // for byte.
  const QByteArray earlier = "<html>the earlier export: Rossi, Bianchi, Verdi \xE8</html>\r\n";
  folder.write(QStringLiteral("Pazienti.xls"), earlier);
  // The earlier file is written before staging and the entries are listed after it, so the
  // snapshot already includes whatever the staging created.
  if (!GetParam().make(archive())) GTEST_SKIP() << "cannot be staged here";
  const QStringList entries = folder.entries();

  TfrmExpPazienti window;
  window.show();
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[0].text, kArchiveMessage);
  // gridIsWhole reports that the grid lacks the archive's cards. The refusals below follow from
  // this.
  EXPECT_FALSE(window.gridIsWhole());

  modal.answerBoxes({Answer::Yes, Answer::Yes});  // any question would be answered Yes
  click(&window, "cmdEsporta");
  click(&window, "cmdEsporta");  // and again: the same
  ASSERT_EQ(modal.asked().size(), 3u);  // no question, no success: the refusal alone
  // Both export attempts give the same plain refusal with its full text.
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(modal.asked()[i].kind, BoxKind::Plain);
    EXPECT_EQ(modal.asked()[i].text, kNotExported);
  }
  EXPECT_TRUE(sameBytes(folder.read(QStringLiteral("Pazienti.xls")), earlier));
  EXPECT_EQ(folder.entries(), entries);  // no temporary file left either
  EXPECT_TRUE(modal.opened().isEmpty());
  EXPECT_TRUE(window.isVisible());
}

// Three staging methods, each reported under its own name through the name generator at the end.
INSTANTIATE_TEST_SUITE_P(
    Exports, UnreadableArchive,
    ::testing::Values(
        UnreadableCase{"aFolderInItsPlace", [](const QString& archive) { return QDir().mkpath(archive); }},
        UnreadableCase{"aLinkToAPlaceThatIsGone",
                       [](const QString& archive) {
                         // The link points into a gone/ folder that is never created, so it
                         // dangles. If links cannot be made here, QFile::link fails and the case
                         // is skipped.
                         return QFile::link(QFileInfo(archive).path() + QStringLiteral("/gone/Pazienti.pro"), archive);
                       }},
        UnreadableCase{"aReadOnlyFileWithCards",
                       [](const QString& archive) {
                         if (::geteuid() == 0) return false;  // the administrator writes read-only files too
                         // Writes one blank record of kPatientRecordSize bytes, then leaves the
                         // file readable by its owner only. So an archive that holds a card but
                         // cannot be written is still reported with kArchiveMessage.
                         QFile file(archive);
                         return file.open(QIODevice::WriteOnly) &&
                                file.write(QByteArray(patients::kPatientRecordSize, ' ')) ==
                                    patients::kPatientRecordSize &&
                                file.setPermissions(QFile::ReadOwner);
                       }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST_F(Exports, AWholeGridIsExportedAfterAnUnreadableArchiveWasMended) {
  // The refusal belongs to the window that could not read: the next one exports again.
  ASSERT_TRUE(QDir().mkpath(archive()));
  {
    // The first window meets the folder and shows its box, and is destroyed at the closing brace
    // before the archive is mended.
    TfrmExpPazienti window;
    window.show();
  }
  // rmdir succeeds because the staged folder is empty. The card is then stored in a real archive
  // file, and modal.clear drops the earlier box.
  ASSERT_TRUE(QDir().rmdir(archive()));
  storeCard({{"Cognome", "Rossi"}});
  modal.clear();
  TfrmExpPazienti window;
  window.show();
  // The new window read the whole archive, so it exports with both questions as usual.
  EXPECT_TRUE(window.gridIsWhole());
  modal.answerBoxes({Answer::Yes, Answer::No});
  click(&window, "cmdEsporta");
  EXPECT_EQ(modal.boxTexts(), (QStringList{families::exportQuestionBefore(), families::exportQuestionAfter()}));
  EXPECT_TRUE(folder.read(QStringLiteral("Pazienti.xls")).contains(leftCell("Rossi")));
}

// ---- codes in the spreadsheet ------------------------------------------------------------

TEST_F(Exports, CodesReachTheFileMarkedAsTextForBothSpreadsheetPrograms) {
  // Codes with leading zeros and long digit strings, which must reach the spreadsheet exactly as
  // typed and not be read as numbers.
  storeCard({{"Cognome", "Rossi"}, {"Cap", "00100"}, {"Iva", "01234567890"}, {"TelCasa", "0612345678"},
             {"Tessera", "80380000123456789012"}, {"DataNasc", "01/02/1970"}});
  TfrmExpPazienti window;
  window.show();
  modal.answerBoxes({Answer::Yes, Answer::No});
  click(&window, "cmdEsporta");
  const QByteArray file = folder.read(QStringLiteral("Pazienti.xls"));
  for (const char* cell : {"<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">00100</td>",
                           "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">01234567890</td>",
                           "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">0612345678</td>",
                           "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">"
                           "80380000123456789012</td>",
                           "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">01/02/1970</td>"})
    EXPECT_TRUE(file.contains(cell)) << cell;
  // One card gives exactly 25 data cells, so a count of 25 means every one of them carries the
  // marking.
  EXPECT_EQ(file.count("sdnum="), 25);  // every data cell, and no header cell
  EXPECT_EQ(file.count("mso-number-format"), 25);
  // Heading cells only carry the bold style and a width, here 120 for CAP.
  EXPECT_TRUE(file.contains("<td style=\"text-align: left; font-weight: bold;\" width=120>CAP</td>"));
}

TEST_F(Exports, HelpHintsAndExit) {
  TfrmExpPazienti window;
  window.show();
  QString title, text;
  modal.onDialog([&](QDialog& dialog) {
    // The cast relies on the only dialog in this test being the help window, which dialogsShown
    // then confirms.
    auto& help = static_cast<TfrmGuida&>(dialog);
    title = help.lblTitolo->text();
    text = help.txtGuida->toPlainText();
    return int(QDialog::Rejected);
  });
  click(&window, "cmdGuida");
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGuida")});
  EXPECT_EQ(title, QStringLiteral("Esportazione archivio pazienti in Microsoft Excel."));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Il pulsante Esporta archivio consente di esportare i dati anagrafici")));
  EXPECT_TRUE(text.contains(QStringLiteral("un file in formato XLS contenente le schede in archivio")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("assegnandogli un nome qualsiasi.")));
  // Two "\n\n" breaks, so the help text has three paragraphs.
  EXPECT_EQ(text.count(QStringLiteral("\n\n")), 2);

  // Enter events sent straight to each control drive the hint in panInfo. The grid has no hint, so
  // entering it clears the text.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(window.cmdGuida(), &enter);
  EXPECT_EQ(window.panInfo()->text(), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  QApplication::sendEvent(window.grdRecords(), &enter);
  EXPECT_EQ(window.panInfo()->text(), QString());
  QApplication::sendEvent(window.cmdEsporta(), &enter);
  EXPECT_EQ(window.panInfo()->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
  QApplication::sendEvent(window.cmdEsci(), &enter);
  EXPECT_EQ(window.panInfo()->text(), QStringLiteral("Esci da questo ambiente di lavoro."));

  // Exit hides the window.
  click(&window, "cmdEsci");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Exports, EveryControlANameAndEveryReachableOneASpokenName) {
  TfrmExpPazienti window;
  TfrmExpPrestazioni services;
  // ensureBuilt creates the controls without showing the window. Exactly three picture buttons are
  // expected on the archive export window.
  window.ensureBuilt();
  ASSERT_EQ(window.findChildren<platform::PictureButton*>().size(), 3);
  for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&services)})
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      if (window.grdRecords()->isAncestorOf(b)) continue;  // the grid's own corner
      EXPECT_FALSE(b->objectName().isEmpty());
      EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
  EXPECT_FALSE(window.grdRecords()->accessibleName().isEmpty());
}

// ---- the services performed --------------------------------------------------------------

class ServicesExport : public Exports {
protected:
  // Each services test starts with the patient window shown. It is passed to TfrmExpPrestazioni,
  // which exports the rows from its fields.
  ServicesExport() {
    patients = add<TfrmPazienti>();
    platform::showStartupWindow(QStringLiteral("frmPazienti"));
  }
  // Writes into a named field of the patient window without saving the card.
  void set(const QString& name, const QString& text) { patients->field(name)->setText(text); }
  // The services export is written to Prestazioni.xls in the scratch folder.
  QByteArray file() const { return folder.read(QStringLiteral("Prestazioni.xls")); }

  TfrmPazienti* patients;
};

TEST_F(ServicesExport, WritesTheNinetySixRowsOnScreenUnsavedAndOnEveryPage) {
  set(QStringLiteral("txtDataPrest01"), QStringLiteral("03/02/2024"));
  set(QStringLiteral("txtOraPrest01"), QStringLiteral("09:30"));
  set(QStringLiteral("txtTipoPrest01"), QStringLiteral("  Visita <controllo> & ablazione "));
  set(QStringLiteral("txtImpPrest01"), QStringLiteral("80,00"));
  set(QStringLiteral("txtTipoPrest96"), QStringLiteral("Otturazione è ok"));
  ASSERT_EQ(patients->currentServicePage(), 1);  // row 96 is on page 6, not shown

  TfrmExpPrestazioni window(patients);
  window.show();
  modal.answerBoxes({Answer::Yes, Answer::No});
  click(&window, "btnStampa");

  // The services file has four columns with these widths, under the same table opening as the
  // patient file.
  QByteArray expected = common::ExcelHtmlTable::opening(QStringLiteral("Riepilogo Prestazioni")) +
                        headerCell("Data", 150) + headerCell("Ora", 150) +
                        headerCell("Prestazione eseguita ed esito", 500) + headerCell("Importo", 200) + "</tr>";
  // The typed text loses its leading and trailing spaces and is escaped: "  Visita <controllo> &
  // ablazione " becomes "Visita &lt;controllo&gt; &amp; ablazione".
  expected += "<tr>" + leftCell("03/02/2024") + leftCell("09:30") + leftCell("Visita &lt;controllo&gt; &amp; ablazione") +
              rightCell("80,00") + "</tr>";
  // Untouched rows export empty text and an amount of 0,00. Rows 2 to 95 account for the 94
  // repeats, and row 96 ends the table.
  const QByteArray emptyRow = "<tr>" + leftCell("") + leftCell("") + leftCell("") + rightCell("0,00") + "</tr>";
  expected += emptyRow.repeated(94);
  expected += "<tr>" + leftCell("") + leftCell("") + leftCell("Otturazione \xE8 ok") + rightCell("0,00") + "</tr>";
  expected += kClosing;
  EXPECT_TRUE(sameBytes(file(), expected));
  // The question before writing is the services window's own, while the question after writing is
  // the shared one.
  EXPECT_EQ(modal.boxTexts(), (QStringList{TfrmExpPrestazioni::questionBefore(), families::exportQuestionAfter()}));
  EXPECT_TRUE(window.isVisible());  // No to the second question: still open, can export again
  EXPECT_FALSE(folder.exists(QStringLiteral("Pazienti.pro")));  // nothing was saved
}

// Unlike the archive export window, Yes after writing both opens the quoted file and closes this
// window with Accepted.
TEST_F(ServicesExport, YesToTheSecondQuestionOpensTheFileAndCloses) {
  TfrmExpPrestazioni window(patients);
  window.show();
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  click(&window, "btnStampa");
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + folder.path(QStringLiteral("Prestazioni.xls")) + QLatin1Char('"')});
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), int(QDialog::Accepted));
}

TEST_F(ServicesExport, NoToTheFirstQuestionAndCancelWriteNothing) {
  TfrmExpPrestazioni window(patients);
  window.show();
  // No to the question before writing leaves the window open with no file, and Annulla then closes
  // it.
  modal.answerBoxes({Answer::No});
  click(&window, "btnStampa");
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(folder.exists(QStringLiteral("Prestazioni.xls")));
  click(&window, "btnAnnulla");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmExpPrestazioni::questionBefore()});
}

TEST_F(ServicesExport, AFileThatCannotBeWrittenIsReported) {
  // A folder in the file's place makes the write fail. The plain box carries
  // families::spreadsheetFailureMessage, and the folder is still there afterwards.
  ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("Prestazioni.xls"))));
  TfrmExpPrestazioni window(patients);
  window.show();
  modal.answerBoxes({Answer::Yes});
  click(&window, "btnStampa");
  EXPECT_EQ(modal.boxTexts().last(), families::spreadsheetFailureMessage());
  EXPECT_EQ(modal.asked().back().kind, BoxKind::Plain);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Prestazioni.xls"))).isDir());
}

// ---- the procedure of every generated file ------------------------------------------------

class GeneratedDocument : public Exports {};

TEST_F(GeneratedDocument, AsksWritesAndOpens) {
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  // Arguments: the parent, the question before, the file name (which resolves into the scratch
  // folder), a builder returning the bytes, and the question after. The result reports what
  // happened.
  const auto outcome = families::writeGeneratedDocument(
      nullptr, QStringLiteral("Prima?"), QStringLiteral("Documento.rtf"), [] { return QByteArray("{\\rtf1 \xE8}"); },
      QStringLiteral("Dopo?"));
  EXPECT_EQ(outcome, families::DocumentOutcome::WrittenOpened);
  EXPECT_EQ(folder.read(QStringLiteral("Documento.rtf")), QByteArray("{\\rtf1 \xE8}"));
  EXPECT_EQ(modal.boxTexts(), (QStringList{"Prima?", "Dopo?"}));
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + folder.path(QStringLiteral("Documento.rtf")) + QLatin1Char('"')});
  EXPECT_EQ(folder.entries(), QStringList{"Documento.rtf"});  // no temporary file left behind
}

TEST_F(GeneratedDocument, NoBeforeBuildsNothingAndAnEmptyQuestionIsNotAsked) {
  bool built = false;
  modal.answerBoxes({Answer::No});
  EXPECT_EQ(families::writeGeneratedDocument(nullptr, QStringLiteral("Prima?"), QStringLiteral("A.rtf"),
                                             [&] { built = true; return QByteArray("x"); }, QStringLiteral("Dopo?")),
            families::DocumentOutcome::Declined);
  // Declined means the builder is never called, so no bytes are built and no file appears.
  EXPECT_FALSE(built);
  EXPECT_FALSE(folder.exists(QStringLiteral("A.rtf")));

  modal.clear();
  modal.answerBoxes({Answer::No});
  // An empty question before is skipped, so the single No answers the question after writing: the
  // file is written and kept, but not opened.
  EXPECT_EQ(families::writeGeneratedDocument(nullptr, QString(), QStringLiteral("A.pdf"), [] { return QByteArray("pdf"); },
                                             QStringLiteral("Aprire?")),
            families::DocumentOutcome::WrittenKept);
  EXPECT_EQ(modal.boxTexts(), QStringList{"Aprire?"});
  EXPECT_EQ(folder.read(QStringLiteral("A.pdf")), QByteArray("pdf"));
}

TEST_F(GeneratedDocument, ASpreadsheetWhoseRowsFailPartWayKeepsTheOldFileWholeAndReportsNoSuccess) {
  // Rows of several kilobytes: the file is written piece by piece, so that pieces have
  // reached the disk before the failure.
  const QByteArray earlier = "the earlier export \xE8";
  folder.write(QStringLiteral("Pazienti.xls"), earlier);
  const families::ExportTable table = TfrmExpPazienti::exportTable();
  // Each row is 25 cells of 200 characters, several kilobytes per row, so thousands of rows reach
  // the disk before the failure.
  const QStringList row(table.columns.size(), QString(200, QLatin1Char('x')));
  int rowsGiven = 0;
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  // exportRows asks the callback for rows by index. The callback throws at index 3000, so
  // rowsGiven counts the 3000 rows returned before that call.
  const auto outcome = families::exportRows(nullptr, families::exportQuestionBefore(), table, 5000, [&](int r) {
    if (r == 3000) throw std::runtime_error("the record could not be read");
    ++rowsGiven;
    return row;
  });
  EXPECT_EQ(outcome, families::DocumentOutcome::Failed);
  EXPECT_EQ(rowsGiven, 3000);
  // The failure replaces the question after writing. The user sees the spreadsheet wording and no
  // success.
  EXPECT_EQ(modal.boxTexts(),
            (QStringList{families::exportQuestionBefore(),
                         QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                        "Accertarsi che il file di Excel non sia già aperto.")}));
  EXPECT_TRUE(sameBytes(folder.read(QStringLiteral("Pazienti.xls")), earlier));
  // No partial or temporary file is left beside the earlier export.
  EXPECT_EQ(folder.entries(), QStringList{"Pazienti.xls"});
  EXPECT_TRUE(modal.opened().isEmpty());
}

TEST_F(GeneratedDocument, AFailureWhileBuildingKeepsTheOldFileWhole) {
  folder.write(QStringLiteral("Referto_Medico.rtf"), "the earlier report");
  modal.answerBoxes({Answer::Yes});
  // The builder throws before producing any bytes. The resulting message names a document rather
  // than the spreadsheet, and the earlier report stays unchanged.
  const auto outcome = families::writeGeneratedDocument(
      nullptr, QStringLiteral("Prima?"), QStringLiteral("Referto_Medico.rtf"),
      []() -> QByteArray { throw std::runtime_error("a control went missing"); }, QStringLiteral("Dopo?"));
  EXPECT_EQ(outcome, families::DocumentOutcome::Failed);
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[1].text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                  "Accertarsi che il documento non sia già aperto."));
  EXPECT_EQ(folder.read(QStringLiteral("Referto_Medico.rtf")), QByteArray("the earlier report"));
  EXPECT_EQ(folder.entries(), QStringList{"Referto_Medico.rtf"});
}

}  // namespace
