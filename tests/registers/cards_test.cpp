// The exports of the three registers (the files' bytes) and their card printouts: the
// supplier card with its preview, print and PDF file, the price-list and drug cards filled
// from their register windows.
#include <QAbstractButton>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <memory>

#include "common/exceltable.h"
#include "common/programfolder.h"
#include "families/generateddocument.h"
#include "tests/registers/registerfixture.h"
#include "tests/support/filelimit.h"
#include "tests/support/files.h"

namespace {

using testing_support::sameBytes;

using platform::Answer;
using platform::BoxKind;
using Fields = std::vector<std::pair<QString, QString>>;

// Pads to at least two digits with a leading zero so the names match the card's numbered boxes:
// two(7) gives "07" and two(24) gives "24"; a three-digit number such as 100 stays "100".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// What the seam was asked, as "kind:text" ("print:Scheda informativa").
QStringList askedOf(const testing_support::ScriptedModal& modal) {
  // Each recorded request becomes one "what:text" entry, in the order the seam recorded it, so a
  // single list comparison checks both the sequence of dialogs, previews and prints and the text
  // of each.
  QStringList list;
  for (const auto& a : modal.asked()) list << a.what + QLatin1Char(':') + a.text;
  return list;
}

// ---- the spreadsheet files, byte by byte -----------------------------------------------------

struct FileColumn {
  QByteArray title;  // Windows-1252
  // Written as the header cell's width attribute, digits only, so the expected bytes carry the
  // number unchanged.
  int width;
};

// Builds the expected start of an export. The shared opening for the sheet name comes first, then
// one bold, left-aligned header cell per column in vector order, then the end of the header row.
// The order of the vector is therefore the column order the file is checked against.
QByteArray fileHead(const QString& sheet, const std::vector<FileColumn>& columns) {
  // Everything before the header cells is taken from common::ExcelHtmlTable::opening itself, so
  // these tests check the header cells and rows but not the preamble.
  QByteArray bytes = common::ExcelHtmlTable::opening(sheet);
  for (const FileColumn& c : columns)
    bytes += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(c.width) + '>' + c.title +
             "</td>";
  return bytes + "</tr>";
}

// A data row: every cell left-aligned, and marked as text but in the columns of amounts and
// quantities (0-based) that the spreadsheet program may read as numbers.
QByteArray fileRow(const std::vector<QByteArray>& values, const std::vector<int>& numberColumns = {}) {
  QByteArray row = "<tr>";
  for (std::size_t c = 0; c < values.size(); ++c) {
    // The column index is looked up in numberColumns for each cell; the indexes are 0-based, so
    // {1, 9, 10, 11} for the price list marks the second, tenth, eleventh and twelfth cells.
    const bool number = std::find(numberColumns.begin(), numberColumns.end(), int(c)) != numberColumns.end();
    // Number columns get a plain left-aligned cell. Every other cell carries the text-format
    // attributes, even when empty.
    row += number ? QByteArray("<td style=\"text-align: left;\">")
                  : QByteArray("<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");
    // Values are appended as they are, so callers pass the bytes already escaped and encoded as
    // the file should hold them, for example "&amp;" for an ampersand.
    row += values[c] + "</td>";
  }
  return row + "</tr>";
}

// Every expected file ends with these bytes right after its last row, so the byte comparison
// allows nothing after the table.
const QByteArray kClosing = "</table></body></html>";

class RegisterExports : public testing_support::RegisterTest {
protected:
  // Shows the export window, exports answering Yes then No, and returns the file.
  template <class Window>
  QByteArray exported(Window& window, const QString& file) {
    // The export window is shown before its button is clicked, the way a user reaches it.
    window.show();
    // The two scripted answers are consumed by the boxes in order: Yes to the question before
    // exporting, so the file is written, and No to the question afterwards, so nothing is opened.
    modal.answerBoxes({Answer::Yes, Answer::No});
    QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
    // Exactly these two texts, in this order; a missing or extra box fails here.
    EXPECT_EQ(modal.boxTexts(), (QStringList{families::exportQuestionBefore(), families::exportQuestionAfter()}));
    EXPECT_TRUE(modal.opened().isEmpty());
    // The file is read straight after the click returns, so the export must already be written by
    // then.
    return folder.read(file);
  }
};

TEST_F(RegisterExports, SuppliersFileHoldsTheTwentyTwoColumnsEscapedAndInWindows1252) {
  // One record exercises every field, with characters that need escaping, non-ASCII letters,
  // padded blanks and markup-like text; the other two fill only a name and either the town or the
  // province.
  storeRecords(archive(QStringLiteral("Fornitori.pro")), registers::supplierLayout(),
               {{{"Ditta", "Ottica Bernardi & Figli"}, {"Titolare", "Niccolò Bernardi"}, {"Recapito", "  Ufficio  "},
                 {"IndirizzoRes", "Via dei Mille, 5"}, {"ComuneRes", "Forlì"}, {"ProvRes", "FC"}, {"CapRes", "47121"},
                 {"Pagamento", "Bonifico a 30 gg"}, {"TelCasa", "0543 1"}, {"TelUff", "0543 2"}, {"TelCel", "333 3"},
                 {"Fax", "0543 4"}, {"Email", "ordini@bernardi.it"}, {"CodFisc", "BRNNCC70A01D704X"},
                 {"Carta", "4111111111111111"}, {"ScadeCarta", "12/2027"}, {"PartitaIva", "01234567890"},
                 {"Iban", "IT60X0542811101000000123456"}, {"Articoli", "Lenti <progressive>"},
                 {"Offerte", "5 € di sconto"}, {"Ordine", "Telefono"}, {"Questioni", "Fattura \"42\" da saldare"},
                 {"Note", "</td></tr><script>x</script>"}, {"Ricontatta", "Sì"}, {"File01", "listino.pdf"},
                 {"Desc01", "Listino"}},
                {{"Ditta", "Rossi Srl"}, {"ComuneRes", "Roma"}},
                {{"Ditta", "Verdi"}, {"ProvRes", "MI"}}});
  TfrmExpFornitori window;
  const QByteArray file = exported(window, QStringLiteral("Fornitori.xls"));

  // Twenty-two header columns, with non-ASCII letters as single Windows-1252 bytes. The province
  // has no column of its own, and the recontact flag and the attachment fields have none at all,
  // so values stored in them must not appear in the file.
  const std::vector<FileColumn> columns = {
      {"Denominazione Ditta", 250}, {"Titolare o responsabile", 250}, {"Recapito preferenziale", 250},
      {"Indirizzo", 300}, {"Citt\xE0", 250}, {"CAP", 150}, {"Modalit\xE0 di pagamento", 250}, {"Tel. casa", 250},
      {"Tel. ufficio", 250}, {"Tel. cellulare", 250}, {"Fax", 250}, {"E-mail", 250}, {"Codice fiscale", 250},
      {"Partita IVA", 250}, {"Carta di credito n.", 300}, {"Scadenza", 150}, {"IBAN", 300}, {"Articoli forniti", 300},
      {"Offerte e sconti", 300}, {"Modalit\xE0 di ordine merce", 300}, {"Questioni in sospeso", 300}, {"Note", 300}};
  // Traced from the first record: & < > and double quotes become entities, "  Ufficio  " loses its
  // outer blanks, town and province are joined with one blank, and the markup-like note is fully
  // escaped so it cannot end the cell. The partita IVA comes before the card number, unlike in the
  // record's field order.
  const QByteArray first = fileRow(
      {"Ottica Bernardi &amp; Figli", "Niccol\xF2 Bernardi", "Ufficio", "Via dei Mille, 5", "Forl\xEC FC", "47121",
       "Bonifico a 30 gg", "0543 1", "0543 2", "333 3", "0543 4", "ordini@bernardi.it", "BRNNCC70A01D704X",
       "01234567890", "4111111111111111", "12/2027", "IT60X0542811101000000123456", "Lenti &lt;progressive&gt;",
       "5 \x80 di sconto", "Telefono", "Fattura &quot;42&quot; da saldare",
       "&lt;/td&gt;&lt;/tr&gt;&lt;script&gt;x&lt;/script&gt;"});
  // All 22 cells are written for every row, so the sparse records are compared as rows of mostly
  // empty cells.
  std::vector<QByteArray> second(22), third(22);
  second[0] = "Rossi Srl";
  second[4] = "Roma";  // a town without its province: the grid's trailing blank is not written
  third[0] = "Verdi";
  // A province without a town: the joined " MI" loses its leading blank in the file.
  third[4] = "MI";
  // The whole file is compared: header, the three rows in archive order, then the closing bytes.
  EXPECT_TRUE(sameBytes(file, fileHead(QStringLiteral("Riepilogo Fornitori"), columns) + first + fileRow(second) +
                                  fileRow(third) + kClosing));
  // The grid still holds the untrimmed joins "Roma " and " MI", so the trimming happens only when
  // the file is written.
  EXPECT_EQ(window.cell(1, window.columnOf(QStringLiteral("colComuneRes"))), QStringLiteral("Roma "));
  EXPECT_EQ(window.cell(2, window.columnOf(QStringLiteral("colComuneRes"))), QStringLiteral(" MI"));
}

TEST_F(RegisterExports, PriceListFileHasItsOwnHeadersAndLeavesTheThresholdOut) {
  // The record fills the stock threshold ("Sottoscorta"), which the file must not contain.
  storeRecords(archive(QStringLiteral("Magazzino.pro")), registers::priceListLayout(),
               {{{"Descrizione", "Visita oculistica"}, {"Prezzo", "80,00"}, {"Tipologia", "Servizio"},
                 {"Tempi", "Lun-Ven 9-13"}, {"Supplementi", "VO-01"}, {"Personale", "Dott.ssa Lucà"},
                 {"Note", "Prenotare <48h> & portare occhiali"}, {"Marca", "Zeiss — serie X"},
                 {"Collocazione", "Scaffale B"}, {"Giacenza", "12"}, {"Sottoscorta", "3"}, {"Costo", "10,00"},
                 {"Valore", "120,00"}, {"Fornitore", "Ottica Bernardi & Figli"}, {"Ordine", "E-mail"},
                 {"File01", "foto.jpg"}}});
  TfrmExpServizi window;
  const QByteArray file = exported(window, QStringLiteral("Magazzino.xls"));

  // Fourteen columns: the threshold, stored between stock and cost, has no column here.
  const std::vector<FileColumn> columns = {
      {"Descrizione prodotto o servizio", 300}, {"Importo", 200}, {"Tipologia", 250},
      {"Tempi e orari di erogazione:", 300}, {"Codice articolo", 200}, {"Personale addetto", 300}, {"Note", 300},
      {"Marca e modello", 250}, {"Collocazione in magazzino", 250}, {"Giacenza", 200}, {"Costo", 200},
      {"Valore (costo x giacenza)", 220}, {"Fornitore", 250}, {"Modalit\xE0 ordine merce", 300}};
  // Amounts keep the comma decimal exactly as stored. Escaping and single-byte encoding apply as
  // in the supplier file, and only the four listed columns are written without the text format.
  const QByteArray row = fileRow({"Visita oculistica", "80,00", "Servizio", "Lun-Ven 9-13", "VO-01", "Dott.ssa Luc\xE0",
                                  "Prenotare &lt;48h&gt; &amp; portare occhiali", "Zeiss \x97 serie X", "Scaffale B",
                                  "12", "10,00", "120,00", "Ottica Bernardi &amp; Figli", "E-mail"},
                                 {1, 9, 10, 11});  // price, stock, cost, value
  EXPECT_TRUE(sameBytes(file, fileHead(QStringLiteral("Tariffario Prodotti e Servizi"), columns) + row + kClosing));
  // The screen keeps its own headers where the file's differ.
  const QAbstractItemModel* grid = window.grdRecords()->model();
  // The file heads this column "Importo", but the grid keeps "Prezzo".
  EXPECT_EQ(grid->headerData(window.columnOf(QStringLiteral("colPrezzo")), Qt::Horizontal).toString(),
            QStringLiteral("Prezzo"));
  // The file's header ends with a colon, while the grid's does not.
  EXPECT_EQ(grid->headerData(window.columnOf(QStringLiteral("colTempi")), Qt::Horizontal).toString(),
            QStringLiteral("Tempi e orari di erogazione"));
}

TEST_F(RegisterExports, DrugsFileJoinsCodeAndClassAndKeepsTheToOrderMarkAsStored) {
  // The first record fills every field, including a padded ministry code and a separate class; the
  // second has a code and an explicit "No"; the third has only a name.
  storeRecords(archive(QStringLiteral("Farmaci.pro")), registers::drugLayout(),
               {{{"Farmaco", "Tachipirina"}, {"Produttore", "Angelini"}, {"Principio", "Paracetamolo"},
                 {"Composizione", "500 mg"}, {"Categoria", "Analgesico"}, {"TipoRic", "Senza ricetta"},
                 {"CodMin", " 012745093 "}, {"Classe", "C"}, {"NotaAifa", "Nessuna"}, {"Atc", "N02BE01"},
                 {"Forma", "Compresse"}, {"Regime", "Fascia C"}, {"Durata", "3 giorni"}, {"Periodo", "36 mesi"},
                 {"DosaggioBam", "1/2 compressa"}, {"DosaggioAdu", "1 compressa"}, {"DosaggioAnz", "1 compressa"},
                 {"Conservazione", "Sotto i 25 °C"}, {"Confezione", "20 compresse"}, {"Prezzo", "4,50"},
                 {"Indicazioni", "Febbre & dolore"}, {"Controindicazioni", "Ipersensibilità"},
                 {"Interazioni", "<nessuna nota>"}, {"Avvertenze", "Non superare 3 g/die"},
                 {"Annotazioni", "\"Uso\" orale"}, {"DaOrdinare", "Sì"}, {"File01", "bugiardino.pdf"}},
                {{"Farmaco", "Aspirina"}, {"CodMin", "004763114"}, {"DaOrdinare", "No"}},
                {{"Farmaco", "Senza codici"}}});
  TfrmExpFarmaci window;
  const QByteArray file = exported(window, QStringLiteral("Archivio_Farmaci.xls"));

  // Twenty-five columns. The class has no column of its own and is folded into the ministry-code
  // column; the to-order mark is the last column.
  const std::vector<FileColumn> columns = {
      {"Nome farmaco", 250}, {"Produttore", 250}, {"Principio attivo", 250}, {"Composizione", 250},
      {"Categoria", 250}, {"Tipo ricetta", 250}, {"Codice Minsan", 250}, {"Nota AIFA", 200}, {"ATC", 200},
      {"Forma farmaceutica", 250}, {"Regime S.S.N.", 250}, {"Durata trattamento", 250}, {"Periodo validit\xE0", 250},
      {"Dosaggio bambini", 250}, {"Dosaggio adulti", 250}, {"Dosaggio anziani", 250}, {"Conservazione", 250},
      {"Confezione", 250}, {"Prezzo in euro", 200}, {"Indicazioni", 300}, {"Controindicazioni", 300},
      {"Interazioni", 300}, {"Avvertenze speciali", 300}, {"Annotazioni", 300}, {"Da ordinare", 120}};
  // The code " 012745093 " is trimmed and joined as "code - Classe: class". "Sì" stays as stored.
  // The literal "\xB0" "C" is split in two because a C++ hex escape would otherwise swallow the
  // following hex digit C. Only column 18, the price, is written without the text format.
  const QByteArray first = fileRow(
      {"Tachipirina", "Angelini", "Paracetamolo", "500 mg", "Analgesico", "Senza ricetta", "012745093 - Classe: C",
       "Nessuna", "N02BE01", "Compresse", "Fascia C", "3 giorni", "36 mesi", "1/2 compressa", "1 compressa",
       "1 compressa", "Sotto i 25 \xB0" "C", "20 compresse", "4,50", "Febbre &amp; dolore", "Ipersensibilit\xE0",
       "&lt;nessuna nota&gt;", "Non superare 3 g/die", "&quot;Uso&quot; orale", "S\xEC"},
      {18});  // the price
  std::vector<QByteArray> second(25), third(25);
  second[0] = "Aspirina";
  // With no class the join ends in "Classe: ", and its trailing blank is trimmed.
  second[6] = "004763114 - Classe:";
  second[24] = "No";
  third[0] = "Senza codici";
  // With neither code nor class only "- Classe:" remains: both outer blanks are trimmed.
  third[6] = "- Classe:";
  EXPECT_TRUE(sameBytes(file, fileHead(QStringLiteral("Archivio Farmaci"), columns) + first + fileRow(second, {18}) +
                                  fileRow(third, {18}) + kClosing));
  // Row 2 of the grid, the third record, shows the untrimmed join with both blanks.
  EXPECT_EQ(window.cell(2, window.columnOf(QStringLiteral("colCodMin"))), QStringLiteral(" - Classe: "));
}

TEST_F(RegisterExports, EachWindowHasItsCaptionHelpAndTypableColumns) {
  struct Case {
    // Each factory returns the window through the shared ExportWindow base, so all three are
    // checked through the same interface.
    std::function<std::unique_ptr<families::ExportWindow>()> make;
    const char* caption;
    const char* helpTitle;
    // Table column names, in grid order, that must accept typing; every other column must not.
    QStringList editable;
  };
  const Case cases[] = {
      {[] { return std::make_unique<TfrmExpFornitori>(); }, " Esporta archivio Fornitori in Microsoft Excel",
       "Esportazione archivio fornitori in Microsoft Excel.",
       {"colComuneRes", "colCapRes", "colPartitaIva", "colScadeCarta", "colIban", "colArticoli", "colOfferte",
        "colQuestioni", "colNote"}},
      {[] { return std::make_unique<TfrmExpServizi>(); }, " Esporta tariffario prodotti e servizi in Microsoft Excel",
       "Esportazione tariffario prodotti e servizi in Microsoft Excel.", {"colPrezzo", "colNote"}},
      {[] { return std::make_unique<TfrmExpFarmaci>(); }, " Esporta archivio farmaci in Microsoft Excel",
       "Esportazione archivio farmaci in Microsoft Excel.",
       {"colComposizione", "colCategoria", "colForma", "colDosaggioBam", "colConfezione", "colPrezzo", "colIndicazioni",
        "colControindicazioni", "colAvvertenze", "colAnnotazioni", "colDaOrdinare"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // A fresh window per case; unique_ptr destroys it at the end of the iteration.
    const auto window = c.make();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->table().helpTitle, QString::fromUtf8(c.helpTitle));
    // An ASSERT failure returns from the whole test, so the remaining cases are skipped as well.
    ASSERT_EQ(window->table().helpParagraphs.size(), 3);
    EXPECT_TRUE(window->table().helpParagraphs[0].startsWith(QStringLiteral("Il pulsante Esporta archivio")));
    const QAbstractItemModel* model = window->grdRecords()->model();
    QStringList typable;
    // Grid column 0 has no entry in the table's column list, so grid column col maps to
    // columns[col - 1]. Editability is read from row 0 only.
    for (int col = 1; col < model->columnCount(); ++col)
      if (model->flags(model->index(0, col)) & Qt::ItemIsEditable) typable << window->table().columns[col - 1].name;
    // The comparison covers order as well as membership.
    EXPECT_EQ(typable, c.editable);
  }
}

// ---- the supplier card -----------------------------------------------------------------------

class SupplierCard : public testing_support::RegisterTest {
protected:
  // Each test starts with the supplier window open; set and click then act on its controls.
  SupplierCard() { open(fornitori); }

  static QString textOf(const platform::ReportPage& page, const QString& box) {
    const platform::ReportObject* o = page.find(box);
    // A missing box yields a readable placeholder instead of a null dereference, so the failing
    // expectation names the box.
    return o ? o->text : QStringLiteral("<no box %1>").arg(box);
  }

  QString pdfPath() const { return folder.path(QStringLiteral("Fornitore.pdf")); }

  // The text of a PDF file as poppler reads it, or empty with the test skipped.
  static QString pdfText(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The caller skips when the result is empty; an installed tool that reads no text from the
    // file also yields empty text.
    if (pdftotext.isEmpty()) return {};
    QProcess process;
    // -layout keeps each caption on the same line as its value, which the regexes' \s+ rely on;
    // "-" sends the text to standard output.
    process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                              QStringLiteral("-")});
    // Thirty seconds at most. A timeout is recorded as a failure, but the output read so far is
    // still returned.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }
};

TEST_F(SupplierCard, PrintsTheTwentyFourItemsOfTheWindowTrimmed) {
  // The values carry leading, trailing and doubled inner blanks to show what trimming removes and
  // what it keeps.
  const std::pair<const char*, const char*> values[] = {
      {"txtDitta", " Ottica Bernardi "}, {"txtTitolare", "Niccolò  Bernardi"}, {"txtRecapito", "Ufficio"},
      {"txtIndirizzoRes", "Via dei Mille, 5"}, {"txtComuneRes", " Forlì"}, {"txtProvRes", "FC"},
      {"txtCapRes", "47121"}, {"txtPagamento", "Bonifico"}, {"txtTelCasa", "0543 1"}, {"txtTelUff", "0543 2"},
      {"txtTelCel", "333 3"}, {"txtFax", "0543 4"}, {"txtEmail", "ordini@bernardi.it"},
      {"txtCodFisc", "BRNNCC70A01D704X"}, {"txtCarta", "4111111111111111"}, {"txtScadeCarta", "12/2027"},
      {"txtPartitaIva", "01234567890"}, {"txtIban", "IT60X0542811101000000123456"}, {"txtArticoli", "Lenti"},
      {"txtOfferte", "5%"}, {"txtOrdine", "Telefono"}, {"txtQuestioni", "[fattura 42]"}, {"txtNote", "Nota  "}};
  for (const auto& [control, value] : values) set(QString::fromLatin1(control), QString::fromUtf8(value));
  set(QStringLiteral("chkRicontatta"), QStringLiteral("Sì"));

  // A fixed moment makes the footer text deterministic.
  const QDateTime moment(QDate(2024, 3, 5), QTime(9, 7, 2));
  const platform::ReportPage page = registers::supplierCard().filledPage(w, moment);
  // Twenty-four items in card order. Values are trimmed at both ends only: " Ottica Bernardi "
  // becomes "Ottica Bernardi", the doubled inner blank in the second item stays, and "Nota  "
  // becomes "Nota". Unlike the export file, the province is an item of its own and the recontact
  // checkbox is item 23.
  const std::pair<const char*, const char*> expected[24] = {
      {"Denominazione Ditta:", "Ottica Bernardi"}, {"Titolare o responsabile:", "Niccolò  Bernardi"},
      {"Recapito preferenziale:", "Ufficio"}, {"Indirizzo:", "Via dei Mille, 5"}, {"Città:", "Forlì"},
      {"Provincia:", "FC"}, {"CAP:", "47121"}, {"Modalità pagamento:", "Bonifico"}, {"Tel. casa:", "0543 1"},
      {"Tel. ufficio:", "0543 2"}, {"Tel. cellulare:", "333 3"}, {"Fax:", "0543 4"},
      {"E-mail:", "ordini@bernardi.it"}, {"Codice fiscale:", "BRNNCC70A01D704X"}, {"Partita IVA:", "01234567890"},
      {"Carta di credito n.", "4111111111111111"}, {"Scadenza carta di credito:", "12/2027"},
      {"IBAN:", "IT60X0542811101000000123456"}, {"Articoli forniti:", "Lenti"}, {"Offerte e sconti:", "5%"},
      {"Modalità di ordine merce:", "Telefono"}, {"Questioni in sospeso:", "[fattura 42]"},
      {"Da ricontattare:", "Sì"}, {"Note:", "Nota"}};
  EXPECT_EQ(textOf(page, QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"));
  // Box names are built as titCampo01…titCampo24 and txtCampo01…txtCampo24 through two().
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(textOf(page, QStringLiteral("titCampo") + two(n)), QString::fromUtf8(expected[n - 1].first));
    EXPECT_EQ(textOf(page, QStringLiteral("txtCampo") + two(n)), QString::fromUtf8(expected[n - 1].second));
  }
  // The footer writes the fixed moment as day/month/year and hours:minutes:seconds, each part
  // zero-padded.
  EXPECT_EQ(textOf(page, QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:02"));

  set(QStringLiteral("chkRicontatta"), QStringLiteral("No"));
  // Filling the page again after the checkbox changes shows that each call reads the window anew.
  EXPECT_EQ(textOf(registers::supplierCard().filledPage(w, moment), QStringLiteral("txtCampo23")), QStringLiteral("No"));
}

TEST_F(SupplierCard, ToolbarPreviewsAndPrintsTheCardOnScreen) {
  set(QStringLiteral("txtDitta"), QStringLiteral("Ottica Bernardi"));
  click(QStringLiteral("cmdAnteprima"));
  set(QStringLiteral("txtDitta"), QStringLiteral("Rossi Srl"));
  // The company name changed between preview and print, so the document below must come from the
  // print and reflect the window at that click.
  click(QStringLiteral("cmdStampa"));
  EXPECT_EQ(askedOf(modal), (QStringList{"preview:Scheda informativa", "print:Scheda informativa"}));
  // The last document recorded by the seam is the printed one.
  ASSERT_TRUE(modal.lastDocument());
  const QString text = modal.lastDocument()->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE\n"))) << text.toStdString();
  // Captions and values have sizes of their own, so each stands on its own line.
  EXPECT_TRUE(text.contains(QStringLiteral("\nDenominazione Ditta:\nRossi Srl\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\nDa ricontattare:\nNo\n"))) << text.toStdString();

  // Clearing the record makes the next checks see only what the second print asks.
  modal.clear();
  modal.setPrinterAvailable(false);
  click(QStringLiteral("cmdStampa"));
  // Without a printer exactly one plain box with the no-printer message is shown, and no print
  // request is recorded.
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[0].text, platform::kNoPrinterMessage);
  EXPECT_FALSE(folder.exists(QStringLiteral("Fornitori.pro")));  // printing reads no archive
}

// The note mixes backslashes, parentheses, brackets, braces and a percent sign, characters that
// PDF string literals and regexes treat specially.
TEST_F(SupplierCard, PdfIsWrittenReadsBackAndIsOfferedForOpening) {
  set(QStringLiteral("txtDitta"), QStringLiteral("Ottica Bernardi & Figli"));
  set(QStringLiteral("txtComuneRes"), QStringLiteral("Forlì"));
  set(QStringLiteral("txtNote"), QStringLiteral("C:\\ordini\\(2024) [urgente] {50%}"));
  set(QStringLiteral("chkRicontatta"), QStringLiteral("Sì"));
  // No to the question after writing, so the file is written but not opened.
  modal.answerBoxes({Answer::No});
  click(QStringLiteral("cmdPDF"));
  // Only the success question is asked, with no confirmation before writing.
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Question);
  EXPECT_EQ(modal.asked()[0].text, QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                                  "Si vuole aprire il file?"));
  EXPECT_TRUE(modal.opened().isEmpty());
  // Read back from the folder, the bytes must begin with the PDF header.
  EXPECT_TRUE(folder.read(QStringLiteral("Fornitore.pdf")).startsWith("%PDF-"));
  EXPECT_EQ(folder.read(QStringLiteral("Fornitore.pdf")).count("/FlateDecode"), 0);  // contents uncompressed

  const QString text = pdfText(pdfPath());
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* expected :
       {"SCHEDA ANAGRAFICA FORNITORE", "Denominazione Ditta:\\s+Ottica Bernardi & Figli", "Città:\\s+Forlì",
        "Carta di credito n\\.\\s", "Da ricontattare:\\s+Sì", "Note:\\s+C:\\\\ordini\\\\\\(2024\\) \\[urgente\\] \\{50%\\}",
        "Stampa eseguita in data \\d\\d/\\d\\d/\\d{4} alle ore \\d\\d:\\d\\d:\\d\\d"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(expected)))) << expected << "\n" << text.toStdString();

  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  // The metadata check runs only where pdfinfo is installed; without it the test goes on without
  // skipping.
  if (!pdfinfo.isEmpty()) {
    QProcess info;
    info.start(pdfinfo, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath()});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString properties = QString::fromUtf8(info.readAllStandardOutput());
    // Title and subject both carry the document name used for preview and print; author and
    // creator are fixed; the file is unencrypted and has one page.
    for (const char* expected : {"Title:\\s+Scheda informativa\n", "Subject:\\s+Scheda informativa\n",
                                 "Author:\\s+Velkaro Software\n", "Creator:\\s+Velkaro Software\n", "Encrypted:\\s+no\n",
                                 "Pages:\\s+1\n"})
      EXPECT_TRUE(properties.contains(QRegularExpression(QString::fromLatin1(expected)))) << expected << properties.toStdString();
  }

  // Again, with Yes: the file is replaced without another question and handed to the opener.
  modal.clear();
  set(QStringLiteral("txtDitta"), QStringLiteral("Rossi Srl"));
  // Yes this time, so after writing, the file must be handed to the opener.
  modal.answerBoxes({Answer::Yes});
  click(QStringLiteral("cmdPDF"));
  // The same single question: an existing file is replaced without asking first.
  EXPECT_EQ(modal.boxTexts(), QStringList{registers::supplierPdfQuestion()});
  // The opener receives the full path in the program folder, wrapped in double quotes.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::inProgramFolder(QStringLiteral("Fornitore.pdf")) +
                                        QLatin1Char('"')});
  const QString again = pdfText(pdfPath());
  EXPECT_TRUE(again.contains(QStringLiteral("Rossi Srl")));
  // None of the first export's text remains, so the file was rewritten rather than appended to.
  EXPECT_FALSE(again.contains(QStringLiteral("Ottica")));
  // The supplier window stays open after exporting.
  EXPECT_TRUE(w->isVisible());
}

TEST_F(SupplierCard, APdfThatCannotBeWrittenIsAnErrorNotASuccess) {
  ASSERT_TRUE(QDir().mkpath(pdfPath()));  // something that is not a file stands where the PDF goes
  // A file inside the directory keeps it non-empty, and the test checks that this file survives.
  folder.write(QStringLiteral("Fornitore.pdf/dentro.txt"), "kept");
  set(QStringLiteral("txtDitta"), QStringLiteral("Ottica Bernardi"));
  // Two Yes answers are scripted though only one box is expected, so a success question followed
  // by an error, or a second attempt, would show up in the count.
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  click(QStringLiteral("cmdPDF"));
  ASSERT_EQ(modal.asked().size(), 1u);
  // An error box, not the success question, and nothing is handed to the opener.
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[0].text, registers::supplierPdfFailureMessage());
  EXPECT_TRUE(modal.opened().isEmpty());
  EXPECT_EQ(folder.read(QStringLiteral("Fornitore.pdf/dentro.txt")), QByteArray("kept"));
  QStringList left;
  for (const QString& entry : folder.entries())
    if (entry.startsWith(QLatin1String("Fornitore"))) left << entry;
  // Entries are compared as paths relative to the folder; any extra name starting with "Fornitore"
  // fails.
  EXPECT_EQ(left, (QStringList{"Fornitore.pdf", "Fornitore.pdf/dentro.txt"}));  // no temporary file stays behind
  EXPECT_TRUE(w->isVisible());
}

TEST_F(SupplierCard, AFullDiskIsNamedAndTheOldPdfStays) {
  // A small existing file that must survive the failed export byte for byte.
  folder.write(QStringLiteral("Fornitore.pdf"), "%PDF-1.4 vecchio");
  set(QStringLiteral("txtDitta"), QStringLiteral("Ottica Bernardi"));
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  {
    // The limit ends with the block, so it covers only the export click; ok() stops the test when
    // the limit cannot be set.
    testing_support::ScopedFileSizeLimit limit(256);  // far below the new PDF
    ASSERT_TRUE(limit.ok());
    click(QStringLiteral("cmdPDF"));
  }
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].kind, BoxKind::Error);
  // The general failure text is followed by a paragraph naming the full disk.
  EXPECT_EQ(modal.asked()[0].text,
            QStringLiteral("Attenzione: il sistema non permette di esportare la scheda in PDF.\r\n\r\nAccertarsi che il "
                           "file \"Fornitore.pdf\" non sia già aperto e di possedere i privilegi di scrittura nella "
                           "cartella di installazione del programma.\r\n\r\nIl disco è pieno: liberare spazio sul "
                           "disco e ripetere l'operazione."));
  EXPECT_TRUE(modal.opened().isEmpty());
  EXPECT_EQ(folder.read(QStringLiteral("Fornitore.pdf")), QByteArray("%PDF-1.4 vecchio"));
  QStringList left;
  for (const QString& entry : folder.entries())
    if (entry.startsWith(QLatin1String("Fornitore"))) left << entry;
  // Only the old PDF remains: no partial or temporary file is left behind.
  EXPECT_EQ(left, QStringList{"Fornitore.pdf"});
}

// ---- the price-list and drug cards -----------------------------------------------------------

class RegisterCards : public testing_support::RegisterTest {
protected:
  // Presses the register's print button and "Stampa" in the card window it opens; returns
  // the printed document's lines.
  QStringList printFromRegister() {
    // The handler runs when the card window is executed modally: it presses the window's print
    // button, expects the window to have closed, and returns its result as the exec result.
    modal.onDialog([](QDialog& dialog) {
      auto* print = dialog.findChild<QAbstractButton*>(QStringLiteral("btnStampa"));
      EXPECT_TRUE(print);
      if (print) QTest::mouseClick(print, Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible()) << "the window closes after printing";
      return dialog.result();
    });
    // The register's print button opens the card window; printing happens inside the handler
    // above.
    click(QStringLiteral("cmdStampa"));
    const platform::ReportDocument* document = modal.lastDocument();
    // With no document the list is empty, so the callers' size check fails with the printed text
    // rather than dereferencing null.
    return document ? document->text().split(QLatin1Char('\n')) : QStringList();
  }

  static QStringList linesOf(const std::vector<std::pair<const char*, QString>>& rows) {
    QStringList lines;
    // Caption and value are joined by one blank, the single-line form these cards print in, unlike
    // the supplier card, where each stands on its own line.
    for (const auto& [caption, value] : rows) lines << QString::fromUtf8(caption) + QLatin1Char(' ') + value;
    return lines;
  }
};

TEST_F(RegisterCards, PriceListCardFillsItsFifteenRowsFromTheWindow) {
  open(servizi);
  const std::pair<const char*, const char*> values[] = {
      {"txtDescrizione", "  Visita oculistica "}, {"txtPrezzo", "80,00"}, {"txtTipologia", "Servizio"},
      {"txtTempi", "Lun-Ven 9-13"}, {"txtSupplementi", "VO-01"}, {"txtPersonale", "Dott.ssa Lucà"},
      {"txtNote", "[portare occhiali]"}, {"txtMarca", "Zeiss"}, {"txtCollocazione", "Scaffale B"},
      {"txtGiacenza", " 12 "}, {"txtSottoscorta", "3"}, {"txtCosto", "10,00"}, {"txtValore", "120,00"},
      {"txtFornitore", "Ottica Bernardi & Figli"}, {"txtOrdine", "E-mail"}};
  // Padded values such as "  Visita oculistica " and " 12 " show trimming in the printed rows.
  for (const auto& [control, value] : values) set(QString::fromLatin1(control), QString::fromUtf8(value));

  const QStringList lines = printFromRegister();
  // The card window is executed first, then the print request is recorded under the card's
  // document name.
  EXPECT_EQ(askedOf(modal), (QStringList{"exec:TfrmStampaServizi", "print:Scheda Prodotto o Servizio"}));
  QStringList expected = {QStringLiteral("TARIFFA PRODOTTO O SERVIZIO")};
  // Stock and threshold are wrapped in fixed texts after trimming: " 12 " prints as "N. 12 pezzi
  // disponibili", and "3" as "Avviso a n. 3 pezzi rimasti".
  expected << linesOf({{"Descrizione prodotto o servizio:", "Visita oculistica"}, {"Importo in euro:", "80,00"},
                       {"Tipologia:", "Servizio"}, {"Tempi e orari di erogazione:", "Lun-Ven 9-13"},
                       {"Codice articolo:", "VO-01"}, {"Personale addetto:", "Dott.ssa Lucà"},
                       {"Note:", "[portare occhiali]"}, {"Marca e modello:", "Zeiss"},
                       {"Collocazione in magazzino:", "Scaffale B"}, {"Giacenza:", "N. 12 pezzi disponibili"},
                       {"Sottoscorta:", "Avviso a n. 3 pezzi rimasti"}, {"Costo in euro:", "10,00"},
                       {"Valore (costo x giacenza):", "120,00"}, {"Fornitore:", "Ottica Bernardi & Figli"},
                       {"Modalità di ordine merce:", "E-mail"}});
  // One line more than expected: the footer, checked separately.
  ASSERT_EQ(lines.size(), expected.size() + 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines.mid(0, expected.size()), expected);
  // Only the date part of the footer is checked, because the time is the moment of printing.
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Stampa eseguita in data ") +
                                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
}

TEST_F(RegisterCards, AnEmptyStockKeepsBothFixedTextsAndTheirBlanks) {
  open(servizi);
  set(QStringLiteral("txtGiacenza"), QString());
  set(QStringLiteral("txtSottoscorta"), QStringLiteral("   "));
  // The card window is built directly here, with the register window passed in, so its report can
  // be inspected after exec.
  TfrmStampaServizi window(servizi);
  modal.onDialog([](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    return dialog.result();
  });
  platform::modal().exec(window);
  // Both fixed texts keep their blanks around the empty value, so two blanks stand side by side.
  EXPECT_EQ(window.repDocumento().find(QStringLiteral("txtGiacenza"))->text, QStringLiteral("N.  pezzi disponibili"));
  EXPECT_EQ(window.repDocumento().find(QStringLiteral("txtSottoscorta"))->text,
            QStringLiteral("Avviso a n.  pezzi rimasti"));
  // QRectF(x, y, width, height) in millimetres; this box's right edge is at 50 + 138 = 188.
  EXPECT_EQ(window.repDocumento().find(QStringLiteral("txtOrdine"))->mm, QRectF(50, 77.5, 138, 3.5));
}

TEST_F(RegisterCards, DrugCardFillsItsTwentyFiveRowsAndLeavesTheToOrderMarkOut) {
  open(farmaci);
  // Twenty-five text controls, in the card's row order.
  const char* const controls[] = {"txtFarmaco", "txtProduttore", "txtPrincipio", "txtComposizione",
                                  "txtCategoria", "txtTipoRic", "txtCodMin", "txtClasse", "txtNotaAifa",
                                  "txtAtc", "txtForma", "txtRegime", "txtDurata", "txtPeriodo",
                                  "txtDosaggioBam", "txtDosaggioAdu", "txtDosaggioAnz", "txtConservazione",
                                  "txtConfezione", "txtPrezzo", "txtIndicazioni", "txtControindicazioni",
                                  "txtInterazioni", "txtAvvertenze", "txtAnnotazioni"};
  // Each control shows its own name, with blanks around it.
  for (const char* control : controls)
    set(QString::fromLatin1(control), QStringLiteral(" ") + QString::fromLatin1(control).mid(3) + QStringLiteral(" "));
  set(QStringLiteral("chkDaOrdinare"), QStringLiteral("Sì"));

  // The to-order checkbox is set to "Sì", yet no printed row may carry it: the expected lines hold
  // exactly the 25 controls.
  const QStringList lines = printFromRegister();
  EXPECT_EQ(askedOf(modal), (QStringList{"exec:TfrmStampaFarmaco", "print:Scheda Farmaco"}));
  // Captions in the same order as the controls; "Regime S.S.N." is the only one with no colon.
  const char* const captions[] = {
      "Nome farmaco:", "Produttore:", "Principio attivo:", "Composizione:", "Categoria:", "Tipo ricetta:",
      "Codice Minsan:", "Classe:", "Nota AIFA:", "ATC:", "Forma farmaceutica:", "Regime S.S.N.",
      "Durata trattamento:", "Periodo validità:", "Dosaggio bambini:", "Dosaggio adulti:", "Dosaggio anziani:",
      "Conservazione:", "Confezione:", "Prezzo in euro:", "Indicazioni:", "Controindicazioni:", "Interazioni:",
      "Avvertenze speciali:", "Annotazioni:"};
  QStringList expected = {QStringLiteral("SCHEDA FARMACO")};
  // Each expected value is the control's name without its "txt" prefix, the blanks set around it
  // trimmed: " Farmaco " prints as "Farmaco".
  for (int k = 0; k < 25; ++k)
    expected << QString::fromUtf8(captions[k]) + QLatin1Char(' ') + QString::fromLatin1(controls[k]).mid(3);
  ASSERT_EQ(lines.size(), expected.size() + 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines.mid(0, expected.size()), expected);
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Stampa eseguita in data ")));

  // The blank page layout, checked without printing.
  const platform::ReportPage page = registers::drugCardPage();
  // The annotations box spans y 127.5 to 127.5 + 3.5 = 131.
  EXPECT_EQ(page.find(QStringLiteral("txtAnnotazioni"))->mm, QRectF(44, 127.5, 144, 3.5));
  // The footer must start below 131 mm, so the last row and the footer never overlap.
  EXPECT_LT(page.find(QStringLiteral("txtAnnotazioni"))->mm.bottom(), page.find(QStringLiteral("txtCalce"))->mm.top());
}

}  // namespace
