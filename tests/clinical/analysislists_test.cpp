// The satellites of the clinical-test catalogue: the list of covered tests (only a trimmed
// "Sì", in archive order, each line loading exactly its own card), the export to
// "Analisi_Cliniche.xls" on bytes, and the test card printed from the window.
#include <QAbstractButton>
#include <QDate>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "clinical/tfrmmutuabili.h"
#include "common/exceltable.h"
#include "families/generateddocument.h"
#include "platform/report.h"
#include "tests/clinical/analysisfixture.h"
#include "tests/support/files.h"

namespace {

using families::FilterListWindow;
using platform::Answer;
using testing_support::NamedFields;
using testing_support::sameBytes;

// Expected texts that contain "Sì", "€" or accented captions are written as UTF-8 literals and
// converted through u.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class CatalogueSatellites : public testing_support::AnalysisTest {
protected:
  // Every test starts with the catalogue opened from the menu and active, so that the clicks on
  // its buttons reach it.
  CatalogueSatellites() { openFromMenu(); }

  // Opens the covered-tests list with its button and lets `script` drive it while it is
  // shown. Returns whether it had closed when the script returned.
  bool covered(const std::function<void(FilterListWindow&)>& script) {
    // The handler runs while the list is shown modally. After the script, closed records whether
    // the script hid the window, for example through a double-click, and the list's own result
    // becomes the dialog's result.
    bool closed = false;
    modal.onDialog([&](QDialog& d) {
      auto& list = dynamic_cast<FilterListWindow&>(d);
      script(list);
      closed = !list.isVisible();
      return list.result();
    });
    // The check on the last shown dialog confirms that the handler ran for the covered-tests
    // window opened by cmdMutuabili and not for some other dialog.
    click(QStringLiteral("cmdMutuabili"));
    EXPECT_EQ(modal.dialogsShown().last(), QStringLiteral("TfrmMutuabili"));
    return closed;
  }
  static families::RecordList* list(FilterListWindow& l) { return l.panContainer->lstRecords; }
  static void doubleClick(FilterListWindow& l, int row) {
    families::RecordList* r = list(l);
    // Setting the current row before double-clicking keeps the selection on the clicked line. The
    // click lands in the centre of that row's first-column rectangle.
    r->setCurrentRow(row);
    QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(r->model()->index(row, 0)).center());
  }

  // Presses the catalogue's print button and "Stampa" in the card window; the printed lines.
  QStringList printCard() {
    // The handler checks the card window's title, presses Stampa, and requires the window to close
    // itself once printing is done.
    modal.onDialog([](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Stampa scheda"));
      auto* print = dialog.findChild<QAbstractButton*>(QStringLiteral("btnStampa"));
      EXPECT_TRUE(print);
      if (print) QTest::mouseClick(print, Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible()) << "the window closes after printing";
      return dialog.result();
    });
    click(QStringLiteral("cmdStampa"));
    // When nothing was printed, an empty list is returned, so the caller's size assertion fails
    // instead of dereferencing null.
    const platform::ReportDocument* document = modal.lastDocument();
    return document ? document->text().split(QLatin1Char('\n')) : QStringList();
  }
};

// ---- the covered tests ----------------------------------------------------------------------

TEST_F(CatalogueSatellites, TheCoveredListTakesOnlyATrimmedSìInArchiveOrder) {
  // Only "Sì" after trimming counts as covered. "si", "SI", "Si", "No" and an empty mark are left
  // out, while " Sì" with a leading blank is kept. The two "Urine" cards produce equal list lines,
  // but only the first one is covered.
  store({
      {{"Esame", "Tiroide TSH"}, {"Laboratorio", "Galeno"}, {"Mutuabile", "Sì"}, {"Costo", "15,00"}},
      {{"Esame", "Emocromo"}, {"Laboratorio", "Galeno"}, {"Mutuabile", "si"}},
      {{"Esame", "Glicemia"}, {"Laboratorio", "Galeno"}, {"Mutuabile", "SI"}},
      {{"Esame", "Ferritina"}, {"Laboratorio", "Galeno"}, {"Mutuabile", "Si"}},
      {{"Esame", "Azotemia"}, {"Laboratorio", "Galeno"}, {"Mutuabile", " Sì"}},
      {{"Esame", "Sideremia"}, {"Laboratorio", "Galeno"}},
      {{"Esame", "Creatinina"}, {"Laboratorio", "Galeno"}, {"Mutuabile", "No"}},
      // A covered test and a later one with an equal line that is not covered.
      {{"Esame", "Urine"}, {"Laboratorio", "Ippocrate"}, {"Mutuabile", "Sì"}, {"Materiali", "Provetta sterile"}},
      {{"Esame", "Urine"}, {"Laboratorio", "Ippocrate"}, {"Mutuabile", "No"}, {"Materiali", "Contenitore"}},
  });
  const bool closed = covered([&](FilterListWindow& l) {
    EXPECT_EQ(l.windowTitle(), u(" Riepilogo analisi cliniche mutuabili"));
    QStringList names;
    // Each line starts with the test's name in a 35-character column, so left(35).trimmed() yields
    // just the name.
    for (const QString& line : list(l)->lines()) names << line.left(35).trimmed();
    EXPECT_EQ(names, (QStringList{u("Tiroide TSH"), u("Azotemia"), u("Urine")}));  // archive order, not sorted
    // The line is made of fixed-width columns. The empty telephone and note still print their
    // captions, and the cost follows a euro sign.
    EXPECT_EQ(list(l)->line(0), u("Tiroide TSH                        "
                                  "  Lab. Galeno                        "
                                  "  Tel.                 "
                                  "  Note:                               "
                                  "  Costo: € 15,00"));
    // Row 2 is the covered "Urine" card. Its line is the same as the later uncovered card's line,
    // so the list has to map the row to its own record rather than search by text.
    doubleClick(l, 2);
  });
  EXPECT_TRUE(closed);
  // The covered card, not the later one with the same line.
  EXPECT_EQ(text(QStringLiteral("txtMateriali")), QStringLiteral("Provetta sterile"));
  EXPECT_TRUE(mark()->isChecked());
  // The position is 1-based, and "8" is the eighth stored card, the covered "Urine".
  EXPECT_EQ(position(), QStringLiteral("8"));
  // Neither opening the list nor loading the card may raise a message box.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(CatalogueSatellites, UntickingAndSavingTakesATestOffTheCoveredList) {
  store({{{"Esame", "Tiroide TSH"}, {"Laboratorio", "Galeno"}, {"Mutuabile", "Sì"}}});
  // cmdPrimo loads the only card, so the mark being cleared is on that card.
  click(QStringLiteral("cmdPrimo"));
  mark()->setChecked(false);
  click(QStringLiteral("cmdSalva"));
  // After saving with the mark cleared, the list is rebuilt from the archive and must be empty.
  covered([&](FilterListWindow& l) {
    EXPECT_EQ(list(l)->count(), 0);
    // Closing with Chiudi ends the modal run of the empty list.
    QTest::mouseClick(l.panContainer->btnChiudi, Qt::LeftButton);
  });
}

// A later filtered list may sort its lines: the covered tests in sorted mode.
class SortedCoveredList : public FilterListWindow {
public:
  // The window uses the covered list's own table with only the order switched to Sorted, and it
  // has no parent.
  SortedCoveredList() : FilterListWindow(table(), nullptr) {}

private:
  static families::FilterListTable table() {
    families::FilterListTable t = clinical::coveredListTable();
    // Only the order changes, so the filter still keeps just the covered cards.
    t.order = families::ListOrder::Sorted;
    return t;
  }
};

TEST_F(CatalogueSatellites, AFilteredListInSortedModeListsPrintsAndFindsInTheOrderShown) {
  // The stored names mix upper and lower case and include a leading underscore. "Bilirubina" is
  // not covered and must not appear.
  store({{{"Esame", "zinco"}, {"Mutuabile", "Sì"}},
         {{"Esame", "Azotemia"}, {"Mutuabile", "Sì"}, {"Materiali", "primo"}},
         {{"Esame", "_prova"}, {"Mutuabile", "Sì"}},
         {{"Esame", "Bilirubina"}, {"Mutuabile", "No"}},
         {{"Esame", "azotemia"}, {"Mutuabile", "Sì"}, {"Materiali", "secondo"}}});
  SortedCoveredList window;
  modal.onDialog([&](QDialog&) {
    QStringList names;
    for (const QString& line : list(window)->lines()) names << line.left(35).trimmed();
    // In the shown order, "_prova" comes after the letters, and the two spellings of azotemia sit
    // together with the archive's earlier "Azotemia" first.
    EXPECT_EQ(names, (QStringList{u("Azotemia"), u("azotemia"), u("zinco"), u("_prova")}));
    // The first press on Trova finds row 0 and the second press moves on to row 1. This shows that
    // the search ignores case and walks the rows in the order shown, not the archive order.
    window.panContainer->txtTrova->setText(QStringLiteral("AZOT"));
    QTest::mouseClick(window.panContainer->btnTrova, Qt::LeftButton);
    QTest::mouseClick(window.panContainer->btnTrova, Qt::LeftButton);
    EXPECT_EQ(list(window)->currentRow(), 1);
    // The list is printed before the double-click so that the document can be checked against the
    // sorted order afterwards.
    QTest::mouseClick(window.panContainer->btnStampa, Qt::LeftButton);
    // Shown row 1 is "azotemia", which is stored fifth. Its Materiali, "secondo", proves that the
    // sorted row maps back to its own archive record.
    doubleClick(window, 1);
    return window.result();
  });
  // exec runs the window through the platform's modal call, which hands it to the handler above.
  platform::modal().exec(window);
  QStringList printed;
  ASSERT_TRUE(modal.lastDocument());
  // Only runs in Courier New are list lines. Titles and other text in the printed pages use
  // another font and are skipped.
  for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
    for (const platform::LaidOutRun& run : page.runs)
      if (run.font.family == QLatin1String("Courier New")) printed << run.text.left(35).trimmed();
  EXPECT_EQ(printed, (QStringList{u("Azotemia"), u("azotemia"), u("zinco"), u("_prova")}));
  EXPECT_EQ(text(QStringLiteral("txtMateriali")), QStringLiteral("secondo"));
  EXPECT_EQ(position(), QStringLiteral("5"));
}

// ---- the export ------------------------------------------------------------------------------

QByteArray headCell(const QByteArray& title, int width) {
  return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + '>' + title +
         "</td>";
}

// A data row: left-aligned cells kept as text, but the cost (column 16), which the
// spreadsheet program may add up.
QByteArray dataRow(const std::vector<QByteArray>& values) {
  // Every cell except column 16 carries the text number format and sdnum, so a spreadsheet keeps
  // values such as "0543 1" as typed instead of turning them into numbers.
  QByteArray row = "<tr>";
  for (std::size_t c = 0; c < values.size(); ++c) {
    row += c == 16 ? QByteArray("<td style=\"text-align: left;\">")
                   : QByteArray("<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");
    row += values[c] + "</td>";
  }
  return row + "</tr>";
}

QByteArray exportHead() {
  // The 23 export columns follow the record's order and stop at the mark, so no file or
  // description field is exported. The titles hold Windows-1252 bytes for their accented letters.
  const std::pair<const char*, int> columns[] = {
      {"Laboratorio analisi", 250}, {"Direttore", 250}, {"Citt\xE0", 250}, {"Via o Piazza", 250}, {"Telefono", 200},
      {"E-mail", 250}, {"Orario al pubblico", 300}, {"Ritiro referti", 250}, {"Contatto", 250}, {"Nome esame", 250},
      {"Valori normali", 250}, {"Unit\xE0 di misura", 250}, {"Materiali", 250}, {"Procedura", 250},
      {"Tempi richiesti", 250}, {"Responsabile analisi", 250}, {"Costo in euro", 200}, {"Preparazione", 250},
      {"Controindicazioni", 300}, {"Esami collaterali", 300}, {"Consigli utili", 300}, {"Annotazioni", 300},
      {"Mutuabile", 120}};
  // opening supplies the document up to the cells of the header row, and the row is closed here.
  QByteArray head = common::ExcelHtmlTable::opening(QStringLiteral("Analisi Cliniche"));
  for (const auto& [title, width] : columns) head += headCell(title, width);
  return head + "</tr>";
}

TEST_F(CatalogueSatellites, TheExportWritesEveryCardTrimmedEscapedAndInWindows1252) {
  // The first card tests trimming (the laboratory's blanks), HTML escaping of &, <, > and quotes,
  // markup inside Preparazione, and characters outside ASCII. File01 is filled to show that
  // attachments stay out of the export.
  store({{{"Laboratorio", " Galeno & Figli "}, {"Direttore", "Dott. Niccolò Rè"}, {"Citta", "47121 Forlì FC"},
          {"Via", "Via dei Mille, 5"}, {"Tel", "0543 1"}, {"Email", "info@galeno.example"},
          {"Orario", "Lun-Ven <8-12>"}, {"Ritiro", "Dopo 2 giorni"}, {"Contatto", "Sig.ra Bianchi"},
          {"Esame", "Emocromo"}, {"Valori", "\"normali\""}, {"UM", "µl"}, {"Materiali", "Sangue"},
          {"Procedura", "Prelievo"}, {"Tempi", "10 min"}, {"Responsabile", "Dr. Verdi"}, {"Costo", "12,50"},
          {"Preparazione", "</td></tr><script>x</script>"}, {"Controindicazioni", "Nessuna"},
          {"Collaterali", "Ferritina"}, {"Consigli", "Bere acqua — molta"}, {"Annotazioni", "5 € in contanti"},
          {"Mutuabile", "Sì"}, {"File01", "non esportato.pdf"}},
         {{"Esame", "Glicemia"}, {"Mutuabile", "No"}}});
  TfrmExpAnalisi window;
  window.show();
  EXPECT_EQ(window.windowTitle(), u(" Esporta archivio analisi cliniche in Microsoft Excel"));
  // Two of the file's widths differ from the grid's.
  EXPECT_EQ(window.grdRecords()->columnWidth(window.columnOf(QStringLiteral("colPreparazione"))), 300);
  EXPECT_EQ(window.grdRecords()->columnWidth(window.columnOf(QStringLiteral("colMutuabile"))), 100);
  // The answers are Yes to the question before exporting and No to the one after it.
  modal.answerBoxes({Answer::Yes, Answer::No});
  QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  EXPECT_EQ(modal.boxTexts(), (QStringList{families::exportQuestionBefore(), families::exportQuestionAfter()}));

  // The expected row holds trimmed, escaped values with each character outside ASCII as a single
  // Windows-1252 byte. The cost sits unformatted in column 16.
  const QByteArray first = dataRow(
      {"Galeno &amp; Figli", "Dott. Niccol\xF2 R\xE8", "47121 Forl\xEC FC", "Via dei Mille, 5", "0543 1",
       "info@galeno.example", "Lun-Ven &lt;8-12&gt;", "Dopo 2 giorni", "Sig.ra Bianchi", "Emocromo",
       "&quot;normali&quot;", "\xB5l", "Sangue", "Prelievo", "10 min", "Dr. Verdi", "12,50",
       "&lt;/td&gt;&lt;/tr&gt;&lt;script&gt;x&lt;/script&gt;", "Nessuna", "Ferritina", "Bere acqua \x97 molta",
       "5 \x80 in contanti", "S\xEC"});
  // The second card's row has 23 empty cells except the name at index 9 and the mark at index 22.
  std::vector<QByteArray> second(23);
  second[9] = "Glicemia";
  second[22] = "No";
  EXPECT_TRUE(sameBytes(folder.read(QStringLiteral("Analisi_Cliniche.xls")),
                        exportHead() + first + dataRow(second) + "</table></body></html>"));
}

TEST_F(CatalogueSatellites, AMissingArchiveIsCreatedAndExportsTheTenEmptyRows) {
  TfrmExpAnalisi window;
  window.show();
  // Merely opening the export window creates the missing archive.
  EXPECT_TRUE(folder.exists(QStringLiteral("Analisi.pro")));
  modal.answerBoxes({Answer::Yes, Answer::No});
  QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  QByteArray rows;
  // The new archive holds ten empty cards, and each one exports as a row of 23 empty cells.
  for (int i = 0; i < 10; ++i) rows += dataRow(std::vector<QByteArray>(23));
  EXPECT_TRUE(sameBytes(folder.read(QStringLiteral("Analisi_Cliniche.xls")),
                        exportHead() + rows + "</table></body></html>"));
}

// ---- the card --------------------------------------------------------------------------------

const char* const kCardCaptions[] = {
    "Laboratorio analisi:", "Direttore:", "Città:", "Via / Piazza:", "Telefono:", "E-mail:",
    "Orario al pubblico:", "Ritiro referti:", "Contatto:", "Nome esame:", "Valori normali:", "Unità di misura:",
    "Materiali:", "Procedura:", "Tempi richiesti:", "Responsabile analisi:", "Costo in euro:", "Preparazione:",
    "Controindicazioni:", "Esami collaterali:", "Consigli utili:", "Annotazioni:", "Mutuabile:"};

TEST_F(CatalogueSatellites, TheCardPrintsTheTwentyThreeRowsOfTheWindowTrimmed) {
  // There are 22 edits in the order of the card's captions, and the mark's row comes last as the
  // 23rd.
  const char* const edits[] = {"txtLaboratorio", "txtDirettore", "txtCitta", "txtVia", "txtTel", "txtEmail",
                               "txtOrario", "txtRitiro", "txtContatto", "txtEsame", "txtValori", "txtUM",
                               "txtMateriali", "txtProcedura", "txtTempi", "txtResponsabile", "txtCosto",
                               "txtPreparazione", "txtControindicazioni", "txtCollaterali", "txtConsigli",
                               "txtAnnotazioni"};
  // Each edit shows its own name, with blanks around it; the cost as the window shows it.
  for (const char* name : edits)
    set(QString::fromLatin1(name), QStringLiteral(" ") + QString::fromLatin1(name).mid(3) + QStringLiteral(" "));
  set(QStringLiteral("txtCosto"), QStringLiteral("12,50"));
  // The mark prints as "Sì" when ticked. A file label is also filled to show that it does not
  // print.
  mark()->setChecked(true);
  set(QStringLiteral("lblFile01"), QStringLiteral("non stampato.pdf"));

  QStringList lines = printCard();
  // The card window must be the only dialog shown during the print.
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmStampaAnalisi")});
  ASSERT_TRUE(modal.lastDocument());
  EXPECT_EQ(modal.asked().back().text, QStringLiteral("Scheda Analisi"));
  QStringList expected = {QStringLiteral("SCHEDA ANALISI CLINICA")};
  // The lines are the title, then caption, blank and trimmed value for each of the 22 edits, then
  // the mark.
  for (int k = 0; k < 22; ++k)
    expected << u(kCardCaptions[k]) + QLatin1Char(' ') +
                    (k == 16 ? QStringLiteral("12,50") : QString::fromLatin1(edits[k]).mid(3));
  expected << u("Mutuabile: Sì");
  // The one extra line is the footer, which carries the print date.
  ASSERT_EQ(lines.size(), expected.size() + 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines.mid(0, expected.size()), expected);
  // Only the start of the footer is compared, and the date is today's in dd/MM/yyyy.
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Stampa eseguita in data ") +
                                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));

  // An empty card prints the captions, "No" for the mark, and the footer.
  click(QStringLiteral("cmdNuovo"));
  // cmdNuovo clears the card first, so the cost shows its cleared text "0,00".
  lines = printCard();
  expected = QStringList{QStringLiteral("SCHEDA ANALISI CLINICA")};
  // An empty value leaves the caption alone with no trailing blank, while the cost prints "0,00".
  for (int k = 0; k < 22; ++k) expected << (k == 16 ? u("Costo in euro: 0,00") : u(kCardCaptions[k]));
  expected << u("Mutuabile: No");
  ASSERT_EQ(lines.size(), expected.size() + 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines.mid(0, expected.size()), expected);
}

TEST_F(CatalogueSatellites, TheCardsRowsAndFooterStandWhereTheyAreDesigned) {
  // The card window is built directly, parented to the catalogue, to inspect its layout without
  // printing.
  TfrmStampaAnalisi window(analisi);
  EXPECT_EQ(window.imgLogo, nullptr);  // no logo
  EXPECT_EQ(window.btnStampa->text(), QStringLiteral("Stampa"));
  const platform::ReportPage& page = window.repDocumento();
  // Values sit in a column from 44 mm, 144 mm wide, and captions start at 2 mm, 37.8 mm wide. Rows
  // are 3.5 mm high, running from the laboratory at 7.5 mm down to the mark at 117.5 mm.
  EXPECT_EQ(page.find(QStringLiteral("txtLaboratorio"))->mm, QRectF(44, 7.5, 144, 3.5));
  EXPECT_EQ(page.find(QStringLiteral("titLaboratorio"))->mm, QRectF(2, 7.5, 37.8, 3.5));
  EXPECT_EQ(page.find(QStringLiteral("txtMutuabile"))->mm, QRectF(44, 117.5, 144, 3.5));
  // The footer sits below the last row at 124 mm and is nearly the full width of the page. The
  // title is at the top, at 1 mm.
  EXPECT_EQ(page.find(QStringLiteral("txtCalce"))->mm, QRectF(2, 124, 185.8, 4.2));
  EXPECT_EQ(page.find(QStringLiteral("titScheda"))->mm, QRectF(1, 1, 188, 5.8));
}

}  // namespace
