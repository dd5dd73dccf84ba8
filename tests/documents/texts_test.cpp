// The words of the quotes and pro-forma invoices as the user must read them, written out here
// and checked on the real editors of both kinds: the caption of every window the toolbar opens
// with its buttons' texts, the additional information's captions and the names of the files
// the outputs and the export write; the editors' caption, ready text and save messages; and the
// statistics window's caption, warning, print question and copies query.
#include <QDialog>
#include <QTableView>
#include <functional>

#include "common/programfolder.h"
#include "documents/invoicereports.h"
#include "documents/yearmenus.h"
#include "tests/documents/editorfixture.h"
#include "tests/support/controltexts.h"
#include "tests/support/listwindowtexts.h"

namespace {

using documents_test::EditorTest;
using documents_test::kKinds;
using documents_test::kindName;
using documents_test::u;
using platform::Answer;
using testing_support::box;
using testing_support::boxesShown;
using testing_support::ExportWindowShown;
using testing_support::pressIn;
using testing_support::showExportWindow;

// Each test runs once for every entry of kKinds, so one set of expectations covers both the quote
// editor and the pro-forma invoice editor; byKind picks the text that belongs to the kind under
// test.
class DocumentTexts : public EditorTest {
protected:
  // Runs `script` on the next modal window while it is shown.
  void onNextDialog(const std::function<void(QDialog&)>& script) {
    // The handler returns the dialog's own result after the script has run, so whichever button
    // the script pressed decides what the modal call reports back to the editor.
    modal.onDialog([script](QDialog& d) {
      script(d);
      return d.result();
    });
  }
  // Returns invoiceText when the current kind's invoice flag is set and quoteText otherwise; for
  // example, the PDF test gets "Fattura.pdf" for invoices and "Preventivo.pdf" for quotes.
  const char* byKind(const char* quoteText, const char* invoiceText) const {
    return k().invoice ? invoiceText : quoteText;
  }
};

// Clicks each toolbar button in turn and, while the window it opens is shown, records that
// window's caption and the texts of the listed controls, then compares both with the expected
// ones.
TEST_P(DocumentTexts, EveryWindowOfTheToolbarShowsItsCaptionAndButtons) {
  openYear();
  // An empty quoteCaption means the quote editor must not have that button at all; the import and
  // summary buttons exist only on the invoice editor.
  struct Case {
    const char* button;
    const char* quoteCaption;  // "" when the quote has no such button
    const char* invoiceCaption;
    std::vector<testing_support::ControlText> texts;  // buttons and captions, the same for both
  };
  const Case cases[] = {
      {"cmdTrova", " Trova preventivi in archivio", " Trova fatture proforma in archivio",
       {{"btnCerca", "Cerca"}, {"btnAnnulla", "Chiudi"}}},
      {"cmdSospese", " Riepilogo preventivi per prestazioni soggette a IVA",
       " Riepilogo fatture proforma per prestazioni soggette a IVA",
       {{"btnTrova", "Trova"}, {"btnStampa", "Stampa"}, {"btnChiudi", "Chiudi"}}},
      {"cmdAnteprima", " Anteprima di stampa", " Anteprima di stampa",
       {{"btnStampa", "Mostra anteprima"}, {"btnAnnulla", "Annulla"}}},
      {"cmdStampa", " Stampa preventivo", " Stampa fattura proforma",
       {{"btnStampa", "Stampa"}, {"btnAnnulla", "Annulla"}}},
      {"cmdPDF", " Esporta in PDF", " Esporta in PDF", {{"btnStampa", "Crea PDF"}, {"btnAnnulla", "Annulla"}}},
      {"cmdEsporta", " Esporta archivio preventivi in Microsoft Excel",
       " Esporta archivio fatture proforma in Microsoft Excel",
       {{"panInfo", "Esportazione archivio in Microsoft Excel."}}},
      {"cmdImporta", "", " Importa dati da preventivo", {}},
      {"cmdRiepAnnuale", "", " Velkaro 3.0 - Riepilogo annuale fatture proforma emesse",
       {{"lblTipologia", "Tipologia riepilogo:"}}},
      {"cmdRiepMensile", "", " Velkaro 3.0 - Riepilogo mensile fatture proforma emesse",
       {{"lblTipologia", "Tipologia riepilogo:"},
        {"lblApri", "Selezionare un mese dell'anno e premere Visualizza."}}},
      {"cmdRiepTrimestrale", "", " Velkaro 3.0 - Riepilogo trimestrale fatture proforma emesse",
       {{"lblTipologia", "Tipologia riepilogo:"},
        {"lblApri", "Selezionare un trimestre dell'anno e premere Visualizza."}}},
      {"cmdDatiComputer", " Altre informazioni", " Altre informazioni",
       {{"lblCampo01", "Tessera sanitaria n."},
        {"lblCampo02", "Sconti applicati:"},
        {"lblCampo05", "Totale terapia:"},
        {"lblCampo04", "Rateazione:"},
        {"lblCampo03", "Stato pagamenti:"},
        {"lblCampo06", "Interessi di mora:"}}},
  };
  // The cases run one after another on the same open editor, so every window must close before the
  // next button is clicked.
  for (const Case& c : cases) {
    const char* caption = byKind(c.quoteCaption, c.invoiceCaption);
    // A button with no caption for this kind must be absent, so the test only checks that no
    // button by that name exists and skips the click.
    if (!*caption) {
      EXPECT_FALSE(editor()->findChild<QAbstractButton*>(QString::fromLatin1(c.button))) << c.button;
      continue;
    }
    SCOPED_TRACE(c.button);
    // Clearing the recorded windows first makes the count below cover only this button's click.
    modal.clear();
    QString shownCaption;
    std::pair<QStringList, QStringList> seen;
    // The caption and texts can only be read while the modal window is shown, so they are captured
    // inside the handler rather than after the click.
    modal.onDialog([&](QDialog& d) {
      shownCaption = d.windowTitle();
      seen = testing_support::shownAndExpected(&d, c.texts);
      // Rejecting closes each window as if it were cancelled, so none of them searches, prints or
      // exports anything.
      return int(QDialog::Rejected);
    });
    click(c.button);
    // Exactly one window per button: a second one would mean the click opened a follow-up window
    // that the expectations do not cover.
    EXPECT_EQ(modal.dialogsShown().size(), 1);
    EXPECT_EQ(shownCaption, u(caption));
    // The first list holds the texts shown and the second the texts expected, so a mismatch prints
    // both lists side by side.
    EXPECT_EQ(seen.first, seen.second);
  }
}

// Checks the editor's caption for the year opened, its ready text, and the information box that
// each of three record commands shows.
TEST_P(DocumentTexts, TheEditorShowsItsCaptionItsReadyTextAndItsSaveMessages) {
  openYear();
  EXPECT_EQ(editor()->windowTitle(), u(byKind(" Velkaro 3.0 - Archivio preventivi anno 2025",
                                              " Velkaro 3.0 - Archivio fatture proforma anno 2025")));
  EXPECT_EQ(text("panInfo"), u("Pronto per archiviare una nuova scheda..."));

  // First on the empty archive, then a new document saved twice: appended, then updated.
  struct Step {
    const char* button;
    const char* message;
  };
  // The order matters: cmdPrimo runs while the archive is still empty, the first save appends the
  // card, and the second save updates it because the card now has a stored position.
  const Step steps[] = {
      {"cmdPrimo", "L'archivio non contiene nessuna scheda."},
      {"cmdSalva", "La scheda corrente è stata inserita in archivio."},
      {"cmdSalva", "Le modifiche apportate alla scheda corrente sono state salvate in archivio."},
  };
  // The fields are filled before the loop so that both saves in the steps work on the same card.
  fillRequired();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.message);
    modal.clear();
    click(s.button);
    // Each step must show exactly one box, of the information kind, with that step's message.
    EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", s.message)});
  }
}

// The PDF must go to the file named after the kind, not to the other kind's file, and its full
// quoted path must be offered for opening.
TEST_P(DocumentTexts, ThePdfIsWrittenToTheKindsFileAndOfferedForOpening) {
  openYear();
  fillRequired();
  const char* file = byKind("Preventivo.pdf", "Fattura.pdf");
  // The single Yes answers the question that follows the export, which is what leads to the file
  // being offered for opening.
  modal.answerBoxes({Answer::Yes});
  onNextDialog([&](QDialog& d) {
    pressIn(&d, "btnStampa");
    // If pressing btnStampa leaves the dialog open, btnAnnulla closes it so that the modal call
    // can return.
    if (d.isVisible()) pressIn(&d, "btnAnnulla");
  });
  click("cmdPDF");
  // A real PDF begins with the "%PDF-" header, so this checks the written content as well as the
  // file name.
  EXPECT_TRUE(folder.read(QString::fromLatin1(file)).startsWith("%PDF-")) << file;
  EXPECT_FALSE(folder.exists(QString::fromLatin1(byKind("Fattura.pdf", "Preventivo.pdf"))));
  // The path is wrapped in double quotes, e.g. "<program folder>Fattura.pdf" with the quote marks
  // included.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QString::fromLatin1(file) +
                                        QLatin1Char('"')});
}

// The export asks two questions, one before it starts and one after it finishes, and the two Yes
// answers lead it to write the kind's file and then offer it for opening.
TEST_P(DocumentTexts, TheExportWritesTheKindsFileAfterItsTwoQuestions) {
  // A stored record gives the export at least one row to write.
  store({{{QStringLiteral("NumFatt"), QStringLiteral("1")}, {QStringLiteral("Cliente"), QStringLiteral("Bianchi")}}});
  openYear();
  const char* file = byKind("Preventivi.xls", "Fatture.xls");
  modal.answerBoxes({Answer::Yes, Answer::Yes});
  // showExportWindow runs the click and returns what the export window showed, including its help
  // title, which is checked at the end.
  const ExportWindowShown shown = showExportWindow(modal, [&] { click("cmdEsporta"); });
  // Both boxes are questions and must appear in this order, with the CR LF pairs exactly as the
  // user sees them.
  EXPECT_EQ(boxesShown(modal),
            (QStringList{box("domanda",
                             "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                             "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
                         box("domanda",
                             "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file "
                             "di Excel?")}));
  EXPECT_TRUE(folder.exists(QString::fromLatin1(file))) << file;
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QString::fromLatin1(file) +
                                        QLatin1Char('"')});
  EXPECT_FALSE(shown.helpTitle.isEmpty());
}

// The statistics window of the invoices, reached through the invoice year menu.
class StatisticsTexts : public testing_support::RegistryTest {
protected:
  // Fixes the clock at one set moment, so that the year the window starts from is the same on
  // every run, and registers the start window, the invoice year menu, the invoice editor and the
  // statistics window.
  StatisticsTexts() {
    common::setClock([] { return QDateTime(QDate(2025, 6, 10), QTime(9, 5, 42)); });
    add<TfrmAvvio>();
    add<TfrmMenuFatture>();
    add<TfrmFatture>();
    add<TfrmStatistiche>();
  }
  // Passing an empty clock keeps later tests from inheriting the fixed moment.
  ~StatisticsTexts() override { common::setClock({}); }

  // Reaches the statistics window the way the user does: it shows the invoice year menu, hides the
  // start window, clicks btnApriRiepStats and returns the instance registered as frmStatistiche.
  TfrmStatistiche* openStatistics() {
    platform::showStartupWindow(QStringLiteral("frmMenuFatture"));
    platform::StartupRegistry::find(QStringLiteral("frmAvvio"))->hide();
    QTest::mouseClick(platform::StartupRegistry::find(QStringLiteral("frmMenuFatture"))
                          ->findChild<QPushButton*>(QStringLiteral("btnApriRiepStats")),
                      Qt::LeftButton);
    // The cast relies on the instance registered as frmStatistiche being the TfrmStatistiche added
    // in the constructor.
    return static_cast<TfrmStatistiche*>(platform::StartupRegistry::find(QStringLiteral("frmStatistiche")));
  }
  // Every question and input the user was asked, as "kind: caption | text | value".
  QStringList asked() const {
    // Joins each recorded request into one string, e.g. "box:  | question | " for a box with no
    // caption and no value, so that the order and kind of every request can be compared in one
    // check.
    QStringList all;
    for (const testing_support::Asked& a : modal.asked())
      all << a.what + QStringLiteral(": ") + a.caption + QStringLiteral(" | ") + a.text + QStringLiteral(" | ") + a.value;
    return all;
  }
};

TEST_F(StatisticsTexts, TheWindowShowsItsCaptionAndWarnsOfAShortYear) {
  TfrmStatistiche* w = openStatistics();
  ASSERT_TRUE(w && w->isVisible());
  EXPECT_EQ(w->windowTitle(), u(" Velkaro 3.0 - Statistiche fatturato"));
  const std::vector<testing_support::ControlText> texts = {
      {"lblApri", "Indicare l'anno solare e premere Apri."},
      {"btnApri", "Apri"},
      {"btnTorta", "Visualizza grafico a torta"},
      {"btnBarre", "Visualizza grafico a barre"},
      {"btnStampa", "Stampa grafico"},
      {"btnEsci", "Esci"},
  };
  const auto seen = testing_support::shownAndExpected(w, texts);
  EXPECT_EQ(seen.first, seen.second);
  // A two-digit year is refused: only the warning box appears, and panAvvio stays visible because
  // no year was opened.
  w->txtAnno->setText(QStringLiteral("25"));
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  EXPECT_EQ(boxesShown(modal),
            QStringList{box("avviso", "Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
  EXPECT_TRUE(w->panAvvio->isVisible());
}

// Checks the print question when it is declined, and then the copies query that follows when it is
// accepted.
TEST_F(StatisticsTexts, ThePrintAsksItsQuestionAndThenTheNumberOfCopies) {
  TfrmStatistiche* w = openStatistics();
  ASSERT_TRUE(w);
  // Apri is pressed with the year the window starts with, so the chart container must become
  // visible before btnStampa is tried.
  QTest::mouseClick(w->btnApri, Qt::LeftButton);
  ASSERT_TRUE(w->panContainer->isVisible());
  // With No, only the question is asked and the copies query never appears.
  modal.answerBoxes({Answer::No});
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  EXPECT_EQ(asked(), QStringList{u("box:  | Si vuole stampare il presente grafico statistico? | ")});
  // The records are cleared so that the second print's requests are compared on their own.
  modal.clear();
  modal.answerBoxes({Answer::Yes});
  // Cancelling the copies query, which offers 1 by default, must leave nothing printed.
  modal.answerInput(std::nullopt);
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  EXPECT_EQ(asked(), (QStringList{u("box:  | Si vuole stampare il presente grafico statistico? | "),
                                  u("input: Numero copie da stampare | Copie: | 1")}));
  EXPECT_TRUE(modal.paintedPrints().empty());
}

// Tests get a kind's name as their suffix, so a failure shows whether it happened on quotes or on
// invoices.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentTexts, ::testing::ValuesIn(kKinds), kindName);

}  // namespace
