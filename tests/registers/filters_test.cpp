// The filtered lists of the registers, opened from their register's button and driven
// offscreen: the suppliers to re-contact, the low-stock list and the drugs to order. Each
// lists the records that pass its fixed test, prints its lines, and loads the record of a
// chosen line into its register window.
#include <QDir>
#include <QImage>
#include <QMap>
#include <QPushButton>

#include "common/recordlayout.h"
#include "platform/report.h"
#include "tests/registers/registerfixture.h"

namespace {

using families::FilterListWindow;
using families::RecordList;
using Fields = std::vector<std::pair<QString, QString>>;

// Opens each filtered list by clicking its button on an open register window, while the fixture's
// modal recorder runs a test script as the list is shown. The tests check the listed lines, the
// printout, and what a chosen line loads. Records are written straight into the archive through
// the register layouts, so the line-to-record mapping and any later save can be checked against
// the file. The low-stock rule is also called directly on single encoded records, with no window.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

class FilterLists : public testing_support::RegisterTest {
protected:
  // Opens the list with the register's button, as the user does, and lets `script` drive it
  // while it is shown. Returns whether the list was closed by the time the script returned.
  bool run(families::RecordBrowserForm* registerWindow, const char* button, const char* listClass,
           const std::function<void(FilterListWindow&)>& script) {
    // The register window must be open before its button can be clicked.
    open(registerWindow);
    bool closed = false;
    // The callback runs while the list is shown as a dialog; it records whether the script closed
    // the window and returns the window's result as the dialog's outcome.
    modal.onDialog([&](QDialog& d) {
      auto* list = qobject_cast<FilterListWindow*>(&d);
      EXPECT_TRUE(list);
      // A dialog of the wrong class still gets an answer, so the click can finish and the failure
      // is reported.
      if (!list) return int(QDialog::Rejected);
      script(*list);
      closed = !list->isVisible();
      return list->result();
    });
    click(QString::fromLatin1(button));
    // The list must be the last dialog this click showed; dialogs from earlier in the test stay
    // recorded unless cleared.
    EXPECT_EQ(modal.dialogsShown().last(), QString::fromLatin1(listClass));
    return closed;
  }
  bool recontact(const std::function<void(FilterListWindow&)>& script) {
    return run(fornitori, "cmdRicontatta", "TfrmRicontattaFor", script);
  }
  bool lowStock(const std::function<void(FilterListWindow&)>& script) {
    return run(servizi, "cmdSottoscorta", "TfrmSottoscorta", script);
  }
  bool toOrder(const std::function<void(FilterListWindow&)>& script) {
    return run(farmaci, "cmdDisponibili", "TfrmDaOrdinare", script);
  }

  static RecordList* list(FilterListWindow& l) { return l.panContainer->lstRecords; }
  static QStringList lines(FilterListWindow& l) { return list(l)->lines(); }
  static void doubleClick(FilterListWindow& l, int row) {
    RecordList* r = list(l);
    r->setCurrentRow(row);
    // The row is made current first, then double-clicked at the centre of its rectangle, as a user
    // would.
    QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(r->model()->index(row, 0)).center());
  }
  static int itemWidth(FilterListWindow& l) {
    // The size hint of the first item, so the list needs at least one line.
    return list(l)->model()->data(list(l)->model()->index(0, 0), Qt::SizeHintRole).toSize().width();
  }
  // The Courier runs of the last printed document: the list's lines as printed.
  QStringList printedLines() const {
    QStringList printed;
    if (!modal.lastDocument()) return printed;
    for (const platform::LaidOutPage& page : modal.lastDocument()->pages)
      for (const platform::LaidOutRun& run : page.runs)
        if (run.font.family == QLatin1String("Courier New")) printed << run.text;
    return printed;
  }

  void storeSuppliers(const std::vector<Fields>& records) {
    // Records are written in the given order, so the first one is position 1 in the register.
    storeRecords(archive(QStringLiteral("Fornitori.pro")), registers::supplierLayout(), records);
  }
  void storeArticles(const std::vector<Fields>& records) {
    storeRecords(archive(QStringLiteral("Magazzino.pro")), registers::priceListLayout(), records);
  }
  void storeDrugs(const std::vector<Fields>& records) {
    storeRecords(archive(QStringLiteral("Farmaci.pro")), registers::drugLayout(), records);
  }
};

// ---- suppliers to re-contact --------------------------------------------------------------

TEST_F(FilterLists, OnlySuppliersMarkedExactlySìAreListedAsFixedWidthLines) {
  // Only the exact text Sì counts: si, SI, Si, No and a missing mark all leave the supplier out,
  // so two lines remain.
  storeSuppliers({
      {{"Ditta", "Forniture Sanitarie Piemontesi Riunite Srl"},
       {"Titolare", " Mario Rossi "},
       {"Recapito", "011 5551234 int. 22 centralino"},
       {"Questioni", "  sconto da rivedere  "},
       {"Note", "non mostrata"},
       {"Ricontatta", s("Sì")}},
      {{"Ditta", "minuscolo"}, {"Ricontatta", "si"}},
      {{"Ditta", "maiuscolo"}, {"Ricontatta", "SI"}},
      {{"Ditta", "senza accento"}, {"Ricontatta", "Si"}},
      {{"Ditta", "no"}, {"Ricontatta", "No"}},
      {{"Ditta", "vuoto"}},
      {{"Ditta", "Dental Tre"}, {"Ricontatta", s("Sì")}},
  });
  recontact([](FilterListWindow& l) {
    EXPECT_EQ(l.windowTitle(), s(" Riepilogo fornitori da ricontattare"));
    EXPECT_EQ(l.size(), QSize(862, 560));
    // The lines are fixed-width columns: the company name is cut to fit, the contact gets a Tel.
    // prefix and is cut, Questioni loses its trailing spaces, and Note is not shown.
    EXPECT_EQ(lines(l),
              (QStringList{s("Forniture Sanitarie Piemontesi  Mario Rossi                     Tel. 011 5551234 int. 22 "
                             "  sconto da rivedere"),
                           s("Dental Tre                                                      Tel.                       ")}));
    // This is the fixed start column of Questioni; any width change in an earlier column moves it.
    EXPECT_EQ(lines(l)[0].indexOf(QStringLiteral("sconto")), 91);
    // The item is wider than the 862-pixel window.
    EXPECT_EQ(itemWidth(l), 1600);
    EXPECT_EQ(l.focusWidget(), l.panContainer->txtTrova);
    // The list page alone: no criteria, no count, no caller tag.
    EXPECT_EQ(l.panContainer->lblTrovate, nullptr);
    EXPECT_EQ(l.findChild<QLabel*>(QStringLiteral("lblMemory")), nullptr);
    EXPECT_EQ(l.findChild<QLabel*>(QStringLiteral("lblRigo03"))->text(),
              s("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    // The list is closed through Chiudi, not by choosing a line.
    QTest::mouseClick(l.panContainer->btnChiudi, Qt::LeftButton);
    EXPECT_EQ(list(l)->count(), 0);  // closing empties the list
  });
  EXPECT_TRUE(fornitori->lblPosizione->text().isEmpty());  // "Chiudi" loads nothing
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(FilterLists, ADoubleClickLoadsTheSupplierItsLineWasBuiltFrom) {
  // Three suppliers give the same line; only the e-mail sets them apart, and the last one
  // is not marked, so it is not listed and must never be the one loaded.
  const auto twin = [](const char* email, const char* mark) {
    return Fields{{"Ditta", "Forniture Srl"},  {"Titolare", "Bianchi"},        {"Recapito", "011 555"},
                  {"Questioni", "listino"},    {"Email", s(email)},            {"Ricontatta", s(mark)},
                  {"ProvRes", "TO"},           {"File01", "listino.pdf"}};
  };
  storeSuppliers({twin("primo@ditta.it", "Sì"), twin("secondo@ditta.it", "Sì"), twin("terzo@ditta.it", "No")});
  struct Case {
    int row;
    const char* position;
    const char* email;
  };
  for (const Case& c : {Case{0, "1", "primo@ditta.it"}, Case{1, "2", "secondo@ditta.it"}}) {
    SCOPED_TRACE(c.email);
    // A blank card before each pass makes every field checked below come from the load.
    fornitori->cmdNuovoClick();
    const bool closed = recontact([&](FilterListWindow& l) {
      ASSERT_EQ(list(l)->count(), 2);
      // The lines are identical, so the load must go by record position, not by matching the line
      // text.
      EXPECT_EQ(lines(l)[0], lines(l)[1]);
      doubleClick(l, c.row);
    });
    EXPECT_TRUE(closed);
    // Row 0 loads record 1 and row 1 loads record 2; the unlisted third record is never reached.
    EXPECT_EQ(position(), QString::fromLatin1(c.position));
    EXPECT_EQ(text(QStringLiteral("txtEmail")), QString::fromLatin1(c.email));
    EXPECT_TRUE(check(QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("txtProvRes")), QStringLiteral("TO"));
    EXPECT_EQ(label(QStringLiteral("lblFile01"))->text(), QStringLiteral("listino.pdf"));
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

TEST_F(FilterLists, ADoubleClickOnNoLineClosesAndLoadsNothing) {
  storeSuppliers({{{"Ditta", "Forniture Srl"}, {"Ricontatta", s("Sì")}}});
  const bool closed = recontact([](FilterListWindow& l) {
    // No current row plus a chosen index of -1 stands for a double-click that hit no line.
    list(l)->setCurrentRow(-1);
    emit list(l)->lineChosen(-1);
  });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(position().isEmpty());
  EXPECT_TRUE(text(QStringLiteral("txtDitta")).isEmpty());
}

TEST_F(FilterLists, StampaPrintsTheLinesUnderTheListsTitle) {
  storeSuppliers({{{"Ditta", "Alfa"}, {"Ricontatta", s("Sì")}},
                  {{"Ditta", "Beta"}},
                  {{"Ditta", "Gamma"}, {"Questioni", "resi"}, {"Ricontatta", s("Sì")}}});
  QStringList shown;
  recontact([&](FilterListWindow& l) {
    shown = lines(l);
    // The first print goes to the available printer; then the printer is removed and a second
    // print is tried.
    QTest::mouseClick(l.panContainer->btnStampa, Qt::LeftButton);
    modal.setPrinterAvailable(false);
    QTest::mouseClick(l.panContainer->btnStampa, Qt::LeftButton);
    EXPECT_TRUE(l.isVisible());
  });
  ASSERT_EQ(shown.size(), 2);
  ASSERT_GE(modal.asked().size(), 2u);
  // The print request is the second question asked, and its title lacks the leading space of the
  // window title.
  EXPECT_EQ(modal.asked()[1].what, QStringLiteral("print"));
  EXPECT_EQ(modal.asked()[1].text, s("Riepilogo fornitori da ricontattare"));
  // The printed lines match the shown ones exactly, with Beta left out of both.
  EXPECT_EQ(printedLines(), shown);
  // Without a printer the list says so and keeps its lines.
  EXPECT_EQ(modal.boxTexts(), QStringList{platform::kNoPrinterMessage});
}

TEST_F(FilterLists, AnEmptyListPrintsTitleAndFooterAndTrovaSaysItIsEmpty) {
  // No archive yet: the list creates it empty and says nothing.
  recontact([](FilterListWindow& l) {
    EXPECT_EQ(list(l)->count(), 0);
    QTest::mouseClick(l.panContainer->btnStampa, Qt::LeftButton);
    // A search text is set so Trova has something to look for; what gets reported is the empty
    // list.
    l.panContainer->txtTrova->setText(QStringLiteral("x"));
    QTest::mouseClick(l.panContainer->btnTrova, Qt::LeftButton);
  });
  EXPECT_TRUE(folder.exists(QStringLiteral("Fornitori.pro")));
  // The printed page holds no list lines, yet it still carries the list's title.
  EXPECT_TRUE(printedLines().isEmpty());
  ASSERT_TRUE(modal.lastDocument());
  EXPECT_TRUE(modal.lastDocument()->text().contains(s("Riepilogo fornitori da ricontattare")));
  EXPECT_EQ(modal.boxTexts(), QStringList{families::ListPanel::emptyListMessage()});
}

TEST_F(FilterLists, AnArchiveThatCannotBeReadIsReportedNotShownAsAnEmptyList) {
  // A folder named like the archive makes the read fail, rather than finding no file.
  ASSERT_TRUE(QDir().mkdir(archive(QStringLiteral("Fornitori.pro"))));
  const bool closed = recontact([](FilterListWindow& l) { EXPECT_EQ(list(l)->count(), 0); });
  EXPECT_FALSE(closed);  // the window stays open
  // Two boxes are asked, the second a plain one with the archive error, while the list stays empty
  // and open.
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, platform::BoxKind::Plain);
  EXPECT_EQ(modal.asked()[1].text, common::archiveErrorMessage());
}

// ---- low stock ----------------------------------------------------------------------------

QByteArray article(const char* stock, const char* threshold) {
  // Builds one encoded price-list record with only stock and threshold set, the other fields left
  // at their defaults, for the low-stock rule to read without a window.
  common::RecordValues values(registers::priceListLayout().fields().size());
  values[std::size_t(registers::priceListLayout().indexOf(QStringLiteral("Giacenza")))] = s(stock);
  values[std::size_t(registers::priceListLayout().indexOf(QStringLiteral("Sottoscorta")))] = s(threshold);
  return common::encodeRecord(registers::priceListLayout(), values);
}

TEST(LowStockTest, StockAtOrBelowTheThresholdAsExactDecimals) {
  struct Case {
    const char* stock;
    const char* threshold;
    bool listed;
  };
  // An article is listed when its stock is at or below its threshold, compared as exact comma
  // decimals: 5,00 against 5 is equal and listed, 5,01 is over, and the fifteen-digit pair differs
  // by one and stays out.
  const Case cases[] = {
      {"5", "5", true},       {"6", "5", false},     {"4", "5", true},         {"-2", "0", true},
      {"0", "0", true},       {"5,00", "5", true},   {"5,01", "5", false},     {"4,99", "5", true},
      {"-3", "-4", false},    {" 7 ", "7", true},    {"100000000000001", "100000000000000", false},
      // Texts the price-list window never writes: the article is left out.
      {"", "5", false},       {"5", "", false},      {"dieci", "20", false},   {"1.000", "5000", false},
      {"5.5", "9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stock) + " / " + c.threshold);
    // constData passes the raw record bytes, so the rule reads its fields straight from the
    // encoded record.
    EXPECT_EQ(registers::isLowStock(article(c.stock, c.threshold).constData()), c.listed);
  }
}

TEST_F(FilterLists, AStockThatDoesNotConvertIsSkippedAndTheListGoesOn) {
  const auto item = [](const char* name, const char* stock, const char* threshold) {
    return Fields{{"Descrizione", s(name)}, {"Prezzo", "1,00"}, {"Giacenza", s(stock)}, {"Sottoscorta", s(threshold)}};
  };
  // Of the eight articles, Guanti (5 at 5), Siringhe (-2 at 0), Cerotti (0 at 0) and Alcol (1 at
  // 2) are listed; Garze is over its threshold, and the other three have a stock or threshold that
  // does not convert.
  storeArticles({
      {{"Descrizione", "Guanti in nitrile"},
       {"Tipologia", "Materiale di consumo"},
       {"Prezzo", "12,50"},
       {"Giacenza", "5"},
       {"Sottoscorta", "5"},
       {"Note", " scatole da 100 "}},
      item("Garze", "6", "5"),
      item("Siringhe", "-2", "0"),
      item("Stock vuoto", "", "5"),
      item("Cerotti", "0", "0"),
      item("Stock in lettere", "dieci", "20"),
      item("Soglia con migliaia", "3", "1.000"),
      item("Alcol", "1", "2"),
  });
  lowStock([](FilterListWindow& l) {
    EXPECT_EQ(l.windowTitle(), s(" Materiali in esaurimento"));
    ASSERT_EQ(list(l)->count(), 4);
    // The columns are fixed: description, Tipo, the price after Importo: €, Giacenza, then the
    // trimmed note starting at column 123.
    EXPECT_EQ(lines(l)[0], s("Guanti in nitrile                    Tipo: Materiale di consumo       Importo: € 12,50     "
                             "  Giacenza: 5             Note: scatole da 100"));
    EXPECT_EQ(lines(l)[0].indexOf(QStringLiteral("scatole")), 123);
    QStringList names;
    // The first 35 characters are the description column, so trimming them gives the article's
    // name.
    for (const QString& line : lines(l)) names << line.left(35).trimmed();
    EXPECT_EQ(names, (QStringList{"Guanti in nitrile", "Siringhe", "Cerotti", "Alcol"}));
    EXPECT_EQ(itemWidth(l), 1400);
    QTest::mouseClick(l.panContainer->btnStampa, Qt::LeftButton);
  });
  EXPECT_EQ(modal.asked()[1].text, s("Materiali in esaurimento"));
  EXPECT_EQ(printedLines().size(), 4);
  EXPECT_TRUE(modal.boxTexts().isEmpty());  // skipped records say nothing
}

TEST_F(FilterLists, AChosenArticleIsLoadedWithItsPositionSoASaveOverwritesIt) {
  storeArticles({
      {{"Descrizione", "Garze"}, {"Prezzo", "2,00"}, {"Giacenza", "9"}, {"Sottoscorta", "1"}},
      {{"Descrizione", "Siringhe"},
       {"Prezzo", "0,50"},
       {"Giacenza", "-2"},
       {"Sottoscorta", "0"},
       {"Fornitore", "Forniture Srl"},
       {"Desc02", "scheda tecnica"}},
  });
  const bool closed = lowStock([](FilterListWindow& l) {
    // Garze has 9 against 1, so only Siringhe is listed, and row 0 is file record 2.
    ASSERT_EQ(list(l)->count(), 1);
    doubleClick(l, 0);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(position(), QStringLiteral("2"));
  EXPECT_EQ(text(QStringLiteral("txtDescrizione")), QStringLiteral("Siringhe"));
  EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QStringLiteral("-2"));
  EXPECT_EQ(text(QStringLiteral("txtFornitore")), QStringLiteral("Forniture Srl"));
  EXPECT_EQ(label(QStringLiteral("lblDesc02"))->text(), QStringLiteral("scheda tecnica"));

  set(QStringLiteral("txtGiacenza"), QStringLiteral("40"));
  // Saving after the load overwrites record 2 in place: the file keeps two records and only the
  // second changes.
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(folder.read(QStringLiteral("Magazzino.pro")).size(), 2 * registers::kPriceListRecordSize);
  const QString file = QStringLiteral("Magazzino.pro");
  EXPECT_EQ(storedField(file, registers::priceListLayout(), 1, QStringLiteral("Giacenza")), QStringLiteral("40"));
  EXPECT_EQ(storedField(file, registers::priceListLayout(), 0, QStringLiteral("Giacenza")), QStringLiteral("9"));
  modal.clear();
  // With 40 against 0, no article is listed any more.
  lowStock([](FilterListWindow& l) { EXPECT_EQ(list(l)->count(), 0); });
}

// The colour that covers most of `area` of `image`.
QColor mostOfArea(const QImage& image, const QRect& area) {
  // The area is clipped to the image first, so no pixel outside it is read.
  QMap<QRgb, int> counts;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
  // On a tie the strict comparison keeps the first colour in key order; an empty area returns
  // colour 0, which is black.
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > best) {
      best = it.value();
      most = it.key();
    }
  return QColor::fromRgb(most);
}

TEST_F(FilterLists, TheKeyboardReachesTheListSeesTheLineAndLoadsItWithEnter) {
  storeArticles({
      {{"Descrizione", "Garze"}, {"Prezzo", "2,00"}, {"Giacenza", "1"}, {"Sottoscorta", "3"}},
      {{"Descrizione", "Cerotti"}, {"Prezzo", "1,00"}, {"Giacenza", "9"}, {"Sottoscorta", "3"}},
      {{"Descrizione", "Siringhe"}, {"Prezzo", "0,50"}, {"Giacenza", "0"}, {"Sottoscorta", "5"},
       {"Fornitore", "Forniture Srl"}},
      {{"Descrizione", "Alcol"}, {"Prezzo", "4,00"}, {"Giacenza", "2"}, {"Sottoscorta", "2"}},
  });
  struct Case {
    Qt::Key enter;
    int downs;
    const char* position;
    const char* description;
  };
  // Only Garze (1 at 3), Siringhe (0 at 5) and Alcol (2 at 2) are listed, so rows 0, 1 and 2 are
  // records 1, 3 and 4; one Down from the top loads record 3.
  const Case cases[] = {
      {Qt::Key_Enter, 1, "3", "Siringhe"},
      {Qt::Key_Return, 0, "1", "Garze"},
      {Qt::Key_Return, 2, "4", "Alcol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    servizi->cmdNuovoClick();
    const bool closed = lowStock([&](FilterListWindow& l) {
      // Activating the list window lets key clicks act on its focus widget.
      activate(&l);
      RecordList* r = list(l);
      ASSERT_EQ(r->count(), 3);
      ASSERT_EQ(l.focusWidget(), l.panContainer->txtTrova);
      // Tab moves from the search field to Trova and then into the list, whose current row starts
      // at the top.
      QTest::keyClick(l.focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(l.focusWidget(), l.panContainer->btnTrova);
      QTest::keyClick(l.focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(l.focusWidget(), r);
      EXPECT_EQ(r->currentRow(), 0);
      for (int i = 0; i < c.downs; ++i) QTest::keyClick(r, Qt::Key_Down);
      ASSERT_EQ(r->currentRow(), c.downs);
      // The chosen line stands out: dark where the other lines are white.
      const QImage shown = r->viewport()->grab().toImage();
      const QRect chosen = r->visualRect(r->model()->index(c.downs, 0));
      const QRect other = r->visualRect(r->model()->index(c.downs == 0 ? 1 : 0, 0));
      // A lightness below 128 counts as dark.
      EXPECT_LT(mostOfArea(shown, chosen).lightness(), 128);
      EXPECT_EQ(mostOfArea(shown, other), QColor(Qt::white));
      // Both Enter and Return load the current line and close the list.
      QTest::keyClick(r, c.enter);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(position(), QString::fromLatin1(c.position));
    EXPECT_EQ(text(QStringLiteral("txtDescrizione")), QString::fromLatin1(c.description));
  }
  EXPECT_EQ(text(QStringLiteral("txtFornitore")), QString());  // Alcol has none: nothing of Siringhe left
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// ---- drugs to order -----------------------------------------------------------------------

TEST_F(FilterLists, DrugsMarkedToOrderAreListedLoadedAndLeaveTheListWhenUnmarked) {
  // Of the four drugs only Amoxicillina and Cortisone carry Sì, so Cortisone is row 1 and file
  // record 4.
  storeDrugs({
      {{"Farmaco", "Amoxicillina"},
       {"Forma", "Compresse"},
       {"NotaAifa", "Nota 55 esteso"},
       {"Atc", "J01CA04"},
       {"CodMin", "012345678"},
       {"Prezzo", "7,50"},
       {"DaOrdinare", s("Sì")}},
      {{"Farmaco", "Paracetamolo"}, {"DaOrdinare", "No"}},
      {{"Farmaco", "Ibuprofene"}},
      {{"Farmaco", "Cortisone"}, {"Prezzo", "3,00"}, {"DaOrdinare", s("Sì")}, {"File03", "bugiardino.pdf"}},
  });
  const bool closed = toOrder([](FilterListWindow& l) {
    EXPECT_EQ(l.windowTitle(), s(" Riepilogo farmaci da ordinare"));
    ASSERT_EQ(list(l)->count(), 2);
    // The AIFA note is cut to ten characters, Nota 55 es, to fit its column.
    EXPECT_EQ(lines(l)[0], s("Amoxicillina                         Forma: Compresse                       AIFA: Nota 55 es"
                             "  ATC: J01CA04     Minsan: 012345678   Prezzo: € 7,50"));
    EXPECT_TRUE(lines(l)[1].startsWith(QStringLiteral("Cortisone ")));
    doubleClick(l, 1);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(position(), QStringLiteral("4"));
  EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Cortisone"));
  EXPECT_TRUE(check(QStringLiteral("chkDaOrdinare"))->isChecked());
  EXPECT_EQ(label(QStringLiteral("lblFile03"))->text(), QStringLiteral("bugiardino.pdf"));

  // Unmarking and saving writes No over record 4, so the next list shows Amoxicillina alone.
  check(QStringLiteral("chkDaOrdinare"))->setChecked(false);
  click(QStringLiteral("cmdSalva"));
  EXPECT_EQ(storedField(QStringLiteral("Farmaci.pro"), registers::drugLayout(), 3, QStringLiteral("DaOrdinare")),
            QStringLiteral("No"));
  toOrder([](FilterListWindow& l) {
    ASSERT_EQ(list(l)->count(), 1);
    EXPECT_TRUE(lines(l)[0].startsWith(QStringLiteral("Amoxicillina ")));
    QTest::mouseClick(l.panContainer->btnStampa, Qt::LeftButton);
  });
  // One printed line, under the same title as the window.
  EXPECT_EQ(printedLines().size(), 1);
  ASSERT_TRUE(modal.lastDocument());
  EXPECT_TRUE(modal.lastDocument()->text().contains(s("Riepilogo farmaci da ordinare")));
}

}  // namespace
