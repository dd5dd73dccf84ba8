// The article lines in the two real editors, both kinds through the same tests: an article
// picked into one line end to end (the price list read, never written), the save refusing a
// document whose calculation fails or whose values the record would cut into others, a
// ten-digit price stored, and the block's place in the editor's Tab and Enter orders.
#include <QDialog>

#include "documents/documenteditor.h"
#include "documents/linearea.h"
#include "families/searchwindow.h"
#include "domain/registers/registerrecords.h"
#include "tests/documents/editorfixture.h"
#include "tests/support/picker.h"

namespace documents_test {
namespace {

using testing_support::box;
using testing_support::boxesShown;

// The %1 takes the number of the line whose price failed, filled in with arg() where the box is
// compared.
constexpr char kCalculationFailed[] =
    "Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\rIl prezzo della riga %1 non è un numero "
    "valido.\n\r\n\rCorreggere i dati e ripetere l'operazione.";

// Every test below runs once for each editor kind, through the parametrised fixture instantiated
// at the end; the helpers reach the lines only through the editor's line area.
class EditorLines : public EditorTest {
protected:
  documents::LineArea* lines() const { return editor()->lineArea(); }

  // Picks the article whose list line holds `chosen` with a line's button; returns the tag
  // the picker was given.
  QString pick(int line, const QString& chosen) {
    return testing_support::pickLine(modal, chosen, [&] {
      lines()->showPage((line - 1) / 5 + 1);
      click(("impMag" + two(line)).toLatin1().constData());
    });
  }

  // Something in every field of the lines, and figures in every amount and total.
  void fillLines() const {
    // Each of the 30 lines gets values that differ by line, so a pick that wrote into the wrong
    // line changes a field that is not expected to change.
    for (int n = 1; n <= 30; ++n) {
      lines()->quantity(n)->setText(QString::number(n));
      lines()->code(n)->setText(QStringLiteral("C%1").arg(n));
      lines()->description(n)->setText(QStringLiteral("Riga %1").arg(n));
      lines()->price(n)->setText(QStringLiteral("%1,00").arg(n));
      lines()->discount(n)->setText(QStringLiteral("5"));
      lines()->amount(n)->setText(QStringLiteral("%1,00").arg(n * n));
      lines()->mark(n)->setChecked(n % 4 == 0);
    }
    // The totals start non-empty so the test can see that a pick empties them.
    for (QLabel* total : lines()->totals()) total->setText(QStringLiteral("100,00"));
    lines()->rate()->setText(QStringLiteral("22"));
  }

  // The second article's price "12.50" has a point, which the line grammar does not read, and both
  // articles carry blanks around a code or description that the pick must trim.
  void storePriceList() const {
    testing_support::storeRecords(registers::priceListArchivePath(), registers::priceListLayout(),
                                  {{{QStringLiteral("Descrizione"), QStringLiteral("Visita specialistica")},
                                    {QStringLiteral("Supplementi"), QStringLiteral(" VS-01 ")},
                                    {QStringLiteral("Prezzo"), QStringLiteral("80")}},
                                   {{QStringLiteral("Descrizione"), QStringLiteral(" Ecografia addome ")},
                                    {QStringLiteral("Supplementi"), QStringLiteral("ECO-2")},
                                    {QStringLiteral("Prezzo"), QStringLiteral("12.50")}}});
  }
};

TEST_P(EditorLines, AButtonPicksAnArticleIntoItsOwnLineOnlyAndEmptiesTheFiguresItMakesStale) {
  storePriceList();
  const QByteArray priceList = folder.read(QStringLiteral("Magazzino.pro"));
  openYear();
  for (int line : {1, 6, 17, 30}) {
    SCOPED_TRACE(line);
    modal.clear();
    fillLines();
    QStringList expected = shownFields();
    const auto expect = [&](const QString& control, const QString& value) {
      for (QString& shown : expected)
        if (shown.startsWith(control + QStringLiteral(" = "))) shown = control + QStringLiteral(" = ") + value;
    };
    expect(QStringLiteral("txtCodice") + two(line), QStringLiteral("VS-01"));
    expect(QStringLiteral("txtDesc") + two(line), QStringLiteral("Visita specialistica"));
    expect(QStringLiteral("txtPrezzo") + two(line), QStringLiteral("80"));
    expect(QStringLiteral("txtImporto") + two(line), QString());
    for (const char* total : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
      expect(QString::fromLatin1(total), QString());

    EXPECT_EQ(pick(line, QStringLiteral("Visita")), QString::fromLatin1(k().kind()->articleTagPrefix) + two(line));
    EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmTrovaServizi")});
    EXPECT_EQ(shownFields(), expected);
    EXPECT_EQ(boxesShown(modal), QStringList());
  }
  // The article's price shows as stored, and "Calcola" uses it with the line's quantity and
  // discount: 30 x 80 less 5 %.
  click("cmdCalcola");
  // 30 x 80 = 2400, and 2400 less 5 % is 2280.
  EXPECT_EQ(text("txtImporto30"), QStringLiteral("2280,00"));
  // The price list's bytes are compared with those read before the year was opened, so the pick
  // and the calculation only read it.
  EXPECT_EQ(folder.read(QStringLiteral("Magazzino.pro")), priceList);
  // The other editor's lines are untouched.
  EXPECT_EQ(otherEditor()->isBuilt() ? otherEditor()->lineArea()->code(1)->text() : QString(), QString());
}

TEST_P(EditorLines, APickerClosedWithoutAChoiceChangesNothing) {
  storePriceList();
  openYear();
  fillLines();
  const QStringList before = shownFields();
  // The search runs first and the window is then rejected, so even a picker that has found
  // articles writes nothing when closed without a choice.
  modal.onDialog([](QDialog& d) {
    dynamic_cast<families::SearchWindow&>(d).btnCercaClick();
    return int(QDialog::Rejected);
  });
  click("impMag03");
  EXPECT_EQ(shownFields(), before);
}

TEST_P(EditorLines, APickedPriceThatIsNoNumberStopsTheSave) {
  storePriceList();
  openYear();
  fillRequired();
  pick(4, QStringLiteral("Ecografia"));
  EXPECT_EQ(text("txtPrezzo04"), QStringLiteral("12.50"));
  EXPECT_EQ(text("txtDesc04"), QStringLiteral("Ecografia addome"));
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", kCalculationFailed).arg(4)});
  EXPECT_EQ(focused(), QStringLiteral("txtPrezzo04"));
  // A failed calculation leaves every total at zero.
  for (QLabel* total : lines()->totals()) EXPECT_EQ(total->text(), QStringLiteral("0,00"));
  EXPECT_TRUE(archiveBytes().isEmpty());

  // Corrected, the same document is stored with its figures.
  QLineEdit* price = lines()->price(4);
  price->selectAll();
  // The price is typed over, not set, so the field's own editing path is the one that runs.
  testing_support::typeKeys(price, QStringLiteral("12,5"));
  modal.clear();
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  const QByteArray stored = record(0);
  EXPECT_EQ(counted(stored, "Quant01"), QByteArray());
  EXPECT_EQ(stored.mid(at("Quant01").offset + 3 * 7, 7), QByteArray("\x01" "1\0\0\0\0\0", 7));  // Quant04: the default
  // The rate was left empty and becomes "0" once the totals are reached.
  EXPECT_EQ(counted(stored, "PercIva"), QByteArray("0"));
  EXPECT_EQ(counted(stored, "TotImponibile"), QByteArray("12,50"));
  EXPECT_EQ(counted(stored, "TotFattura"), QByteArray("12,50"));
}

// 999999 x 9999999999 gives the amount 9999989999000001,00, far beyond 10 characters. Three lines
// of 1 x 9999999999 give a taxable total of 29999999997,00, which has eleven digits. The focus
// goes to the line's quantity or to the rate.
TEST_P(EditorLines, TheSaveRefusesAValueTheRecordWouldCutIntoAnother) {
  struct Case {
    const char* name;
    int lines;  // filled with the quantity and price below
    const char* quantity;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      {"an amount of sixteen digits", 1, "999999",
       "Attenzione: l'importo della riga 1 supera i 10 caratteri che l'archivio può contenere e non può essere "
       "salvato senza cambiarne il valore.\n\r\n\rCorreggere i dati e premere di nuovo Salva.",
       "txtQuant01"},
      {"a taxable total of eleven digits", 3, "1",
       "Attenzione: il totale imponibile supera i 10 caratteri che l'archivio può contenere e non può essere salvato "
       "senza cambiarne il valore.\n\r\n\rCorreggere i dati e premere di nuovo Salva.",
       "txtPercIva"},
  };
  openYear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The form is cleared between cases so that one case's lines do not add to the next case's
    // totals.
    editor()->clearDocumentForm();
    fillRequired();
    for (int n = 1; n <= c.lines; ++n) {
      lines()->quantity(n)->setText(u(c.quantity));
      lines()->price(n)->setText(QStringLiteral("9999999999"));
    }
    modal.clear();
    click("cmdSalva");
    EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", c.message)});
    EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
    EXPECT_TRUE(archiveBytes().isEmpty());
  }
}

TEST_P(EditorLines, ATenDigitPriceIsStoredWithoutItsCompletionAndWithoutAWord) {
  openYear();
  fillRequired();
  QLineEdit* price = lines()->price(1);
  price->setFocus();
  // The nine nines are typed and the field is left with Tab, so the leaving rule adds ",00".
  testing_support::typeKeys(price, QStringLiteral("9999999999"));
  QTest::keyClick(price, Qt::Key_Tab);
  EXPECT_EQ(price->text(), QStringLiteral("9999999999,00"));
  click("cmdSalva");
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kAppended)});
  const QByteArray stored = record(0);
  const char* const tenNines[] = {"Prezzo01", "Importo01", "TotImponibile", "TotIva", "TotFattura"};
  // The record's ten characters hold the text without its ",00". The save accepts this without a
  // warning because dropping the completion's zeros leaves the value unchanged.
  for (const char* field : tenNines) EXPECT_EQ(counted(stored, field), QByteArray("9999999999")) << field;
  EXPECT_EQ(counted(stored, "Quant01"), QByteArray("1"));
  // With an empty rate the tax is zero, and "0,00" fits its field whole.
  EXPECT_EQ(counted(stored, "TotImposta"), QByteArray("0,00"));
  // The screen keeps the whole texts.
  EXPECT_EQ(text("txtTotFattura"), QStringLiteral("9999999999,00"));
}

TEST_P(EditorLines, TheLinesStandInTheEditorsTabOrderAndTheRatesEnterGoesToTheNote) {
  openYear();
  // From the first quantity along page 1 to the rate, "Calcola" and the note.
  QStringList expected;
  for (int n = 1; n <= 5; ++n) {
    for (const char* stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"})
      expected << QString::fromLatin1(stem) + two(n);
    if (n <= 3) expected << QStringLiteral("chkEs") + two(n);
  }
  expected << QStringLiteral("chkEs04") << QStringLiteral("chkEs05") << QStringLiteral("txtPercIva")
           << QStringLiteral("cmdCalcola") << QStringLiteral("txtNote");
  lines()->quantity(1)->setFocus();
  QStringList walked{focused()};
  // The walk stops after as many steps as expected, so a focus loop fails the comparison instead
  // of running forever.
  while (walked.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << focused();
  }
  EXPECT_EQ(walked, expected);
  // Backwards from the first quantity to the header's last field.
  lines()->quantity(1)->setFocus();
  QTest::keyClick(lines()->quantity(1), Qt::Key_Backtab);
  EXPECT_EQ(focused(), QStringLiteral("txtIban"));

  lines()->rate()->setFocus();
  QTest::keyClick(lines()->rate(), Qt::Key_Return);
  EXPECT_EQ(focused(), QStringLiteral("txtNote"));
}

TEST_P(EditorLines, TheHintsOfTheLinesGoToTheEditorsStatusText) {
  openYear();
  QWidget* w = editor();
  const auto moveOver = [w](QWidget* target, QPoint local) { QTest::mouseMove(w->windowHandle(), target->mapTo(w, local)); };
  // A point of page 1 that no control covers.
  QWidget* page = lines()->page(1);
  QPoint background(-1, -1);
  // The scan runs from the bottom row upward in steps of 5 pixels and takes the first point with
  // no child widget under it.
  for (int y = page->height() - 1; y > 0 && background.x() < 0; --y)
    for (int x = 0; x < page->width(); x += 5)
      if (!page->childAt(x, y)) {
        background = QPoint(x, y);
        break;
      }
  ASSERT_GE(background.x(), 0);
  QWidget* mark = lines()->mark(2);
  // Starting on the background makes the move onto the check box an entry that sets the hint.
  moveOver(page, background);
  moveOver(mark, mark->rect().center());
  EXPECT_EQ(editor()->panInfo->text(), u("Contrassegna come articolo esente da IVA."));
  moveOver(lines()->quantity(2), lines()->quantity(2)->rect().center());
  // The hint stays when the mouse moves to the quantity field, and only the empty background
  // clears it.
  EXPECT_EQ(editor()->panInfo->text(), u("Contrassegna come articolo esente da IVA."));
  moveOver(page, background);
  EXPECT_EQ(editor()->panInfo->text(), QString());
}

// kindName names each instance after its kind, so a failure shows which editor it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, EditorLines, ::testing::ValuesIn(kKinds), kindName);

}  // namespace
}  // namespace documents_test
