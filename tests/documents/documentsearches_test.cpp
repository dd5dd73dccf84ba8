// The document searches, the lists of the documents subject to VAT, the exports and the import
// of a quote, driven offscreen from the real editors over small fixture years: the criteria,
// the list line, the count, twins loading the listed record, the invoice keeping its identity
// on an import, the quotes sorted by the text of their numbers, and the spreadsheet's bytes.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <tuple>

#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "dialogs/tfrmguida.h"
#include "documents/documentsearches.h"
#include "domain/listlines.h"
#include "platform/modal.h"
#include "tests/documents/editorfixture.h"
#include "tests/support/files.h"
#include "tests/support/windowscript.h"

namespace documents_test {
namespace {

using families::RecordList;
using platform::Answer;
using testing_support::NamedFields;

// The box shown when find-next is pressed on an empty list; the year without a file expects it
// exactly once.
const QString kNoLines = u("Ricerca non applicabile: la lista non contiene nessuna voce.");
// The warning the import's year page shows each time Apri gets a year that is not four digits.
const QString kYearWarning = u("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// The question asked before the export writes anything; answering No leaves no file.
const QString kQuestionBefore = u(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The question asked after a successful export; Yes adds the file to the opened list and No leaves
// that list empty.
const QString kQuestionAfter =
    u("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// A document of the fixture: its fields as the editor would store them.
NamedFields doc(std::initializer_list<std::pair<const char*, const char*>> fields) {
  // Names are Latin-1 field names. Values pass through u, like every other text in these tests.
  NamedFields out;
  for (const auto& [name, value] : fields) out.emplace_back(QString::fromLatin1(name), u(value));
  return out;
}

// ---- the list line ---------------------------------------------------------------------------

TEST(DocumentListLine, NumberDelDateClientTaxCodeReferenceAndTheTotalWhole) {
  struct Case {
    const char* what;
    const documents::DocumentKind& kind;
    NamedFields fields;
    const char* line;
  };
  // Each case encodes the fields into a record and builds its list line from those bytes, as the
  // lists do from the archive.
  const Case cases[] = {
      {"short texts are padded to their columns",
       documents::invoiceKind(),
       doc({{"NumFatt", "7/2025"},
            {"Data", "10/06/2025"},
            {"Cliente", "Bianchi Anna"},
            {"CodFiscCliente", "BNCNNA80A41H501X"},
            {"IvaCliente", "01234567890"},
            {"Riferimenti", "Visita 3"},
            {"TotFattura", "122,00"}}),
       "Fatt. n. 7/2025 del 10/06/2025      Bianchi Anna                         C.F. BNCNNA80A41H501X  Rif. Visita 3 "
       "                            Tot. € 122,00"},
      {"blanks trimmed, long values cut, the total kept whole",
       documents::quoteKind(),
       doc({{"NumFatt", "  FATT-2025-000123-BIS "},
            {"Data", "10/06/2025"},
            {"Cliente", "  De Rossi D'Alessandro Maria Vittoria Srl"},
            {"CodFiscCliente", "BNCNNA80A41H501XY"},
            {"Riferimenti", "Ciclo di fisioterapia di dieci sedute, marzo"},
            {"TotFattura", "  1.250,50 "}}),
       "Prev. n. FATT-2025-000123-BIS del   De Rossi D'Alessandro Maria Vittori  C.F. BNCNNA80A41H501X  Rif. Ciclo di "
       "fisioterapia di dieci sedu  Tot. € 1.250,50"},
      {"an empty document keeps every column and ends with the label",
       documents::invoiceKind(),
       {},
       "Fatt. n.  del                                                            C.F.                   Rif.          "
       "                            Tot. € "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::RecordValues values(documents::documentLayout().fields().size());
    // Fields the case does not name stay empty, which is how the third case builds an empty
    // document.
    for (const auto& [name, value] : c.fields) values[std::size_t(documents::documentLayout().indexOf(name))] = value;
    const QByteArray record = common::encodeRecord(documents::documentLayout(), values);
    // The line takes its columns from the kind: the quote kind gives the "Prev. n. " prefix and
    // the invoice kind gives "Fatt. n. ".
    const families::FixedWidthLine line(documents::documentLayout(), documents::documentListLine(c.kind));
    const QString built = line.build(record);
    EXPECT_EQ(built, u(c.line));
    // indexOf counts from zero; with the trailing comment's columns counted from one, the € is
    // column 144, so its index is 143, whatever the case.
    EXPECT_EQ(built.indexOf(u("€")), 143);  // columns 137 to 145 hold "  Tot. € "
  }
}

// ---- the windows over the real editors ----------------------------------------------------------

// The words of the windows of each kind, written out.
struct Words {
  // The class name the search window must report from its meta-object.
  const char* searchWindow;
  const char* searchCaption;
  const char* numberCriterion;
  const char* searchTitle;
  const char* vatWindow;
  const char* vatCaption;
  const char* vatTitle;
  const char* exportWindow;
  const char* exportCaption;
  // The name of the spreadsheet the export writes into the test folder.
  const char* file;
  // The worksheet name written into the export file's head.
  const char* sheet;
  const char* numberColumn;
  const char* totalColumn;
  const char* helpTitle;
  // The text every list line of this kind starts with. It is nine characters for both kinds, which
  // numbers relies on.
  const char* prefix;
};

const Words kQuoteWords = {"TfrmTrovaPreventivi",
                           " Trova preventivi in archivio",
                           "Preventivo n.",
                           "Riepilogo preventivi emessi",
                           "TfrmSospesi",
                           " Riepilogo preventivi per prestazioni soggette a IVA",
                           "Riepilogo preventivi per prestazioni soggette a IVA",
                           "TfrmExpPreventivi",
                           " Esporta archivio preventivi in Microsoft Excel",
                           "Preventivi.xls",
                           "Riepilogo annuale preventivi",
                           "Preventivo n.",
                           "TOTALE PREVENTIVO",
                           "Esportazione archivio preventivi in Microsoft Excel.",
                           "Prev. n. "};
const Words kInvoiceWords = {"TfrmTrovaFatture",
                             " Trova fatture proforma in archivio",
                             "Fattura proforma n.",
                             "Riepilogo fatture proforma emesse",
                             "TfrmSospese",
                             " Riepilogo fatture proforma per prestazioni soggette a IVA",
                             "Riepilogo fatture proforma per prestazioni soggette a IVA",
                             "TfrmExpFatture",
                             " Esporta archivio fatture proforma in Microsoft Excel",
                             "Fatture.xls",
                             "Riepilogo annuale fatture",
                             "Fattura n.",
                             "TOTALE FATTURA",
                             "Esportazione archivio fatture proforma in Microsoft Excel.",
                             "Fatt. n. "};

// The editor fixture, run once for each kind in kKinds; k() gives the current kind, and the opened
// windows are checked against its words.
class DocumentLists : public EditorTest {
protected:
  DocumentLists() {
    // The editor on screen with its year open, as the year menu leaves it.
    openYear();
  }

  // Picks the word set from the kind's invoice flag.
  const Words& w() const { return k().invoice ? kInvoiceWords : kQuoteWords; }

  // Opens a window with the editor's toolbar button and lets `script` drive it while it is
  // shown; returns whether the window was closed when the script returned.
  template <class Window>
  bool run(const char* button, const std::function<void(Window&)>& script) {
    // The opener clicks the toolbar button, and the script then drives the window. An empty result
    // fails the test, names the button and counts as not closed.
    const std::optional<bool> closed = testing_support::runWindow<Window>(modal, editor(), [&] { click(button); }, script);
    EXPECT_TRUE(closed.has_value()) << button;
    return closed.value_or(false);
  }
  bool search(const std::function<void(families::SearchWindow&)>& script) {
    return run<families::SearchWindow>("cmdTrova", script);
  }
  bool vatList(const std::function<void(families::FilterListWindow&)>& script) {
    return run<families::FilterListWindow>("cmdSospese", script);
  }

  // Fails the current check when the search window has no criterion by that name.
  static QLineEdit* criterion(families::SearchWindow& window, const char* name) {
    QLineEdit* e = window.criterion(QString::fromLatin1(name));
    EXPECT_TRUE(e) << name;
    return e;
  }
  static void doubleClick(RecordList* l, int row) {
    // The row is made current before the double-click lands on the centre of its rectangle, so the
    // clicked line and the current line agree.
    l->setCurrentRow(row);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(row, 0)).center());
  }
  // A double-click below the last line: no line is chosen.
  static void doubleClickBelowTheLines(RecordList* l) {
    // With no selection and the point four pixels above the viewport's bottom, the double-click
    // falls on no line as long as the list is short.
    l->clearSelection();
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, QPoint(10, l->viewport()->height() - 4));
  }
  static void pressEnter(RecordList* l, int row) {
    // Focus first, so the Return key reaches the list and not the window's default button.
    l->setFocus(Qt::OtherFocusReason);
    l->setCurrentRow(row);
    QTest::keyClick(l, Qt::Key_Return);
  }
  // The numbers of the listed documents, as their lines show them.
  static QStringList numbers(const RecordList* l) {
    QStringList out;
    // Both prefixes are nine characters, so the number starts at index 9. For example, "Fatt. n.
    // 7/2025 del 10/06/2025" gives mid(9, 25) starting "7/2025 del ", and the part before " del "
    // is "7/2025".
    for (const QString& line : l->lines()) out << line.mid(9, 25).section(u(" del "), 0, 0).trimmed();
    return out;
  }
  // Reads a check box of the editor, as the loads leave it.
  bool ticked(const char* name) const { return check(name)->isChecked(); }
};

// Five documents of one year: numbers that hold "1", dates of two months, a client written in
// capitals, an accented capital, a VAT-exempt one.
std::vector<NamedFields> fixtureYear() {
  // These documents fill positions 1 to 6 in this order. Numbers 1, 2, 21 and 3 are marked "No";
  // 10 and 4 are marked "Sì".
  return {
      doc({{"NumFatt", "1"}, {"Data", "03/03/2025"}, {"Cliente", "Rossi Mario"}, {"ViaCliente", "Via Roma 1"},
           {"CittaCliente", "Forlì"}, {"Pagamento", "Bonifico"}, {"IvaCliente", "01234567890"},
           {"CodFiscCliente", "RSSMRA80A01H501U"}, {"Riferimenti", "Ciclo A"}, {"Note", "Prima seduta"},
           {"TotFattura", "100,00"}, {"Saldata", "No"}}),
      doc({{"NumFatt", "10"}, {"Data", "15/03/2025"}, {"Cliente", "DE ROSSI ANNA"}, {"CittaCliente", "FORLÌ"},
           {"Pagamento", "Contanti"}, {"TotFattura", "50,00"}, {"Saldata", "Sì"}}),
      doc({{"NumFatt", "2"}, {"Data", "01/04/2025"}, {"Cliente", "Bianchi Anna"}, {"CittaCliente", "Cesena"},
           {"Pagamento", "Bonifico 30 gg"}, {"Note", "rossi"}, {"TotFattura", "80,00"}, {"Saldata", "No"}}),
      doc({{"NumFatt", "21"}, {"Data", "20/04/2025"}, {"Cliente", "Verdi Luca"}, {"CodFiscCliente", "VRDLCU70B02L219X"},
           {"TotFattura", "30,00"}, {"Saldata", "No"}}),
      doc({{"NumFatt", "3"}, {"Data", "05/05/2025"}, {"Cliente", "Neri Carla"}, {"TotFattura", ""},
           {"Saldata", "No"}}),
      // Three blanks inside the client's name, for a criterion of blanks alone.
      doc({{"NumFatt", "4"}, {"Cliente", "Gialli   Rosa"}, {"Pagamento", "Contanti"}, {"Saldata", "Sì"}}),
  };
}

TEST_P(DocumentLists, TheSearchWindowShowsTheKindsWordsAndItsEnterRing) {
  // Cancel is clicked at the end, so the window is expected to close without a search.
  const bool closed = search([&](families::SearchWindow& window) {
    EXPECT_STREQ(window.metaObject()->className(), w().searchWindow);
    EXPECT_EQ(window.windowTitle(), u(w().searchCaption));
    EXPECT_EQ(window.lblMemory->text(), u(k().tag));
    const char* captions[] = {w().numberCriterion, "Data emissione (gg/mm/aaaa):", "Cliente:", "Via e numero civico:",
                              "Città:", "Pagamento:", "Partita IVA:", "Codice fiscale:", "Riferimenti:", "Note:"};
    ASSERT_EQ(window.lblCampo.size(), 10);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(window.lblCampo[i]->text(), u(captions[i]));
      // The labels' object names number them from 1, in the same order as the captions.
      EXPECT_EQ(window.lblCampo[i]->objectName(), u("lblCampo") + two(i + 1));
    }
    // Enter moves through the ten criteria and wraps from the last back to the first, hence eleven
    // entries.
    const char* order[] = {"txtNumFatt", "txtData", "txtCliente", "txtViaCliente", "txtCittaCliente", "txtPagamento",
                           "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNote", "txtNumFatt"};
    EXPECT_EQ(window.focusWidget(), criterion(window, order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
      // Each Return goes to whichever widget holds focus now, so the list checks the chain step by
      // step.
      QTest::keyClick(window.focusWidget(), Qt::Key_Return);
      EXPECT_EQ(window.focusWidget(), criterion(window, order[i])) << order[i];
    }
    EXPECT_TRUE(window.panAvvio->isVisible());  // Enter never searches
    EXPECT_EQ(window.lblAttendere->text(), u("Ricerca schede in corso. Attendere..."));
    QTest::mouseClick(window.btnAnnulla, Qt::LeftButton);
  });
  EXPECT_TRUE(closed);
  // Only the search window was shown: no message box and no second dialog.
  EXPECT_EQ(modal.dialogsShown(), QStringList{u(w().searchWindow)});
}

TEST_P(DocumentLists, CriteriaAreSubstringsOfTheirFieldsWithTheLettersAToZFolded) {
  store(fixtureYear());
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* counted;
    QStringList listed;
  };
  // The count is the number of filled-in criteria, not of matches. For example, "bonifico" plus
  // "/04/" counts 2 and lists only "2", because "21" has an April date but no payment.
  const Case cases[] = {
      {"no criterion lists the year in archive order", {}, "0", {"1", "10", "2", "21", "3", "4"}},
      {"a number criterion is a substring", {{"txtNumFatt", "1"}}, "1", {"1", "10", "21"}},
      {"a month of the dates", {{"txtData", "/03/"}}, "1", {"1", "10"}},
      {"small letters find capitals", {{"txtCliente", "rossi"}}, "1", {"1", "10"}},
      {"a leading blank finds only a later word", {{"txtCliente", " rossi"}}, "1", {"10"}},
      {"an accented small letter does not find its capital", {{"txtCittaCliente", "forlì"}}, "1", {"1"}},
      // Counted as a match, the blanks would list "4", whose payment is not "bonifico".
      {"blanks alone are no criterion and match nothing by themselves",
       {{"txtCliente", "   "}, {"txtPagamento", "bonifico"}},
       "1",
       {"1", "2"}},
      {"every filled-in criterion must hold", {{"txtPagamento", "bonifico"}, {"txtData", "/04/"}}, "2", {"2"}},
      {"each criterion in its own field", {{"txtNote", "rossi"}}, "1", {"2"}},
      {"the tax code, VAT number, street, reference",
       {{"txtCodFiscCliente", "rssmra"}, {"txtIvaCliente", "0123"}, {"txtViaCliente", "roma"},
        {"txtRiferimenti", "ciclo a"}},
       "4",
       {"1"}},
      {"nothing found", {{"txtCliente", "marroni"}}, "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case opens a fresh window, so criteria typed for one case do not carry into the next.
    search([&](families::SearchWindow& window) {
      for (const auto& [edit, text] : c.typed) {
        QLineEdit* e = criterion(window, edit);
        // Focus comes first so the typed keys land in this criterion.
        e->setFocus(Qt::OtherFocusReason);
        testing_support::typeKeys(e, u(text));
      }
      QTest::mouseClick(window.btnCerca, Qt::LeftButton);
      // ASSERT stops the case when the list never appeared, since the checks below read its
      // controls.
      ASSERT_TRUE(window.panContainer->isVisible());
      EXPECT_FALSE(window.panAvvio->isVisible());
      EXPECT_EQ(window.lblConta->text(), QString::fromLatin1(c.counted));
      EXPECT_EQ(numbers(window.panContainer->lstRecords), c.listed);
      EXPECT_EQ(window.panContainer->lblTrovate->text(),
                u("Il presente elenco contiene ") + QString::number(c.listed.size()) + u(" schede."));
      // After a search, focus goes to the find-next field above the list.
      EXPECT_EQ(window.focusWidget(), window.panContainer->txtTrova);
      for (const QString& line : window.panContainer->lstRecords->lines()) EXPECT_TRUE(line.startsWith(u(w().prefix)));
    });
  }
  // No case, not even the one that finds nothing, shows a message box.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Three documents with one list line: only the issuer, the lines, the six further fields and
// the marks set them apart. The third is VAT-exempt.
std::vector<NamedFields> threeTwins() {
  // The twins share their number, date, client, tax code, reference and total, so their list lines
  // come out equal. They differ only in the four fields appended below.
  const auto twin = [](const char* ditta, const char* price, const char* mark, const char* es) {
    NamedFields f = doc({{"NumFatt", "7/2025"},     {"Data", "10/06/2025"},       {"Cliente", "Bianchi Anna"},
                         {"CodFiscCliente", "BNCNNA80A41H501X"},                  {"Riferimenti", "Ciclo"},
                         {"TotFattura", "122,00"},  {"ViaDitta", "Via Emilia 5"}, {"CapDitta", "47121"},
                         {"CittaDitta", "Forlì"},   {"ProvDitta", "FC"},          {"IvaDitta", "01234567890"},
                         {"CodFiscDitta", "DTTSTD80A01D704X"},                    {"Libero01", "Tel. 0543"},
                         {"Libero02", "Pec"},       {"ViaCliente", "Via Roma 1"}, {"CapCliente", "00100"},
                         {"CittaCliente", "Roma"},  {"ProvCliente", "RM"},        {"IvaCliente", "09876543210"},
                         {"Pagamento", "Bonifico"}, {"Banca", "Banca Uno"},       {"Iban", "IT60X0542811101000000123456"},
                         {"Veicolo", "80380001"},   {"Marca", "10%"},             {"Colore", "12 sedute"},
                         {"Immatricolazione", "3 rate"},                          {"Alimentazione", "Saldato"},
                         {"Targa", "Nessuno"},      {"Quant01", "2"},             {"Codice01", "FT01"},
                         {"Desc01", "Seduta di fisioterapia"},                    {"PercSconto01", "10"},
                         {"Importo01", "90,00"},    {"Quant30", "1"},             {"Desc30", "Ultima riga"},
                         {"TotImponibile", "100,00"},                             {"PercIva", "22"},
                         {"TotImposta", "22,00"},   {"TotIva", "122,00"},         {"TotEsente", "0,00"},
                         {"Note", "Nota del documento"}});
    f.emplace_back(u("Ditta"), u(ditta));
    f.emplace_back(u("Prezzo01"), u(price));
    f.emplace_back(u("Saldata"), u(mark));
    f.emplace_back(u("Es07"), u(es));
    return f;
  };
  // The marks run No, No, Sì and the exemptions Sì, No, Sì, so each mark is tested both ways
  // across the twins.
  return {twin("Studio Uno", "50,00", "No", "Sì"), twin("Studio Due", "55,00", "No", "No"),
          twin("Studio Tre", "60,00", "Sì", "Sì")};
}

TEST_P(DocumentLists, TheSearchLoadsTheListedDocumentWholeWithItsPosition) {
  store(threeTwins());
  struct Case {
    int row;
    bool keyboard;
    const char* position;
    const char* ditta;
    const char* price;
    bool saldata;
    bool es07;
  };
  // Positions count from 1: row 0 loads position "1".
  const Case cases[] = {
      {0, false, "1", "Studio Uno", "50,00", false, true},
      {1, true, "2", "Studio Due", "55,00", false, false},
      {2, false, "3", "Studio Tre", "60,00", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ditta);
    // Another document on screen, its marks the other way round.
    set("txtNumFatt", u("99"));
    set("txtCodice02", u("SULLO"));
    // Each mark starts opposite to the one the record holds, so the load must set it as well as
    // clear it.
    check("chkSaldata")->setChecked(!c.saldata);
    check("chkEs07")->setChecked(!c.es07);
    editor()->lblPosizione->setText(u("9"));
    const bool closed = search([&](families::SearchWindow& window) {
      QTest::mouseClick(window.btnCerca, Qt::LeftButton);
      RecordList* l = window.panContainer->lstRecords;
      ASSERT_EQ(l->count(), 3);
      // All three lines are equal, so only the row's index can pick the record that gets loaded.
      EXPECT_EQ(l->line(1), l->line(0));
      EXPECT_EQ(l->line(2), l->line(0));
      // The cases alternate the Return key and the double-click, and both must load the same way.
      if (c.keyboard)
        pressEnter(l, c.row);
      else
        doubleClick(l, c.row);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(position(), QString::fromLatin1(c.position));
    EXPECT_EQ(text("txtDitta"), u(c.ditta));
    EXPECT_EQ(text("txtPrezzo01"), u(c.price));
    EXPECT_EQ(ticked("chkSaldata"), c.saldata);
    EXPECT_EQ(ticked("chkEs07"), c.es07);
    const std::pair<const char*, const char*> shown[] = {
        {"txtNumFatt", "7/2025"}, {"txtData", "10/06/2025"}, {"txtViaDitta", "Via Emilia 5"}, {"txtCapDitta", "47121"},
        {"txtCittaDitta", "Forlì"}, {"txtProvDitta", "FC"}, {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "DTTSTD80A01D704X"}, {"txtLibero01", "Tel. 0543"}, {"txtLibero02", "Pec"},
        {"txtCliente", "Bianchi Anna"}, {"txtViaCliente", "Via Roma 1"}, {"txtCapCliente", "00100"},
        {"txtCittaCliente", "Roma"}, {"txtProvCliente", "RM"}, {"txtIvaCliente", "09876543210"},
        {"txtCodFiscCliente", "BNCNNA80A41H501X"}, {"txtRiferimenti", "Ciclo"}, {"txtPagamento", "Bonifico"},
        {"txtBanca", "Banca Uno"}, {"txtIban", "IT60X0542811101000000123456"}, {"txtNote", "Nota del documento"},
        {"memVeicolo", "80380001"}, {"memMarca", "10%"}, {"memColore", "12 sedute"},
        {"memImmatricolazione", "3 rate"}, {"memAlimentazione", "Saldato"}, {"memTarga", "Nessuno"},
        {"txtQuant01", "2"}, {"txtCodice01", "FT01"}, {"txtDesc01", "Seduta di fisioterapia"},
        {"txtPercSconto01", "10"}, {"txtImporto01", "90,00"}, {"txtQuant30", "1"}, {"txtDesc30", "Ultima riga"},
        {"txtCodice02", ""}, {"txtTotImponibile", "100,00"}, {"txtPercIva", "22"}, {"txtTotImposta", "22,00"},
        {"txtTotIva", "122,00"}, {"txtTotEsente", "0,00"}, {"txtTotFattura", "122,00"},
    };
    for (const auto& [control, value] : shown) EXPECT_EQ(text(control), u(value)) << control;
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_P(DocumentLists, OnlyTheKindsTagFillsTheEditor) {
  store(threeTwins());
  const QString otherTag = k().invoice ? u("preventivi") : u("fatture");
  // Tried in turn: the kind's tag padded with blanks, the other kind's tag, the tag in capitals,
  // and an empty tag.
  for (const QString& tag : {u(" ") + u(k().tag) + u(" "), otherTag, u(k().tag).toUpper(), QString()}) {
    SCOPED_TRACE(tag.toStdString());
    editor()->lblPosizione->setText(QString());
    set("txtDitta", u("sullo schermo"));
    bool ran = false;
    // Stands in for the search window's own run: searches, double-clicks the second line and
    // returns the window's result.
    modal.onDialog([&](QDialog& d) {
      auto& window = static_cast<families::SearchWindow&>(d);
      ran = true;
      QTest::mouseClick(window.btnCerca, Qt::LeftButton);
      doubleClick(window.panContainer->lstRecords, 1);
      EXPECT_FALSE(window.isVisible());  // closed whether or not it loaded
      return window.result();
    });
    // runTransient opens the kind's search window over the editor, with its tag label replaced
    // before the dialog handler runs.
    if (k().invoice)
      platform::runTransient<TfrmTrovaFatture>(editor(), [&](TfrmTrovaFatture& w) { w.lblMemory->setText(tag); });
    else
      platform::runTransient<TfrmTrovaPreventivi>(editor(), [&](TfrmTrovaPreventivi& w) { w.lblMemory->setText(tag); });
    EXPECT_TRUE(ran);
    // Comparison is after trimming and case-sensitive, so only the padded tag loads; the capitals
    // and the other kind's tag do not.
    const bool loads = tag.trimmed() == u(k().tag);
    // Loading the second line gives position "2". Without a load, the emptied position and the
    // text on screen stay as they were.
    EXPECT_EQ(position(), loads ? u("2") : QString());
    EXPECT_EQ(text("txtDitta"), loads ? u("Studio Due") : u("sullo schermo"));
  }
}

TEST_P(DocumentLists, TheVatListShowsTheDocumentsMarkedNoAndLoadsItsOwnNeverAnExemptTwin) {
  // Positions: the six fixture documents take 1 to 6 and the twins 7 to 9, which is why rows 4 and
  // 5 below load positions 7 and 8.
  std::vector<NamedFields> year = fixtureYear();
  for (NamedFields& twin : threeTwins()) year.push_back(twin);
  // Marks the editor never writes: none of them is "No".
  year.push_back(doc({{"NumFatt", "no-minuscolo"}, {"Saldata", "no"}}));
  year.push_back(doc({{"NumFatt", "vuoto"}}));
  store(year);
  // Only records whose mark is exactly "No" are listed, in archive order: 1, 2, 21 and 3, then the
  // first two twins. The third twin is "Sì", and lowercase "no" and an empty mark are left out.
  vatList([&](families::FilterListWindow& window) {
    EXPECT_STREQ(window.metaObject()->className(), w().vatWindow);
    EXPECT_EQ(window.windowTitle(), u(w().vatCaption));
    EXPECT_EQ(window.size(), QSize(862, 560));
    EXPECT_FALSE(window.panContainer->lblTrovate);  // no count
    EXPECT_EQ(numbers(window.panContainer->lstRecords), (QStringList{"1", "2", "21", "3", "7/2025", "7/2025"}));
    EXPECT_EQ(window.focusWidget(), window.panContainer->txtTrova);
  });
  // The last twin in the archive is exempt: each listed line loads its own record.
  for (const auto& [row, position, ditta] : {std::tuple{4, "7", "Studio Uno"}, std::tuple{5, "8", "Studio Due"}}) {
    SCOPED_TRACE(ditta);
    // Ticked first, so the load must clear it for these twins marked "No".
    check("chkSaldata")->setChecked(true);
    const bool closed = vatList([&](families::FilterListWindow& window) {
      pressEnter(window.panContainer->lstRecords, row);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(this->position(), QString::fromLatin1(position));
    EXPECT_EQ(text("txtDitta"), u(ditta));
    EXPECT_FALSE(ticked("chkSaldata"));
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_P(DocumentLists, AYearWithoutAFileIsCreatedEmptyAndListsNothing) {
  // The test starts with no archive file for the open year.
  ASSERT_FALSE(folder.exists(archiveName()));
  const bool closed = search([](families::SearchWindow& window) {
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    EXPECT_EQ(window.panContainer->lblTrovate->text(), u("Il presente elenco contiene 0 schede."));
    // Find-next on the empty list raises kNoLines, the one box this test expects.
    QTest::mouseClick(window.panContainer->btnTrova, Qt::LeftButton);
    // A double-click on an empty list loads nothing and closes.
    doubleClickBelowTheLines(window.panContainer->lstRecords);
  });
  EXPECT_TRUE(closed);
  // The VAT list of the now-empty file shows no line and raises no box.
  vatList([](families::FilterListWindow& window) { EXPECT_EQ(window.panContainer->lstRecords->count(), 0); });
  EXPECT_TRUE(folder.exists(archiveName()));
  // Opening the search created the file, and it holds no record.
  EXPECT_EQ(archiveBytes().size(), 0);
  EXPECT_EQ(modal.boxTexts(), QStringList{kNoLines});
  EXPECT_EQ(position(), QString());
}

TEST_P(DocumentLists, OneDocumentStillSaysSchede) {
  store({fixtureYear().front()});
  search([](families::SearchWindow& window) {
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    EXPECT_EQ(window.panContainer->lblTrovate->text(), u("Il presente elenco contiene 1 schede."));
  });
}

TEST_P(DocumentLists, AnArchiveThatCannotBeReadIsReportedAndNothingIsLoaded) {
  // A folder where the year's archive should be.
  ASSERT_TRUE(QDir(folder.path()).mkdir(archiveName()));
  search([](families::SearchWindow& window) {
    criterion(window, "txtCliente")->setText(u("rossi"));
    // From the keyboard the wait text stays hidden; the mouse shows it, and after a failed
    // search it is still there.
    window.btnCerca->setFocus(Qt::OtherFocusReason);
    // Return on the focused button also starts a search, which fails like the mouse one.
    QTest::keyClick(window.btnCerca, Qt::Key_Return);
    EXPECT_FALSE(window.lblAttendere->isVisible());
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    EXPECT_TRUE(window.lblAttendere->isVisible());
    EXPECT_TRUE(window.panAvvio->isVisible());
    EXPECT_FALSE(window.panContainer->isVisible());
    EXPECT_EQ(criterion(window, "txtCliente")->text(), u("rossi"));
  });
  vatList([](families::FilterListWindow& window) { EXPECT_EQ(window.panContainer->lstRecords->count(), 0); });
  // Three failures are reported: the keyboard search, the mouse search and the VAT list.
  EXPECT_EQ(modal.boxTexts(), (QStringList(3, u(kArchiveMessage))));
}

TEST_P(DocumentLists, ARecordThatCanNoLongerBeReadLeavesTheEditorAsItWas) {
  store(threeTwins());
  set("txtDitta", u("sullo schermo"));
  editor()->lblPosizione->setText(QString());
  const QStringList before = shownFields();
  const bool closed = search([&](families::SearchWindow& window) {
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    ASSERT_EQ(window.panContainer->lstRecords->count(), 3);
    // The last record loses its end before the double-click: it cannot be read whole.
    ASSERT_TRUE(QFile::resize(archive(), 3 * kRecordSize - 1));
    doubleClick(window.panContainer->lstRecords, 2);
  });
  EXPECT_TRUE(closed);
  // The editor shows what it showed before the double-click, and no message is raised.
  EXPECT_EQ(shownFields(), before);
  EXPECT_EQ(position(), QString());
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_P(DocumentLists, TheListsPrintTheirLinesUnderTheKindsTitles) {
  store(fixtureYear());
  QStringList shown;
  search([&](families::SearchWindow& window) {
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    QTest::mouseClick(window.panContainer->btnStampa, Qt::LeftButton);
  });
  vatList([&](families::FilterListWindow& window) {
    shown = window.panContainer->lstRecords->lines();
    QTest::mouseClick(window.panContainer->btnStampa, Qt::LeftButton);
  });
  QStringList printed;
  // Only the print requests are kept: one title per print, the search list's first.
  for (const testing_support::Asked& a : modal.asked())
    if (a.what == QLatin1String("print")) printed << a.text;
  EXPECT_EQ(printed, (QStringList{u(w().searchTitle), u(w().vatTitle)}));
  ASSERT_TRUE(modal.lastDocument());
  QStringList lines;
  // Only the runs set in Courier New are collected; the check treats them as the list's lines.
  for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
    for (const platform::LaidOutRun& run : page.runs)
      if (run.font.family == QLatin1String("Courier New")) lines << run.text;
  // The last printed document is the VAT list's, so its lines must match the ones that list
  // showed.
  EXPECT_EQ(lines, shown);
  // Four lines: the fixture documents 1, 2, 21 and 3, the ones marked "No".
  EXPECT_EQ(shown.size(), 4);
}

// ---- the export -----------------------------------------------------------------------------------

const QByteArray kTableStart = "<table x:str>";
// The file ends right after the table, with nothing after the closing tags.
const QByteArray kClosing = "</table></body></html>";
// Text cells carry the text number format, so values like "00012" keep their leading zeros in the
// spreadsheet.
const QByteArray kText = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
const QByteArray kRight = "<td style=\"text-align: right;\">";

// The comparison starts at the table; the head before it is checked only for the sheet name.
QByteArray fromTable(const QByteArray& file) { return file.mid(file.indexOf(kTableStart)); }

// The header row, titles in Windows-1252, written out.
QByteArray headerRow(const Words& words) {
  // Bytes, not QString: "Citt\xE0" is Città as written in Windows-1252.
  const std::pair<QByteArray, int> cells[] = {
      {words.numberColumn, 160}, {"Data emissione", 120}, {"Ditta emittente", 250}, {"Citt\xE0", 250},
      {"Partita IVA", 150}, {"Codice fiscale", 150}, {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250},
      {"CAP", 70}, {"Citt\xE0", 250}, {"Prov.", 50}, {"Partita IVA Cliente", 150}, {"Codice fiscale Cliente", 150},
      {"Riferimenti", 250}, {"Pagamento", 250}, {"Banca d'appoggio", 250}, {"IBAN", 250}, {"Totale imponibile", 150},
      {"% IVA", 100}, {"Totale imposta", 150}, {"Totale IVA inclusa", 150}, {"Totale esente", 150},
      {words.totalColumn, 150}, {"Note", 350}, {"IVA esente", 100}};
  QByteArray row = "<tr>";
  for (const auto& [title, width] : cells)
    row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + title + "</td>";
  return row + "</tr>";
}

// A data row: columns 1 to 17 and 24, 25 kept as text, 18 to 23 aligned right.
QByteArray dataRow(const QList<QByteArray>& values) {
  QByteArray row = "<tr>";
  // The indices count from zero, so 17 to 22 are the comment's columns 18 to 23. values.value
  // returns an empty cell past the list's end, so dataRow({}) writes a row of 25 empty cells.
  for (int c = 0; c < 25; ++c) row += (c >= 17 && c <= 22 ? kRight : kText) + values.value(c) + "</td>";
  return row + "</tr>";
}

TEST_P(DocumentLists, TheExportWritesTheYearEscapedWithItsColumnsTyped) {
  // A document of 2024 in its own file; only the open year's records reach the export.
  store({doc({{"NumFatt", "9/2024"}})}, u("2024"));  // another year: not exported
  // Fields such as ViaDitta and Desc01 have no column, so their "non esportata" text never appears
  // in the file.
  store({
      doc({{"NumFatt", "  00012  "},
           {"Data", "03/02/2025"},
           {"Ditta", "Studio <Uno> & \"Due\""},
           {"ViaDitta", "non esportata"},
           {"CittaDitta", "Forlì"},
           {"IvaDitta", "00123456789"},
           {"CodFiscDitta", "DTTSTD80A01D704X"},
           {"Cliente", "  D'Amico Nicolò  "},
           {"ViaCliente", "Via <b>Roma</b> 1"},
           {"CapCliente", "00100"},
           {"CittaCliente", "Roma"},
           {"ProvCliente", "RM"},
           {"IvaCliente", "01234567890"},
           {"CodFiscCliente", "DMCNCL70B01D704X"},
           {"Riferimenti", "Rif. &amp;"},
           {"Pagamento", "Bonifico € 30 gg"},
           {"Banca", "Banca Uno"},
           {"Iban", "IT60X0542811101000000123456"},
           {"TotImponibile", "1.000,00"},
           {"PercIva", "22"},
           {"TotImposta", "220,00"},
           {"TotIva", "1220,00"},
           {"TotEsente", ""},
           {"TotFattura", "1220,00"},
           {"Note", "Nota"},
           {"Saldata", "No"},
           {"Desc01", "non esportata"}}),
      doc({{"NumFatt", "13"}, {"Saldata", "Sì"}}),
  });
  const bool closed = run<families::ExportWindow>("cmdEsporta", [&](families::ExportWindow& window) {
    EXPECT_STREQ(window.metaObject()->className(), w().exportWindow);
    EXPECT_EQ(window.windowTitle(), u(w().exportCaption));
    // One grid row per record of the open year.
    ASSERT_EQ(window.rowCount(), 2);
    const QAbstractItemModel* model = window.grdRecords()->model();
    // Twenty-six columns: the record's position first, then the 25 columns written to the file.
    ASSERT_EQ(model->columnCount(), 26);
    EXPECT_EQ(window.cell(1, 0), u("2"));  // the record's position
    // The grid shows the client trimmed, and the file gets the trimmed text too.
    EXPECT_EQ(window.cell(0, window.columnOf(u("colCliente"))), u("D'Amico Nicolò"));
    EXPECT_EQ(model->headerData(window.columnOf(u("colCliente")), Qt::Horizontal).toString(),
              u("Cognome e nome o ragione sociale Cliente"));
    EXPECT_EQ(window.grdRecords()->columnWidth(window.columnOf(u("colCapCliente"))), 100);
    // Columns 20 to 25 take typing; what is typed goes into the file, never the archive.
    for (int c = 0; c < 26; ++c) EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), c >= 20) << c;
    const QModelIndex note = model->index(1, window.columnOf(u("colNote")));
    // The note of the second record, edited in the grid, becomes its file cell; the archive keeps
    // its empty note.
    EXPECT_TRUE(window.grdRecords()->model()->setData(note, u("scritta <qui>"), Qt::EditRole));
    // A character the code page lacks, typed: written as a reference, never as "?".
    const QModelIndex exempt = model->index(0, window.columnOf(u("colTotEsente")));
    // Ω is code point 937, which Windows-1252 lacks, so the file gets "&#937; 5".
    EXPECT_TRUE(window.grdRecords()->model()->setData(exempt, u("Ω 5"), Qt::EditRole));

    // Yes to both questions: write the file, then open it.
    modal.answerBoxes({Answer::Yes, Answer::Yes});
    QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
    // The export leaves the window open, so the script returns with it still shown and run reports
    // it as not closed.
    EXPECT_TRUE(window.isVisible());
  });
  EXPECT_FALSE(closed);
  EXPECT_EQ(modal.boxTexts(), (QStringList{kQuestionBefore, kQuestionAfter}));
  // The opened path is the export file in the test folder, wrapped in double quotes.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + folder.path(u(w().file)) + QLatin1Char('"')});
  const QByteArray file = folder.read(u(w().file));
  EXPECT_TRUE(file.contains("<x:Name>" + QByteArray(w().sheet) + "</x:Name>"));
  EXPECT_TRUE(testing_support::sameBytes(
      fromTable(file),
      kTableStart + headerRow(w()) +
          dataRow({"00012", "03/02/2025", "Studio &lt;Uno&gt; &amp; &quot;Due&quot;", "Forl\xEC", "00123456789",
                   "DTTSTD80A01D704X", "D'Amico Nicol\xF2", "Via &lt;b&gt;Roma&lt;/b&gt; 1", "00100", "Roma", "RM",
                   "01234567890", "DMCNCL70B01D704X", "Rif. &amp;amp;", "Bonifico \x80 30 gg", "Banca Uno",
                   "IT60X0542811101000000123456", "1.000,00", "22", "220,00", "1220,00", "&#937; 5", "1220,00",
                   "Nota", "No"}) +
          dataRow({"13", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                   "scritta &lt;qui&gt;", "S\xEC"}) +
          kClosing));
  // The export is one line: no newline appears anywhere in the file.
  EXPECT_FALSE(file.contains('\n'));
  // The archive is as it was.
  EXPECT_EQ(archiveBytes().size(), 2 * kRecordSize);
}

TEST_P(DocumentLists, AnEmptyYearExportsItsTenEmptyRowsAndTheHelpNamesTheKind) {
  run<families::ExportWindow>("cmdEsporta", [&](families::ExportWindow& window) {
    // With no record, the grid still offers ten empty rows, and all ten are exported.
    EXPECT_EQ(window.rowCount(), 10);
    EXPECT_EQ(window.cell(0, 0), QString());
    // Yes to the export, No to opening it, so nothing is opened afterwards.
    modal.answerBoxes({Answer::Yes, Answer::No});
    QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
    QString title, help;
    // Captures the guide's title and text and rejects it, so the export window stays in control.
    modal.onDialog([&](QDialog& dialog) {
      auto& guide = static_cast<TfrmGuida&>(dialog);
      title = guide.lblTitolo->text();
      help = guide.txtGuida->toPlainText();
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(window.cmdGuida(), Qt::LeftButton);
    EXPECT_EQ(title, u(w().helpTitle));
    EXPECT_TRUE(help.startsWith(k().invoice ? u("Il pulsante Esporta archivio consente di esportare tutte le fatture "
                                                "proforma emesse in un anno solare in un foglio di lavoro")
                                            : u("Il pulsante Esporta archivio consente di esportare tutti i "
                                                "preventivi emessi in un anno solare in un foglio di lavoro")));
    EXPECT_TRUE(help.endsWith(u("assegnandogli un nome qualsiasi.")));
  });
  // Opening the export window on a year without a file created the archive file.
  EXPECT_TRUE(folder.exists(archiveName()));
  EXPECT_TRUE(testing_support::sameBytes(fromTable(folder.read(u(w().file))),
                                         kTableStart + headerRow(w()) + dataRow({}).repeated(10) + kClosing));
  EXPECT_TRUE(modal.opened().isEmpty());
}

TEST_P(DocumentLists, NoToTheFirstQuestionWritesNothing) {
  run<families::ExportWindow>("cmdEsporta", [&](families::ExportWindow& window) {
    modal.answerBoxes({Answer::No});
    QTest::mouseClick(window.cmdEsporta(), Qt::LeftButton);
  });
  EXPECT_FALSE(folder.exists(u(w().file)));
  // The first question was the only box, and its No left no export file.
  EXPECT_EQ(modal.boxTexts(), QStringList{kQuestionBefore});
}

// Each test of the fixture runs once for each kind in kKinds, named by kindName.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentLists, ::testing::ValuesIn(kKinds), kindName);

// ---- the import of a quote into the invoice -------------------------------------------------------

class QuoteImport : public DocumentLists {
protected:
  // The quotes of a year, stored where the quote editor would store them.
  void storeQuotes(const std::vector<NamedFields>& quotes, const QString& year = u("2024")) {
    // The quotes go to a separate "<year>.pre" file in the same folder, encoded with the same
    // document layout.
    testing_support::storeRecords(folder.path(year + u(".pre")), documents::documentLayout(), quotes);
  }
  bool import(const std::function<void(TfrmImportaPreventivi&)>& script) {
    return run<TfrmImportaPreventivi>("cmdImporta", script);
  }
  // "Apri" with a year, "Cerca" with no criterion.
  static void openAndSearch(TfrmImportaPreventivi& window, const QString& year) {
    window.txtAnno->setText(year);
    QTest::mouseClick(window.btnApri, Qt::LeftButton);
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
  }
};

TEST_P(QuoteImport, TheYearPageProposesThisYearTakesDigitsOnlyAndWantsFour) {
  const bool closed = import([&](TfrmImportaPreventivi& window) {
    EXPECT_EQ(window.windowTitle(), u(" Importa dati da preventivo"));
    // The window carries the invoice kind's tag.
    EXPECT_EQ(window.lblMemory->text(), u("fatture"));
    EXPECT_TRUE(window.panAnno->isVisible());
    EXPECT_FALSE(window.panAvvio->isVisible());
    EXPECT_FALSE(window.panContainer->isVisible());
    EXPECT_EQ(window.lblTitolo->text(), u("Importa dati da archivio annuale preventivi."));
    EXPECT_EQ(window.lblInfoAnno->text(), u("Indicare l'anno solare e premere Apri."));
    EXPECT_FALSE(window.btnNoCerca->isEnabled());
    EXPECT_EQ(window.txtAnno->text(), u("2025"));
    EXPECT_EQ(window.focusWidget(), window.txtAnno);
    // Letters are not typed; digits are, up to four.
    window.txtAnno->selectAll();
    // Letters are dropped as they are typed, so "2a0b2c" leaves "202".
    QTest::keyClicks(window.txtAnno, u("2a0b2c"));
    EXPECT_EQ(window.txtAnno->text(), u("202"));
    QTest::keyClick(window.txtAnno, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), window.btnApri);
    // Pasted texts bypass the key filter; each one is too short, holds a letter or a blank, or is
    // empty, and each raises kYearWarning, four in all.
    for (const char* year : {"202", "20a5", "", "20 5"}) {
      window.txtAnno->setText(u(year));  // pasted
      QTest::mouseClick(window.btnApri, Qt::LeftButton);
      EXPECT_TRUE(window.panAnno->isVisible()) << year;
      EXPECT_EQ(window.focusWidget(), window.txtAnno);
      EXPECT_EQ(window.lblFile->text(), QString());
    }
    window.txtAnno->setText(u("2024"));
    QTest::keyClick(window.btnApri, Qt::Key_Return);
    // A valid year moves on to the criteria page and shows the quote file's path.
    EXPECT_EQ(window.lblFile->text(), folder.path(u("2024.pre")));
    EXPECT_FALSE(window.panAnno->isVisible());
    EXPECT_TRUE(window.panAvvio->isVisible());
    EXPECT_EQ(window.focusWidget(), criterion(window, "txtNumFatt"));
    EXPECT_EQ(window.lblCampo[0]->text(), u("Preventivo n."));
    QTest::mouseClick(window.btnAnnulla, Qt::LeftButton);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(modal.boxTexts(), QStringList(4, kYearWarning));
  for (const testing_support::Asked& a : modal.asked()) {
    if (a.what == QLatin1String("box")) {
      EXPECT_EQ(a.kind, platform::BoxKind::Warning);
    }
  }
  // Nothing was opened: no file of any year.
  EXPECT_FALSE(folder.exists(u("2024.pre")));
  EXPECT_FALSE(folder.exists(u("20a5.pre")));
}

TEST_P(QuoteImport, QuotesAreListedByTheTextOfTheirNumbers) {
  // Stored order 2, 10, b, 1, B, _, a; the list sorts them by text as shown below. This is not
  // byte order, which would put "B" and "_" before "a".
  storeQuotes({doc({{"NumFatt", "2"}}), doc({{"NumFatt", "10"}}), doc({{"NumFatt", "b"}}), doc({{"NumFatt", "1"}}),
               doc({{"NumFatt", "B"}}), doc({{"NumFatt", "_"}}), doc({{"NumFatt", "a"}})});
  import([&](TfrmImportaPreventivi& window) {
    openAndSearch(window, u("2024"));
    EXPECT_EQ(window.panContainer->lblTrovate->text(), u("Il presente elenco contiene 7 schede."));
    EXPECT_EQ(numbers(window.panContainer->lstRecords), (QStringList{"1", "10", "2", "a", "b", "B", "_"}));
    // Each line keeps its record: "B" is the fifth quote.
    EXPECT_EQ(window.panContainer->lstRecords->record(5), 4);
    // Find-next follows the order shown.
    window.panContainer->txtTrova->setText(u("n. b"));
    QTest::mouseClick(window.panContainer->btnTrova, Qt::LeftButton);
    EXPECT_EQ(window.panContainer->lstRecords->currentRow(), 4);
    QTest::mouseClick(window.panContainer->btnTrova, Qt::LeftButton);
    EXPECT_EQ(window.panContainer->lstRecords->currentRow(), 5);
  });
}

TEST_P(QuoteImport, AYearWithoutQuotesIsCreatedEmptyAndListsNothing) {
  import([&](TfrmImportaPreventivi& window) {
    openAndSearch(window, u("2019"));
    EXPECT_EQ(window.panContainer->lblTrovate->text(), u("Il presente elenco contiene 0 schede."));
  });
  // The search created the missing year's file, empty.
  EXPECT_TRUE(folder.exists(u("2019.pre")));
  EXPECT_EQ(folder.read(u("2019.pre")).size(), 0);
}

TEST_P(QuoteImport, AYearThatCannotBeReadIsReportedAndTheCriteriaStay) {
  // A directory named as the year's quote file makes the read fail. The criteria page stays, and
  // one archive message is shown.
  ASSERT_TRUE(QDir(folder.path()).mkdir(u("2024.pre")));
  import([&](TfrmImportaPreventivi& window) {
    openAndSearch(window, u("2024"));
    EXPECT_TRUE(window.panAvvio->isVisible());
    EXPECT_FALSE(window.panContainer->isVisible());
  });
  EXPECT_EQ(modal.boxTexts(), QStringList{u(kArchiveMessage)});
}

TEST_P(QuoteImport, TheInvoiceKeepsItsNumberDateMarkAndPositionAndTakesEverythingElse) {
  // The stored invoice at position 3 on screen, VAT-exempt, with ten lines.
  std::vector<NamedFields> invoices = {doc({{"NumFatt", "1/2025"}}), doc({{"NumFatt", "2/2025"}}),
                                       doc({{"NumFatt", "3/2025"}, {"Data", "05/06/2025"}, {"Cliente", "Vecchio"},
                                            {"Saldata", "Sì"}})};
  // Ten description lines on the stored invoice, so the import must also clear the lines the quote
  // leaves empty.
  for (int n = 1; n <= 10; ++n) invoices.back().emplace_back(u("Desc") + two(n), u("Riga ") + QString::number(n));
  store(invoices);
  // Shows the last stored invoice, at position 3.
  click("cmdUltimo");
  ASSERT_EQ(position(), u("3"));
  ASSERT_EQ(text("txtDesc10"), u("Riga 10"));
  ASSERT_TRUE(ticked("chkSaldata"));

  // Three quote twins of 2024: the listed one is imported, with its three lines.
  std::vector<NamedFields> quotes = threeTwins();
  for (NamedFields& q : quotes)
    for (const char* line : {"02", "03"}) q.emplace_back(u("Desc") + u(line), u("Voce ") + u(line));
  storeQuotes(quotes);
  const bool closed = import([&](TfrmImportaPreventivi& window) {
    openAndSearch(window, u("2024"));
    ASSERT_EQ(window.panContainer->lstRecords->count(), 3);
    // Row 1 is the second twin, "Studio Due", whose mark is "No" and whose Es07 is "No".
    doubleClick(window.panContainer->lstRecords, 1);
  });
  EXPECT_TRUE(closed);
  // Its identity.
  EXPECT_EQ(position(), u("3"));
  EXPECT_EQ(text("txtNumFatt"), u("3/2025"));
  EXPECT_EQ(text("txtData"), u("05/06/2025"));
  EXPECT_TRUE(ticked("chkSaldata"));
  // The editor still points at the invoice archive, not at the quote file.
  EXPECT_EQ(editor()->lblFile->text(), archive());
  // The second quote's content, its stored amounts and totals unchanged.
  const std::pair<const char*, const char*> shown[] = {
      {"txtDitta", "Studio Due"}, {"txtPrezzo01", "55,00"}, {"txtCliente", "Bianchi Anna"},
      {"txtBanca", "Banca Uno"}, {"txtIban", "IT60X0542811101000000123456"}, {"txtPercIva", "22"},
      {"txtPagamento", "Bonifico"}, {"memTarga", "Nessuno"}, {"txtImporto01", "90,00"},
      {"txtTotFattura", "122,00"}, {"txtDesc02", "Voce 02"}, {"txtDesc03", "Voce 03"}, {"txtDesc04", ""},
      {"txtDesc10", ""}, {"txtNote", "Nota del documento"}, {"txtProvCliente", "RM"},
  };
  for (const auto& [control, value] : shown) EXPECT_EQ(text(control), u(value)) << control;
  EXPECT_FALSE(ticked("chkEs07"));
  EXPECT_TRUE(modal.boxTexts().isEmpty());
  // The quotes are as they were.
  EXPECT_EQ(folder.read(u("2024.pre")).size(), 3 * kRecordSize);

  // The save overwrites the invoice at its position with the quote's content.
  click("cmdSalva");
  EXPECT_EQ(modal.boxTexts(), QStringList{u(kUpdated)});
  EXPECT_EQ(archiveBytes().size(), 3 * kRecordSize);
  EXPECT_EQ(counted(record(2), "NumFatt"), "3/2025");
  EXPECT_EQ(counted(record(2), "Ditta"), "Studio Due");
  EXPECT_EQ(counted(record(2), "Saldata"), "S\xEC");
}

TEST_P(QuoteImport, AnImportIntoANewInvoiceKeepsTheProposedNumberAndIsAppended) {
  storeQuotes({doc({{"NumFatt", "5"}, {"Data", "01/01/2024"}, {"Cliente", "Rossi Mario"}, {"Saldata", "Sì"}})});
  // A new invoice has no position yet, and its number is proposed on screen.
  click("cmdNuovo");
  const QString proposed = text("txtNumFatt");
  ASSERT_FALSE(proposed.isEmpty());
  import([&](TfrmImportaPreventivi& window) {
    openAndSearch(window, u("2024"));
    pressEnter(window.panContainer->lstRecords, 0);
  });
  EXPECT_EQ(text("txtNumFatt"), proposed);
  // The date is not the quote's 01/01/2024, so the import keeps the date already on screen as well
  // as the number.
  EXPECT_EQ(text("txtData"), u("10/06/2025"));
  EXPECT_EQ(text("txtCliente"), u("Rossi Mario"));
  EXPECT_FALSE(ticked("chkSaldata"));  // the quote's mark is not read
  EXPECT_EQ(position(), QString());
  // With no position, the save appends: the year's archive was empty, so the invoice becomes
  // position 1, record 0.
  click("cmdSalva");
  EXPECT_EQ(position(), u("1"));
  EXPECT_EQ(counted(record(0), "NumFatt"), proposed.toLatin1());
}

TEST_P(QuoteImport, ClosingOrADoubleClickWithoutALineChangesNothing) {
  storeQuotes({doc({{"NumFatt", "5"}, {"Cliente", "Rossi Mario"}})});
  set("txtCliente", u("Sullo schermo"));
  const QStringList before = shownFields();
  // The close button ends the import without touching the editor.
  EXPECT_TRUE(import([](TfrmImportaPreventivi& window) { QTest::mouseClick(window.btnClose, Qt::LeftButton); }));
  EXPECT_TRUE(import([](TfrmImportaPreventivi& window) {
    openAndSearch(window, u("2024"));
    doubleClickBelowTheLines(window.panContainer->lstRecords);
  }));
  // Neither the close nor the double-click below the lines changed any field on screen.
  EXPECT_EQ(shownFields(), before);
}


// Only the second entry of kKinds runs, the kind whose toolbar has cmdImporta and whose window tag
// is "fatture".
INSTANTIATE_TEST_SUITE_P(Invoice, QuoteImport, ::testing::Values(kKinds[1]), kindName);

}  // namespace
}  // namespace documents_test
