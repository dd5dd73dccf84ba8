// The invoice summaries and the statistics chart, opened end to end from the invoice editor's
// toolbar and from the invoice year menu, over a small fixture year on real files.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/clock.h"
#include "domain/documents/documentrecord.h"
#include "documents/documentwindows.h"
#include "documents/invoicereports.h"
#include "domain/documents/invoicesums.h"
#include "documents/yearmenus.h"
#include "families/listpanel.h"
#include "platform/chart.h"
#include "platform/widgets.h"
#include "platform/registry.h"
#include "shell/tfrmavvio.h"
#include "tests/support/boxes.h"
#include "tests/support/qtprint.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;

// Turns the UTF-8 literals of this file into QString, so that texts with accented letters or the
// euro sign compare equal to what the windows show.
QString u(const char* text) { return QString::fromUtf8(text); }

// Text of the message box expected each time an archive cannot be opened, both from the summaries
// and from the statistics window.
constexpr char kArchiveMessage[] =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
// Text of the warning expected when the statistics window is given a year that is not exactly four
// digits.
constexpr char kYearWarning[] = "Attenzione: indicare l'anno solare utilizzando quattro cifre.";

// An invoice with its list fields and its four totals.
NamedFields invoice(const char* number, const char* date, const char* client, const char* taxable = "0,00",
                    const char* tax = "0,00", const char* exempt = "0,00", const char* total = "0,00") {
  // Both the list line and the warning texts take the number, date and client from here. The
  // fiscal code and reference are the same on every invoice, so lineOf can write them as fixed
  // text. Of the amounts, only the four passed in reach the totals; TotIva keeps one value that no
  // expected total includes.
  return {{QStringLiteral("NumFatt"), u(number)},
          {QStringLiteral("Data"), u(date)},
          {QStringLiteral("Cliente"), u(client)},
          {QStringLiteral("CodFiscCliente"), QStringLiteral("RSSMRA80A01H501U")},
          {QStringLiteral("Riferimenti"), QStringLiteral("Visita")},
          {QStringLiteral("TotImponibile"), u(taxable)},
          {QStringLiteral("TotImposta"), u(tax)},
          {QStringLiteral("TotIva"), QStringLiteral("999,99")},  // added nowhere
          {QStringLiteral("TotEsente"), u(exempt)},
          {QStringLiteral("TotFattura"), u(total)}};
}

// Fixture for every test below. It registers the startup menu, the quote menu and editor, the
// invoice menu and editor, and the statistics window, so they can be found by instance name and
// shown over the test folder.
class InvoiceReportsTest : public testing_support::RegistryTest {
protected:
  InvoiceReportsTest() {
    // Fixes the clock before any window is built. The statistics year box starts with this year,
    // and the print line carries this day.
    common::setClock([] { return QDateTime(QDate(2025, 6, 10), QTime(9, 5, 42)); });
    add<TfrmAvvio>();
    add<TfrmMenuPreventivi>();
    add<TfrmPreventivi>();
    add<TfrmMenuFatture>();
    add<TfrmFatture>();
    add<TfrmStatistiche>();
  }
  // Clears the fixed clock so that it does not outlive the fixture.
  ~InvoiceReportsTest() override { common::setClock({}); }

  // Looks up a registered window by its instance name; the two helpers below cast that result to
  // the type each name was registered with.
  QWidget* find(const char* instance) const { return platform::StartupRegistry::find(QString::fromLatin1(instance)); }
  TfrmMenuFatture* menu() const { return static_cast<TfrmMenuFatture*>(find("frmMenuFatture")); }
  TfrmStatistiche* statistics() const { return static_cast<TfrmStatistiche*>(find("frmStatistiche")); }

  // Writes the given records as the archive file of one year, for example 2025.fat, in the test
  // folder and in the document layout the invoice windows read.
  void store(const std::vector<NamedFields>& documents, const QString& year = QStringLiteral("2025")) {
    testing_support::storeRecords(folder.path(year + QStringLiteral(".fat")), documents::documentLayout(), documents);
  }

  // The picture menu shows the invoice year menu; the year is typed and opened.
  void openYear(const QString& year = QStringLiteral("2025")) {
    // The invoice year menu is reached as a startup window. The startup menu is hidden so that
    // only the windows under test stay visible.
    platform::showStartupWindow(QStringLiteral("frmMenuFatture"));
    find("frmAvvio")->hide();
    // The year goes straight into the year box. The Open press must then leave the invoice editor
    // visible, or the caller's later lookups of toolbar buttons would fail.
    menu()->findChild<QLineEdit*>(QStringLiteral("txtAnnoFatture"))->setText(year);
    QTest::mouseClick(menu()->findChild<QPushButton*>(QStringLiteral("btnApriFatture")), Qt::LeftButton);
    ASSERT_TRUE(find("frmFatture")->isVisible());
  }

  // Presses a picture of the invoice editor's toolbar; `script` runs on the summary window.
  void openSummary(const char* button, std::function<void(documents::InvoiceSummaryWindow&)> script) {
    // The summary runs as a modal dialog, so the handler has to be queued before the click. It
    // runs the script while the dialog is shown, then rejects it, so the click returns and the
    // test goes on.
    modal.onDialog([script = std::move(script)](QDialog& dialog) {
      script(static_cast<documents::InvoiceSummaryWindow&>(dialog));
      return int(QDialog::Rejected);
    });
    // The toolbar buttons are looked up by object name. The name is streamed into the failure so
    // that a missing button is reported by name.
    auto* picture = find("frmFatture")->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(picture) << button;
    QTest::mouseClick(picture, Qt::LeftButton);
  }

  // The statistics window reached through the invoice year menu's second box.
  TfrmStatistiche* openStatistics() {
    platform::showStartupWindow(QStringLiteral("frmMenuFatture"));
    find("frmAvvio")->hide();
    // The second box of the year menu opens the statistics without a year being typed. The same
    // registered instance is returned on every call, so state kept between showings can be
    // checked.
    QTest::mouseClick(menu()->findChild<QPushButton*>(QStringLiteral("btnApriRiepStats")), Qt::LeftButton);
    return statistics();
  }
};

// What a summary shows after its listing.
struct Shown {
  // The heading of the summary, which names the period once an archive record with a date has been
  // read.
  QString title;
  // The list lines in the order the list holds them.
  QStringList lines;
  // Taxable, tax, exempt and grand total, in that order, as the four labels show them, euro sign
  // included.
  QStringList totals;
  // The sentence in the info panel that counts the listed invoices.
  QString count;
  // Whether the list container is visible. It stays hidden while a period chooser is still waiting
  // for Visualizza.
  bool listInView;
};

// Reads the five values of one summary while its dialog is still open. The values are copied out
// because the dialog is gone once the click that opened it returns.
Shown shown(const documents::InvoiceSummaryWindow& w) {
  return {w.titTipologia->text(),
          w.lstRecords->lines(),
          {w.lblTotImponibile->text(), w.lblTotImposta->text(), w.lblTotEsente->text(), w.lblTotale->text()},
          w.panInfo->text(),
          w.panContainer->isVisible()};
}

// The list line of one fixture invoice, written out.
QString lineOf(const char* numberAndDate, const char* client, const char* total) {
  // The number and date are padded to 25 characters and the client and reference to 35. Each field
  // is followed by two spaces before the next label, so a short date such as "1/2/2025" still
  // lines up with the others.
  return QStringLiteral("Fatt. n. ") + u(numberAndDate).leftJustified(25, QLatin1Char(' ')) + QStringLiteral("  ") +
         u(client).leftJustified(35, QLatin1Char(' ')) + QStringLiteral("  C.F. RSSMRA80A01H501U  Rif. ") +
         QStringLiteral("Visita").leftJustified(35, QLatin1Char(' ')) + u("  Tot. € ") + u(total);
}

// The fixture year: dates in full and in other forms, an empty date, another year, the last
// day of the year, months "00" and "13" that no reader takes.
const std::vector<NamedFields>& fixtureYear() {
  // Built once and shared by every period case. Indices 0 to 5 here are the indices used in
  // PeriodCase::listed.
  static const std::vector<NamedFields> year = {
      invoice("1", "15/01/2025", "Rossi Mario", "100,10", "22,02", "0,00", "122,12"),
      invoice("2", "1/2/2025", "Bianchi Anna", "200,20", "44,04", "0,00", "244,24"),
      invoice("3", "", "Senza Data", "1000,00", "0,00", "0,00", "1000,00"),
      invoice("4", "20/03/2024", "Anno Scorso", "50,00", "11,00", "0,00", "61,00"),
      invoice("5", "05/03/25", "Verdi Luca", "0,00", "0,00", "30,50", "30,50"),
      invoice("6", "31/12/2025", "Neri Sara", "12000,00", "0,00", "500,00", "12500,00"),
  };
  return year;
}

// One row of the period table. The monthly and quarterly cases choose a chooser entry, while the
// yearly case lists at once.
struct PeriodCase {
  const char* name;
  const char* button;
  // The monthly chooser has 12 entries, from January at 0, and the quarterly one has 4.
  int choice;  // of cboSelezione; -1 for the yearly summary
  const char* title;
  // Indices into fixtureYear. The expected lines are built in this order, so the list must keep
  // archive order.
  std::vector<int> listed;  // fixture invoices (0-based)
  // The expected texts of the four total labels, in the order of Shown::totals.
  std::vector<const char*> totals;
  // The expected text of the count sentence in the info panel.
  const char* count;
};

// Runs the same scenario once per PeriodCase, each on the full shared fixture fixture.
class SummaryPeriodTest : public InvoiceReportsTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(SummaryPeriodTest, ListsThePeriodsInvoicesWithTheirFourTotals) {
  const PeriodCase& c = GetParam();
  store(fixtureYear());
  openYear();
  Shown seen;
  openSummary(c.button, [&](documents::InvoiceSummaryWindow& w) {
    // Only choosers have a selection panel. It shows the year that was opened, and pressing
    // Visualizza must hide it and bring up the list.
    if (c.choice >= 0) {
      EXPECT_TRUE(w.panSelezione->isVisible());
      EXPECT_EQ(w.lblAnno->text(), QStringLiteral("2025"));
      w.cboSelezione->setCurrentIndex(c.choice);
      QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
      EXPECT_FALSE(w.panSelezione->isVisible());
    }
    seen = shown(w);
    // After listing, focus is expected on the search box, so the user can type at once.
    EXPECT_EQ(w.focusWidget(), w.txtTrova);
  });
  // Lines of all six fixture invoices. Each case picks its own from them, so the line format is
  // checked the same way in every period.
  const QStringList allLines = {
      lineOf("1 del 15/01/2025", "Rossi Mario", "122,12"),  lineOf("2 del 1/2/2025", "Bianchi Anna", "244,24"),
      lineOf("3 del ", "Senza Data", "1000,00"),           lineOf("4 del 20/03/2024", "Anno Scorso", "61,00"),
      lineOf("5 del 05/03/25", "Verdi Luca", "30,50"),     lineOf("6 del 31/12/2025", "Neri Sara", "12500,00"),
  };
  QStringList expected;
  // A case with an empty listed, such as April, expects an empty list.
  for (int i : c.listed) expected << allLines[i];
  EXPECT_EQ(seen.title, u(c.title));
  EXPECT_EQ(seen.lines, expected);
  QStringList totals;
  for (const char* t : c.totals) totals << u(t);
  EXPECT_EQ(seen.totals, totals);
  EXPECT_EQ(seen.count, u(c.count));
  EXPECT_TRUE(seen.listInView);
  // A valid fixture raises no warning, even though it holds an undated invoice, another year's
  // invoice and a date written short.
  EXPECT_EQ(boxesShown(modal), QStringList());
}

// Checks the yearly summary and the month and quarter choosers against the fixture. For the year:
// taxable 100,10 + 200,20 + 0,00 + 12000,00 = 12300,30; tax 22,02 + 44,04 = 66,06; exempt 30,50 +
// 500,00 = 530,50; total 122,12 + 244,24 + 30,50 + 12500,00 = 12896,86. The undated invoice and
// the other year's invoice are left out. March lists only this year's invoice. The last day of
// December still falls in December and in the last quarter.
INSTANTIATE_TEST_SUITE_P(
    Periods, SummaryPeriodTest,
    ::testing::Values(
        PeriodCase{"Year", "cmdRiepAnnuale", -1, "Fatture proforma emesse nell'anno 2025", {0, 1, 4, 5},
                   {"€ 12300,30", "€ 66,06", "€ 530,50", "€ 12896,86"},
                   "Il presente riepilogo contiene 4 fatture proforma."},
        PeriodCase{"January", "cmdRiepMensile", 0, "Fatture proforma emesse nel mese di gennaio 2025", {0},
                   {"€ 100,10", "€ 22,02", "€ 0,00", "€ 122,12"},
                   "Il presente riepilogo contiene 1 fatture proforma."},
        PeriodCase{"FebruaryWrittenShort", "cmdRiepMensile", 1, "Fatture proforma emesse nel mese di febbraio 2025",
                   {1}, {"€ 200,20", "€ 44,04", "€ 0,00", "€ 244,24"},
                   "Il presente riepilogo contiene 1 fatture proforma."},
        PeriodCase{"MarchOfThisYearOnly", "cmdRiepMensile", 2, "Fatture proforma emesse nel mese di marzo 2025", {4},
                   {"€ 0,00", "€ 0,00", "€ 30,50", "€ 30,50"}, "Il presente riepilogo contiene 1 fatture proforma."},
        PeriodCase{"AprilEmpty", "cmdRiepMensile", 3, "Fatture proforma emesse nel mese di aprile 2025", {},
                   {"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}, "Il presente riepilogo contiene 0 fatture proforma."},
        PeriodCase{"December", "cmdRiepMensile", 11, "Fatture proforma emesse nel mese di dicembre 2025", {5},
                   {"€ 12000,00", "€ 0,00", "€ 500,00", "€ 12500,00"},
                   "Il presente riepilogo contiene 1 fatture proforma."},
        PeriodCase{"FirstQuarter", "cmdRiepTrimestrale", 0,
                   "Fatture proforma emesse nel trimestre di gennaio, febbraio, marzo 2025", {0, 1, 4},
                   {"€ 300,30", "€ 66,06", "€ 30,50", "€ 396,86"},
                   "Il presente riepilogo contiene 3 fatture proforma."},
        PeriodCase{"LastQuarter", "cmdRiepTrimestrale", 3,
                   "Fatture proforma emesse nel trimestre di ottobre, novembre, dicembre 2025", {5},
                   {"€ 12000,00", "€ 0,00", "€ 500,00", "€ 12500,00"},
                   "Il presente riepilogo contiene 1 fatture proforma."}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

// Runs three summaries in a row on the same year, changing the archive between them.
TEST_F(InvoiceReportsTest, TheTitleIsSetOnlyWhenARecordOfTheArchiveHasADate) {
  // A missing archive is created empty; an archive of undated records keeps the initial title.
  openYear();
  Shown missing, undated, otherYear;
  // No archive exists yet. Opening the summary creates the file, and the summary keeps its initial
  // title and zero totals.
  openSummary("cmdRiepAnnuale", [&](documents::InvoiceSummaryWindow& w) { missing = shown(w); });
  EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("2025.fat"))));
  // This archive holds only an undated record. The monthly chooser lists nothing and its title
  // stays the initial one.
  store({invoice("1", "", "Senza Data", "10,00")});
  openSummary("cmdRiepMensile", [&](documents::InvoiceSummaryWindow& w) {
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    undated = shown(w);
  });
  // This record is dated, though in another year. It is enough to set the title, which uses the
  // opened year rather than the record's year, while the list stays empty.
  store({invoice("2", "10/10/2024", "Anno Scorso", "10,00")});
  openSummary("cmdRiepTrimestrale", [&](documents::InvoiceSummaryWindow& w) {
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    otherYear = shown(w);
  });
  EXPECT_EQ(missing.title, u("Fatture emesse nell'anno solare."));
  EXPECT_EQ(missing.totals, (QStringList{u("€ 0,00"), u("€ 0,00"), u("€ 0,00"), u("€ 0,00")}));
  EXPECT_EQ(missing.count, u("Il presente riepilogo contiene 0 fatture proforma."));
  EXPECT_EQ(undated.title, u("Fatture emesse nel mese."));
  EXPECT_EQ(undated.lines, QStringList());
  EXPECT_EQ(otherYear.title, u("Fatture proforma emesse nel trimestre di gennaio, febbraio, marzo 2025"));
  EXPECT_EQ(otherYear.lines, QStringList());
}

// In January: taxable 100 + 10 + 1 = 111; tax 22, because "2,2x" counts as zero; exempt 0, because
// the empty text counts as zero without a note; total 122 + 12,20 + 0 = 134,20, because "abc"
// counts as zero. The record dated 31 February is left out of the period and is named in the same
// warning.
TEST_F(InvoiceReportsTest, TotalsThatDoNotConvertCountAsZeroAndAreNamedWithUnreadableDatesInOneWarning) {
  store({
      invoice("1", "15/01/2025", "Rossi Mario", "100,00", "22,00", "", "122,00"),  // empty: zero, silently
      invoice("2", "16/01/2025", "Bianchi Anna", "10,00", "2,2x", "0,00", "12,20"),
      invoice("3", "31/02/2025", "Data Errata", "5,00", "0,00", "0,00", "5,00"),
      invoice("", "17/01/2025", "Senza Numero", "1,00", "0,00", "0,00", "abc"),
  });
  openYear();
  Shown seen;
  openSummary("cmdRiepMensile", [&](documents::InvoiceSummaryWindow& w) {
    // No entry is chosen, so the monthly chooser's first entry, January, is the one listed here.
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    seen = shown(w);
  });
  // The record with the impossible date is the one not listed. The record without a number is
  // still listed and counted.
  EXPECT_EQ(seen.lines.size(), 3);
  EXPECT_EQ(seen.totals, (QStringList{u("€ 111,00"), u("€ 22,00"), u("€ 0,00"), u("€ 134,20")}));
  EXPECT_EQ(seen.count, u("Il presente riepilogo contiene 3 fatture proforma."));
  // A single box groups the amounts, with the field and text of each, and the invalid dates.
  // Records are named by their place in the archive, and a missing number is written as "(senza
  // numero)".
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("avviso",
                            "Attenzione: alcune fatture proforma non sono state conteggiate come sono registrate in "
                            "archivio.\r\n\r\n"
                            "Importi non numerici, conteggiati come zero:\r\n"
                            "- scheda 2, fattura proforma n. 2 del 16/01/2025: imposta \"2,2x\"\r\n"
                            "- scheda 4, fattura proforma n. (senza numero) del 17/01/2025: totale \"abc\"\r\n\r\n"
                            "Date di emissione non valide, escluse da ogni periodo:\r\n"
                            "- scheda 3, fattura proforma n. 3 del 31/02/2025")});
}

// Drives CountingNotes directly. Twelve invalid dates are noted, and only the first ten are named.
TEST_F(InvoiceReportsTest, TheWarningNamesTenDocumentsOfAListAndCountsTheRest) {
  documents::CountingNotes notes;
  for (int i = 1; i <= 12; ++i)
    notes.unreadableDate(i, QString::number(i), QStringLiteral("99/99/2025"));
  const QStringList lines = notes.warning().split(QStringLiteral("\r\n"));
  // Header, blank line, section heading, ten named records and one closing line, once the warning
  // is split on CR LF.
  EXPECT_EQ(lines.size(), 1 + 2 + 10 + 1);
  // Index 12 is the tenth named record, since indices 0 to 2 are the header, the blank line and
  // the heading.
  EXPECT_EQ(lines.at(12), u("- scheda 10, fattura proforma n. 10 del 99/99/2025"));
  EXPECT_EQ(lines.last(), u("- e altre 2 schede."));
}

// Stops the archive from being read at all, so that both the yearly and the monthly summary meet
// the failure.
TEST_F(InvoiceReportsTest, AnArchiveThatCannotBeReadShowsTheArchiveMessageAndListsNothing) {
  openYear();
  QDir(folder.path()).remove(QStringLiteral("2025.fat"));
  // Once the file is removed, a directory with the archive's name stands in its place and cannot
  // be read as records.
  QDir(folder.path()).mkdir(QStringLiteral("2025.fat"));  // a folder in the archive's place
  Shown yearly, monthly;
  openSummary("cmdRiepAnnuale", [&](documents::InvoiceSummaryWindow& w) { yearly = shown(w); });
  openSummary("cmdRiepMensile", [&](documents::InvoiceSummaryWindow& w) {
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    monthly = shown(w);
  });
  EXPECT_EQ(boxesShown(modal), (QStringList{box("messaggio", kArchiveMessage), box("messaggio", kArchiveMessage)}));
  EXPECT_EQ(yearly.lines, QStringList());
  // With no archive read, the totals keep "0,00" without the euro sign, unlike an empty period
  // read from an archive.
  EXPECT_EQ(yearly.totals, (QStringList{u("0,00"), u("0,00"), u("0,00"), u("0,00")}));
  EXPECT_EQ(yearly.count, u("Il presente riepilogo contiene 0 fatture proforma."));
  EXPECT_FALSE(monthly.listInView);  // the chooser stays, so the user can try again
}

// The sums must not drift the way binary floating point does. 0,1 + 0,2 gives exactly 0,30. Tax
// 0,00005 + 0,00005 gives 0,0001. Exempt 1,23456 + 0,00004 gives 1,2346. Total 0,30 − 0,10 gives
// 0,20. Totals show at least two decimals and at most four.
TEST_F(InvoiceReportsTest, SumsAreExactAndShowFourDecimalsAtMost) {
  store({invoice("1", "01/05/2025", "A", "0,1", "0,00005", "1,23456", "0,30"),
         invoice("2", "02/05/2025", "B", "0,2", "0,00005", "0,00004", "-0,10")});
  openYear();
  Shown seen;
  openSummary("cmdRiepAnnuale", [&](documents::InvoiceSummaryWindow& w) { seen = shown(w); });
  EXPECT_EQ(seen.totals, (QStringList{u("€ 0,30"), u("€ 0,0001"), u("€ 1,2346"), u("€ 0,20")}));
}

// Prints one yearly summary with a line, then a June monthly summary that lists nothing. The print
// is read back through the modal stub's last document.
TEST_F(InvoiceReportsTest, ThePrintHoldsTheTitleTheLinesTheDashesAndTheFourTotals) {
  store({invoice("1", "15/01/2025", "Rossi Mario", "100,10", "22,02", "0,00", "122,12")});
  openYear();
  QString printed, emptyPrinted;
  openSummary("cmdRiepAnnuale", [&](documents::InvoiceSummaryWindow& w) {
    QTest::mouseClick(w.btnStampa, Qt::LeftButton);
    printed = modal.lastDocument() ? modal.lastDocument()->text() : QString();
  });
  openSummary("cmdRiepMensile", [&](documents::InvoiceSummaryWindow& w) {
    // Index 5 is June, a month with no record, so the second print holds no invoice line.
    w.cboSelezione->setCurrentIndex(5);
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    QTest::mouseClick(w.btnStampa, Qt::LeftButton);
    emptyPrinted = modal.lastDocument() ? modal.lastDocument()->text() : QString();
  });
  const QString totals = u("--------------------------\n"
                           "Imponibile:   € 100,10\n"
                           "Imposta:      € 22,02\n"
                           "Esente:       € 0,00\n"
                           "TOTALE:       € 122,12\n");
  // The print is the title line, each list line with its padding trimmed, the dash rule, four
  // aligned totals and the print date. The date comes from the fixed clock.
  EXPECT_EQ(printed, u("Tipologia riepilogo: Fatture proforma emesse nell'anno 2025\n") +
                         lineOf("1 del 15/01/2025", "Rossi Mario", "122,12").trimmed() + QLatin1Char('\n') + totals +
                         u("Stampa eseguita in data 10/06/2025"));
  EXPECT_EQ(emptyPrinted, u("Tipologia riepilogo: Fatture proforma emesse nel mese di giugno 2025\n"
                            "--------------------------\n"
                            "Imponibile:   € 0,00\n"
                            "Imposta:      € 0,00\n"
                            "Esente:       € 0,00\n"
                            "TOTALE:       € 0,00\n"
                            "Stampa eseguita in data 10/06/2025"));
}

// The first summary has an empty list, and only that search raises a box. The second one searches
// a list of three.
TEST_F(InvoiceReportsTest, FindOnAnEmptyListShowsTheInformationBoxAndOtherwiseSelectsTheNextLine) {
  store({invoice("1", "15/01/2025", "Rossi Mario"), invoice("2", "16/01/2025", "Bianchi Anna"),
         invoice("3", "17/01/2025", "ROSSI Paolo")});
  openYear();
  std::vector<int> selected;
  openSummary("cmdRiepMensile", [&](documents::InvoiceSummaryWindow& w) {
    // February holds none of the three January records, so the list is empty when Trova is
    // pressed.
    w.cboSelezione->setCurrentIndex(1);
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    QTest::mouseClick(w.btnTrova, Qt::LeftButton);
  });
  openSummary("cmdRiepAnnuale", [&](documents::InvoiceSummaryWindow& w) {
    // The search is not case sensitive. It matches rows 0 and 2, then wraps from the last match
    // back to row 0.
    testing_support::typeKeys(w.txtTrova, QStringLiteral("rossi"));
    QTest::mouseClick(w.btnTrova, Qt::LeftButton);
    selected.push_back(w.lstRecords->currentRow());
    QTest::mouseClick(w.btnTrova, Qt::LeftButton);
    selected.push_back(w.lstRecords->currentRow());
    QTest::mouseClick(w.btnTrova, Qt::LeftButton);
    selected.push_back(w.lstRecords->currentRow());
    // A double-click on a line loads nothing and keeps the window open.
    emit w.lstRecords->lineChosen(0);
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("informazione", "Ricerca non applicabile: la lista non contiene nessuna voce.")});
  EXPECT_EQ(selected, (std::vector<int>{0, 2, 0}));
}

// Help is asked for twice in one quarterly summary, once from the chooser's icon and once from the
// list's picture. Both must open the same help window.
TEST_F(InvoiceReportsTest, TheHelpOfEverySummaryIsTheSame) {
  openYear();
  QStringList titles;
  // Handlers are queued in the order the dialogs open. This first one drives the summary, and the
  // next two answer the help dialogs it opens.
  modal.onDialog([](QDialog& d) {
    auto& w = static_cast<documents::InvoiceSummaryWindow&>(d);
    QTest::mouseClick(w.icoGuida, Qt::LeftButton);
    QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
    QTest::mouseClick(w.imgGuida, Qt::LeftButton);
    return int(QDialog::Rejected);
  });
  // One handler per help dialog expected. Each one records the help title.
  for (int i = 0; i < 2; ++i)
    modal.onDialog([&](QDialog& d) {
      titles << d.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
      return int(QDialog::Rejected);
    });
  QTest::mouseClick(find("frmFatture")->findChild<QAbstractButton*>(QStringLiteral("cmdRiepTrimestrale")),
                    Qt::LeftButton);
  // The class names of the dialogs shown, in order: the quarterly summary, then two help windows.
  EXPECT_EQ(modal.dialogsShown(), (QStringList{"TfrmRiepTrimestrale", "TfrmGuida", "TfrmGuida"}));
  EXPECT_EQ(titles, (QStringList{u("Riepilogo fatture proforma emesse."), u("Riepilogo fatture proforma emesse.")}));
  EXPECT_TRUE(documents::InvoiceSummaryWindow::helpText().startsWith(
      u("Velkaro 3.0 consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture proforma emesse "
        "utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A.\r\n\r\nDopo aver premuto")));
}

// Opens each summary once and records its window title, its chooser texts when it has a chooser,
// and its two button captions.
TEST_F(InvoiceReportsTest, TheSummariesShowTheirCaptionsAndChooserTexts) {
  openYear();
  QStringList seen;
  for (const char* button : {"cmdRiepAnnuale", "cmdRiepMensile", "cmdRiepTrimestrale"})
    openSummary(button, [&](documents::InvoiceSummaryWindow& w) {
      seen << w.windowTitle();
      // The yearly summary has no chooser, so cboSelezione is null and only its title and buttons
      // are recorded.
      if (w.cboSelezione) {
        seen << w.findChild<QLabel*>(QStringLiteral("lblApri"))->text();
        // Records the entry count with the first and last entries. The monthly chooser has 12
        // entries in capitals, and the quarterly one has 4, each naming its three months.
        seen << QString::number(w.cboSelezione->count()) + QStringLiteral(" ") + w.cboSelezione->itemText(0) +
                    QStringLiteral(" / ") + w.cboSelezione->itemText(w.cboSelezione->count() - 1);
      }
      seen << w.btnStampa->text() + QStringLiteral(", ") + w.btnEsci->text();
    });
  EXPECT_EQ(seen, (QStringList{u(" Velkaro 3.0 - Riepilogo annuale fatture proforma emesse"),
                               u("Stampa riepilogo, Esci"),
                               u(" Velkaro 3.0 - Riepilogo mensile fatture proforma emesse"),
                               u("Selezionare un mese dell'anno e premere Visualizza."),
                               u("12 GENNAIO / DICEMBRE"),
                               u("Stampa riepilogo, Esci"),
                               u(" Velkaro 3.0 - Riepilogo trimestrale fatture proforma emesse"),
                               u("Selezionare un trimestre dell'anno e premere Visualizza."),
                               u("4 GENNAIO, FEBBRAIO, MARZO / OTTOBRE, NOVEMBRE, DICEMBRE"),
                               u("Stampa riepilogo, Esci")}));
}

// The statistics.

QStringList pointTexts(const platform::Chart& chart) {
  // Writes each chart point as its label, its value and its colour name, so that both the values
  // and the month colours are checked.
  QStringList texts;
  for (const platform::ChartPoint& p : chart.points())
    texts << p.label + QStringLiteral(" ") + QString::number(p.value) + QStringLiteral(" ") + p.colour.name();
  return texts;
}

// Opening the statistics leaves only that window visible. It starts on the year panel, with this
// year filled in and at most four characters. Its close picture brings back the startup menu.
TEST_F(InvoiceReportsTest, TheStatisticsOpenFromTheYearMenuAndReturnToThePictureMenu) {
  TfrmStatistiche* w = openStatistics();
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmStatistiche")});
  EXPECT_EQ(w->windowTitle(), u(" Velkaro 3.0 - Statistiche fatturato"));
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_FALSE(w->panContainer->isVisible());
  EXPECT_EQ(w->txtAnno->text(), QStringLiteral("2025"));
  EXPECT_EQ(w->txtAnno->maxLength(), 4);
  QTest::mouseClick(w->imgEsci, Qt::LeftButton);
  EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

// The figure for each month is its exact sum rounded to whole euros, with halves rounded away from
// zero. January 10,49 gives 10 and February 10,50 gives 11. March 3 × 3,50 = 10,50 gives 11, where
// rounding each invoice would give 12. April −10,50 gives −11. July 0,1 + 0,2 + 0,2 = 0,50 gives
// 1. The undated invoice and the other year's invoice are not counted.
TEST_F(InvoiceReportsTest, TheChartShowsTheMonthsGrandTotalsInWholeEurosRoundedOnTheirExactSums) {
  store({
      invoice("1", "15/01/2025", "A", "0,00", "0,00", "0,00", "10,49"),
      invoice("2", "1/2/2025", "B", "0,00", "0,00", "0,00", "10,50"),  // written short: February
      invoice("3", "01/03/2025", "C", "0,00", "0,00", "0,00", "3,50"),
      invoice("4", "02/03/2025", "D", "0,00", "0,00", "0,00", "3,50"),
      invoice("5", "03/03/2025", "E", "0,00", "0,00", "0,00", "3,50"),
      invoice("6", "04/04/2025", "F", "0,00", "0,00", "0,00", "-10,50"),
      invoice("7", "", "G", "0,00", "0,00", "0,00", "1000,00"),
      invoice("8", "05/05/2024", "H", "0,00", "0,00", "0,00", "1000,00"),
      invoice("9", "31/12/2025", "I", "0,00", "0,00", "0,00", "12500,00"),
      invoice("10", "10/07/2025", "L", "0,00", "0,00", "0,00", "0,1"),
      invoice("11", "11/07/2025", "M", "0,00", "0,00", "0,00", "0,2"),
      invoice("12", "12/07/2025", "N", "0,00", "0,00", "0,00", "0,2"),
  });
  TfrmStatistiche* w = openStatistics();
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_FALSE(w->panAvvio->isVisible());
  EXPECT_EQ(w->lblTitolo->text(), u("Rappresentazione grafica delle fatture emesse nell'anno 2025."));
  // The label shows the full path of the archive that was read.
  EXPECT_EQ(w->lblFile->text(), folder.path(QStringLiteral("2025.fat")));
  QStringList sums;
  // memMesi holds one label per month, in calendar order, and each label shows that month's
  // figure.
  for (QLabel* m : w->memMesi) sums << m->objectName() + QStringLiteral("=") + m->text();
  EXPECT_EQ(sums, (QStringList{"memGennaio=10", "memFebbraio=11", "memMarzo=11", "memAprile=-11", "memMaggio=0",
                               "memGiugno=0", "memLuglio=1", "memAgosto=0", "memSettembre=0", "memOttobre=0",
                               "memNovembre=0", "memDicembre=12500"}));
  EXPECT_EQ(pointTexts(*w->ChartStats),
            (QStringList{"Gennaio 10 #ff0000", "Febbraio 11 #0000ff", "Marzo 11 #ffe4c4", "Aprile -11 #ff00ff",
                         "Maggio 0 #c0dcc0", "Giugno 0 #ffff00", "Luglio 1 #00ff00", "Agosto 0 #c0c0c0",
                         "Settembre 0 #f0fbff", "Ottobre 0 #87ceeb", "Novembre 0 #800000", "Dicembre 12500 #008000"}));
  EXPECT_EQ(w->ChartStats->title().text, u("Statistiche incassi annuali"));
  EXPECT_EQ(w->ChartStats->foot().text, u("Tutti gli importi sono arrotondati all'euro"));
  EXPECT_EQ(w->ChartStats->legendTitle(), u("Incassi:"));
  EXPECT_EQ(boxesShown(modal), QStringList());
}

// Texts set directly, as a paste would leave them, skip the typing filter, so the Apri press
// itself must refuse them. Each refusal shows the warning and keeps the year panel.
TEST_F(InvoiceReportsTest, AYearOfOtherThanFourDigitsIsRefusedWithTheYearMenusWarning) {
  TfrmStatistiche* w = openStatistics();
  QStringList panels;
  for (const char* year : {"205", "20a5", " 2025", ""}) {
    w->txtAnno->setText(u(year));  // as a paste would leave it
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
    panels << (w->panAvvio->isVisible() ? QStringLiteral("anno") : QStringLiteral("grafico"));
  }
  EXPECT_EQ(panels, (QStringList{"anno", "anno", "anno", "anno"}));
  EXPECT_EQ(boxesShown(modal), QStringList(4, box("avviso", kYearWarning)));
  // A refused year never creates an archive file.
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.fat")}, QDir::Files), QStringList());
  // Typing: digits only, Enter moves to "Apri" without opening.
  w->txtAnno->clear();
  // Typed keys other than digits are dropped, so "2a0.2-4" leaves "2024".
  testing_support::typeKeys(w->txtAnno, QStringLiteral("2a0.2-4"));
  EXPECT_EQ(w->txtAnno->text(), QStringLiteral("2024"));
  // Enter only moves focus to Apri. The year panel stays until Apri is pressed.
  QTest::keyClick(w->txtAnno, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->btnApri);
  EXPECT_TRUE(w->panAvvio->isVisible());
}

// The 2024 archive is a directory and cannot be read. The 2025 archive holds a total written with
// a letter O in place of a zero, and a record in month 13.
TEST_F(InvoiceReportsTest, AnUnreadableArchiveIsReportedAndTotalsThatDoNotConvertAreNamed) {
  QDir(folder.path()).mkdir(QStringLiteral("2024.fat"));
  store({invoice("1", "15/01/2025", "A", "0,00", "0,00", "0,00", "1O,00"),
         invoice("2", "16/01/2025", "B", "0,00", "0,00", "0,00", "5,00"),
         invoice("3", "16/13/2025", "C", "0,00", "0,00", "0,00", "7,00")});
  TfrmStatistiche* w = openStatistics();
  w->txtAnno->setText(QStringLiteral("2024"));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  // A failed read keeps the year panel, so another year can be typed.
  EXPECT_TRUE(w->panAvvio->isVisible());
  w->txtAnno->setText(QStringLiteral("2025"));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_TRUE(w->panContainer->isVisible());
  // January counts 0 for "1O,00" plus 5,00, which gives 5. The month-13 record belongs to no
  // month.
  EXPECT_EQ(w->memMesi[0]->text(), QStringLiteral("5"));
  // The archive message comes first, for 2024. Then one warning for 2025 names both the amount and
  // the invalid date, in the same format the summaries use.
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("messaggio", kArchiveMessage),
                         box("avviso",
                             "Attenzione: alcune fatture proforma non sono state conteggiate come sono registrate in "
                             "archivio.\r\n\r\n"
                             "Importi non numerici, conteggiati come zero:\r\n"
                             "- scheda 1, fattura proforma n. 1 del 15/01/2025: totale \"1O,00\"\r\n\r\n"
                             "Date di emissione non valide, escluse da ogni periodo:\r\n"
                             "- scheda 3, fattura proforma n. 3 del 16/13/2025")}));
}

// The bar or pie choice outlives closing the window, but the chart's points do not. The first
// showing is bars.
TEST_F(InvoiceReportsTest, TheChartKindIsKeptAcrossShowings) {
  TfrmStatistiche* w = openStatistics();
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_EQ(w->ChartStats->kind(), platform::Chart::Kind::Bar);
  QTest::mouseClick(w->btnTorta, Qt::LeftButton);
  EXPECT_EQ(w->ChartStats->kind(), platform::Chart::Kind::Pie);
  EXPECT_EQ(w->ChartStats->points().size(), 12u);  // the points stay
  QTest::mouseClick(w->btnEsci, Qt::LeftButton);

  // The same instance is shown again. It is back on the year panel, with the chart emptied until
  // Apri is pressed.
  openStatistics();
  EXPECT_TRUE(w->panAvvio->isVisible());
  // No points remain, although the chart kind chosen before is still kept.
  EXPECT_TRUE(w->ChartStats->points().empty());
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_EQ(w->ChartStats->kind(), platform::Chart::Kind::Pie);
  QTest::mouseClick(w->btnBarre, Qt::LeftButton);
  EXPECT_EQ(w->ChartStats->kind(), platform::Chart::Kind::Bar);
  QTest::mouseClick(w->btnEsci, Qt::LeftButton);
  openStatistics();
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_EQ(w->ChartStats->kind(), platform::Chart::Kind::Bar);
}

struct CopiesCase {
  const char* answer;
  int proposed;
};

class CopiesTest : public InvoiceReportsTest, public ::testing::WithParamInterface<CopiesCase> {};

// The copies answer is fed into the printer dialog as its proposed count. Cancelling that dialog
// still records one painted print, with no pages.
TEST_P(CopiesTest, AnyAnswerThatIsNotANumberInRangeProposesOne) {
  TfrmStatistiche* w = openStatistics();
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  // Yes to the print question, then the parametrized text as the copies answer.
  modal.answerBoxes({platform::Answer::Yes});
  modal.answerInput(u(GetParam().answer));
  modal.answerPaintedPrint(std::nullopt);  // the print dialog cancelled
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  ASSERT_EQ(modal.paintedPrints().size(), 1u);
  EXPECT_EQ(modal.paintedPrints()[0].proposedCopies, GetParam().proposed);
  EXPECT_EQ(modal.paintedPrints()[0].pagesPrinted, 0);
}

// Only plain digits making a value from 1 to 999 are taken, and leading zeros are allowed, so
// "007" gives 7. Anything else proposes 1: surrounding spaces, letters, a sign, zero, 1000, or a
// value too large for an int.
INSTANTIATE_TEST_SUITE_P(Answers, CopiesTest,
                         ::testing::Values(CopiesCase{"", 1}, CopiesCase{"1", 1}, CopiesCase{"3", 3},
                                           CopiesCase{" 2", 1}, CopiesCase{"2 ", 1}, CopiesCase{"a", 1},
                                           CopiesCase{"-2", 1}, CopiesCase{"0", 1}, CopiesCase{"007", 7},
                                           CopiesCase{"999", 999}, CopiesCase{"1000", 1},
                                           CopiesCase{"99999999999999999999", 1}));

// Steps through a refused question, a cancelled copies box, and a print of two copies, all on one
// chart.
TEST_F(InvoiceReportsTest, ThePrintAsksThenPrintsOneLandscapePagePerCopyChosen) {
  store({invoice("1", "15/01/2025", "A", "0,00", "0,00", "0,00", "1500,00")});
  TfrmStatistiche* w = openStatistics();
  QTest::mouseClick(w->btnApri, Qt::LeftButton);

  // No to the question, then Cancel on the copies: nothing printed.
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  // Cancelling the copies box stops before the printer dialog, so nothing is painted.
  modal.answerBoxes({platform::Answer::Yes});
  modal.answerInput(std::nullopt);
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  EXPECT_TRUE(modal.paintedPrints().empty());

  // Three proposed, two chosen in the dialog: two pages, landscape.
  modal.answerBoxes({platform::Answer::Yes});
  // Three copies are proposed to the printer dialog, which chooses two. Each copy is one landscape
  // page.
  modal.answerInput(QStringLiteral("3"));
  modal.answerPaintedPrint(2);
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  ASSERT_EQ(modal.paintedPrints().size(), 1u);
  const testing_support::PaintedPrintRecord& print = modal.paintedPrints()[0];
  EXPECT_EQ(print.proposedCopies, 3);
  EXPECT_TRUE(print.landscape);
  EXPECT_EQ(print.pagesPrinted, 2);
  // A landscape page is wider than it is tall.
  EXPECT_GT(print.lastPage.width(), print.lastPage.height());
  // The page holds the chart: January's red bar is on it.
  int red = 0;
  // Samples every second pixel in both directions and counts pure red ones. January's bar has that
  // colour, so over 100 red samples shows that the chart itself was painted.
  for (int y = 0; y < print.lastPage.height(); y += 2)
    for (int x = 0; x < print.lastPage.width(); x += 2)
      if (print.lastPage.pixelColor(x, y) == QColor(0xFF, 0x00, 0x00)) ++red;
  EXPECT_GT(red, 100);

  QStringList asked;
  // Keeps every non-box request, and of the boxes only the questions, so that the order of the
  // three prompts can be checked.
  for (const testing_support::Asked& a : modal.asked())
    if (a.what != QLatin1String("box") || a.kind == platform::BoxKind::Question)
      asked << a.what + QStringLiteral(": ") + a.caption + QStringLiteral(" | ") + a.text + QStringLiteral(" | ") +
                   a.value;
  // The question comes once for each press. The copies box always starts at 1, whatever is
  // answered, and only the print that went ahead reaches the printer with the chart title.
  EXPECT_EQ(asked, (QStringList{u("box:  | Si vuole stampare il presente grafico statistico? | "),
                                u("box:  | Si vuole stampare il presente grafico statistico? | "),
                                u("input: Numero copie da stampare | Copie: | 1"),
                                u("box:  | Si vuole stampare il presente grafico statistico? | "),
                                u("input: Numero copie da stampare | Copie: | 1"),
                                u("printPainted:  | Statistiche incassi annuali | ")}));
}

// With no printer available, the answered question is followed by a message instead of a print.
TEST_F(InvoiceReportsTest, WithoutAPrinterThePrintSaysSoAndPrintsNothing) {
  TfrmStatistiche* w = openStatistics();
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  // The stub reports that no printer is available before the print is pressed.
  modal.setPrinterAvailable(false);
  modal.answerBoxes({platform::Answer::Yes});
  modal.answerInput(QStringLiteral("2"));
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  EXPECT_TRUE(modal.paintedPrints().empty());
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda", "Si vuole stampare il presente grafico statistico?"),
                         box("messaggio", "Attenzione: nessuna stampante disponibile.\n\r\n\rInstallare o collegare "
                                          "una stampante e riprovare.")}));
}

// The year panel and the chart panel are both driven from the keyboard alone: Enter on the year,
// Enter on Apri, then Tab through the chart panel.
TEST_F(InvoiceReportsTest, TheChartPanelIsReachedWithTheKeyboard) {
  TfrmStatistiche* w = openStatistics();
  QApplication::setActiveWindow(w);
  w->txtAnno->setFocus(Qt::OtherFocusReason);
  // The first Enter moves focus to Apri, and the second one presses Apri.
  QTest::keyClick(w->txtAnno, Qt::Key_Return);
  QTest::keyClick(w->btnApri, Qt::Key_Return);
  ASSERT_TRUE(w->panContainer->isVisible());
  // Tab from the chart, which a screen reader reads with its values, along the buttons.
  w->ChartStats->setFocus(Qt::OtherFocusReason);
  QStringList order;
  for (int i = 0; i < 5; ++i) {
    order << w->focusWidget()->objectName();
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, (QStringList{"ChartStats", "btnTorta", "btnBarre", "btnStampa", "btnEsci"}));
  EXPECT_TRUE(w->ChartStats->accessibleDescription().startsWith(u("Statistiche incassi annuali; grafico a barre; ")));
}

// The help picture opens the statistics help window. Hovering a chart button writes its hint to
// the info panel, and hovering the chart clears it.
TEST_F(InvoiceReportsTest, TheStatisticsHelpAndHints) {
  TfrmStatistiche* w = openStatistics();
  QString title;
  modal.onDialog([&](QDialog& d) {
    title = d.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
    return int(QDialog::Rejected);
  });
  QTest::mouseClick(w->imgGuida, Qt::LeftButton);
  EXPECT_EQ(title, u("Grafici statistici incassi mensili."));
  EXPECT_TRUE(TfrmStatistiche::helpText().contains(
      u("A questo punto, facendo clic sul pulsante Apri, si avrà accesso ad una nuova finestra")));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  // An Enter event is sent directly, standing for the mouse moving over a widget.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w->btnTorta, &enter);
  EXPECT_EQ(w->panInfo->text(),
            u("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
  // The chart carries no hint, so entering it leaves the info panel empty.
  QApplication::sendEvent(w->ChartStats, &enter);
  EXPECT_EQ(w->panInfo->text(), QString());
}

}  // namespace
