// The print, preview and PDF windows of both kinds, opened from the real editors' toolbars and
// ended through the scripted seam: the windows as the user sees them, the logo and its
// fallback, print (printed, cancelled, no printer), preview, and the PDF file written,
// replaced, opened or kept, a failed write told with the file's name and the old file whole;
// the PDF read back with poppler for its page, information and texts.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

#include "dialogs/tfrmlogo.h"
#include "documents/documentoutputs.h"
#include "documents/documentpage.h"
#include "tests/documents/editorfixture.h"
#include "tests/support/filelimit.h"
#include "tests/support/windowscript.h"

namespace {

using documents_test::EditorTest;
using documents_test::kKinds;
using documents_test::u;
using platform::Answer;
using platform::BoxKind;

// Asked after every successful PDF write; the answer decides whether the file is opened.
constexpr char kQuestion[] = "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?";
// Compared exactly, including its "\n\r" line-break pairs.
constexpr char kNoPrinter[] =
    "Attenzione: nessuna stampante disponibile.\n\r\n\rInstallare o collegare una stampante e riprovare.";

// What the three windows of one kind show the user, written out.
struct Outputs {
  // Class name of the print window, as its metaObject reports it; the preview and PDF windows
  // follow.
  const char* printWindow;
  const char* previewWindow;
  const char* pdfWindow;
  const char* printCaption;
  // Name passed to the print and preview seams and stored in the window's table.
  const char* reportName;
  const char* pdfFile;
  // The other kind's PDF, which writing this kind's file must leave untouched.
  const char* otherPdfFile;
  // Expected as both the Title and the Subject of the written PDF.
  const char* pdfTitle;
  const char* numberPrefix;
  const char* totalTitle;
};

const Outputs kQuoteOutputs = {"TfrmStampaPrev", "TfrmAnteprimaPrev", "TfrmCrea_PDF_Prev", " Stampa preventivo",
                               "Preventivo",     "Preventivo.pdf",    "Fattura.pdf",       "Preventivo",
                               "Preventivo n. ", "TOT. PREVENTIVO"};
const Outputs kInvoiceOutputs = {"TfrmStampaFat",        "TfrmAnteprimaFat", "TfrmCrea_PDF_Fat", " Stampa fattura proforma",
                                 "Fattura Proforma",     "Fattura.pdf",      "Preventivo.pdf",   "Fattura",
                                 "Fattura Proforma n. ", "TOT. DOCUMENTO"};

// Parameterised over kKinds: k() gives the kind under test, and o() gives that kind's texts.
class DocumentOutputs : public EditorTest {
protected:
  const Outputs& o() const { return k().invoice ? kInvoiceOutputs : kQuoteOutputs; }

  static void press(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // Opens a window from the editor's toolbar and lets `script` drive it while it is shown;
  // returns whether the window had closed when the script returned.
  bool open(const char* toolbarButton, const std::function<void(families::DocumentPrintForm&)>& script) {
    // An empty result from runWindow counts as not closed.
    return testing_support::runWindow<families::DocumentPrintForm>(modal, editor(), [&] { click(toolbarButton); }, script).value_or(false);
  }
  // The action button is named btnStampa in all three windows, whatever its caption says.
  bool pressIn(const char* toolbarButton, const char* button = "btnStampa") {
    return open(toolbarButton, [button](families::DocumentPrintForm& w) { press(&w, button); });
  }

  // Each interaction is flattened to "what:text", so one comparison checks both the order and the
  // content.
  QStringList askedWhat() const {
    QStringList list;
    for (const auto& a : modal.asked()) list << a.what + QLatin1Char(':') + a.text;
    return list;
  }
  // The entry recorded when a window of that class is run.
  QString exec(const char* window) const { return QStringLiteral("exec:") + QString::fromLatin1(window); }

  // A small document on screen.
  void fillDocument() {
    set("txtNumFatt", QStringLiteral("7/2025"));
    set("txtData", QStringLiteral("10/06/2025"));
    set("txtCliente", u("Bianchi Anna"));
    set("txtCodFiscCliente", QStringLiteral("BNCNNA80A41H199Z"));
    set("txtQuant01", QStringLiteral("2"));
    set("txtDesc01", u("Visita specialistica (controllo) è gratuita?"));
    set("txtPrezzo01", QStringLiteral("80,00"));
    set("txtImporto01", QStringLiteral("160,00"));
    set("txtTotFattura", QStringLiteral("160,00"));
    set("memColore", QStringLiteral("1.200 euro"));
  }

  // The PDF is written in the program folder, which here is the test's `folder`.
  QString pdfPath() const { return folder.path(QString::fromLatin1(o().pdfFile)); }
};

// ---------------------------------------------------------------------------------------
// The windows

TEST_P(DocumentOutputs, TheThreeWindowsOfTheKind) {
  // A year archive must be open before the toolbar commands act.
  openYear();
  // The PDF window differs from the other two in its size, background height and button width.
  const struct {
    const char* toolbar;
    const char* window;
    const char* caption;
    const char* button;
    QSize size;
    QSize background;
    int buttonWidth;
  } windows[] = {
      {"cmdStampa", o().printWindow, o().printCaption, "Stampa", {364, 287}, {326, 215}, 145},
      {"cmdAnteprima", o().previewWindow, " Anteprima di stampa", "Mostra anteprima", {364, 287}, {326, 215}, 145},
      {"cmdPDF", o().pdfWindow, " Esporta in PDF", "Crea PDF", {363, 299}, {326, 223}, 137},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    modal.clear();
    // Each window is closed with Annulla, so `closed` must be true.
    const bool closed = open(w.toolbar, [&](families::DocumentPrintForm& f) {
      EXPECT_STREQ(f.metaObject()->className(), w.window);
      EXPECT_EQ(f.windowTitle(), u(w.caption));
      EXPECT_EQ(f.size(), w.size);
      EXPECT_EQ(f.shpSfondo->size(), w.background);
      EXPECT_EQ(f.btnStampa->text(), u(w.button));
      EXPECT_EQ(f.btnAnnulla->text(), QStringLiteral("Annulla"));
      // Both buttons share the same size, font, pointing cursor and a non-empty accessible name.
      for (QPushButton* b : {f.btnAnnulla, f.btnStampa}) {
        EXPECT_EQ(b->size(), QSize(w.buttonWidth, 28));
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_EQ(b->font().family(), QStringLiteral("Verdana"));
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
      }
      // Annulla sits to the left of the action button.
      EXPECT_LT(f.btnAnnulla->x(), f.btnStampa->x());
      EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("imgLogo02")));
      EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("imgLogo02"))->accessibleName().isEmpty());
      // The pictures imgLogo and imgTemp exist but are hidden.
      for (const char* hidden : {"imgLogo", "imgTemp"}) {
        QWidget* picture = f.findChild<QWidget*>(QString::fromLatin1(hidden));
        ASSERT_TRUE(picture) << hidden;
        EXPECT_FALSE(picture->isVisible()) << hidden;
      }
      EXPECT_EQ(f.table().reportName, u(o().reportName));
      press(&f, "btnAnnulla");
    });
    EXPECT_TRUE(closed);
    // Annulla records only the window's own run, so nothing is printed, previewed or asked.
    EXPECT_EQ(askedWhat(), QStringList{exec(w.window)});  // "Annulla": nothing else
  }
  // Cancelling any of the three windows writes no PDF.
  EXPECT_FALSE(folder.exists(QString::fromLatin1(o().pdfFile)));
}

// ---------------------------------------------------------------------------------------
// Print and preview

TEST_P(DocumentOutputs, PrintPrintsTheEditorOnScreenAndAlwaysCloses) {
  openYear();
  fillDocument();
  // Snapshot of the editor, to show that printing changes none of its fields.
  const QStringList before = shownFields();

  EXPECT_TRUE(pressIn("cmdStampa"));
  // The print records the window's run and then the print of the report by name.
  EXPECT_EQ(askedWhat(), (QStringList{exec(o().printWindow), QStringLiteral("print:") + u(o().reportName)}));
  ASSERT_TRUE(modal.lastDocument());
  const QString text = modal.lastDocument()->text();
  EXPECT_TRUE(text.contains(u(o().numberPrefix) + QStringLiteral("7/2025"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("C.F. BNCNNA80A41H199Z"))) << text.toStdString();
  EXPECT_TRUE(text.contains(u(o().totalTitle)));
  EXPECT_FALSE(text.contains(QStringLiteral("Stampa eseguita"))) << "no print stamp";
  EXPECT_FALSE(text.contains(QStringLiteral("Codice articolo"))) << "no placeholder";
  // One A4 page, 595.28 by 841.89 points (210 mm by 297 mm at 72 points per 25.4 mm).
  EXPECT_EQ(modal.lastDocument()->pages.size(), 1u);
  EXPECT_NEAR(modal.lastDocument()->pages[0].paperPt.width(), 595.28, 0.01);
  EXPECT_NEAR(modal.lastDocument()->pages[0].paperPt.height(), 841.89, 0.01);

  // Cancelled in the print dialog: the window closes all the same.
  modal.clear();
  // The print dialog's answer is no; pressIn still returns true because the window closes.
  modal.answerPrint(false);
  EXPECT_TRUE(pressIn("cmdStampa"));
  EXPECT_EQ(askedWhat(), (QStringList{exec(o().printWindow), QStringLiteral("print:") + u(o().reportName)}));

  // No printer: said, nothing printed, and the window closes.
  modal.clear();
  // Without a printer, a plain box (the second of two entries) says so, and nothing is printed.
  modal.setPrinterAvailable(false);
  EXPECT_TRUE(pressIn("cmdStampa"));
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[1].text, u(kNoPrinter));

  EXPECT_EQ(shownFields(), before);
  // After the window closes, only the editor is left on screen.
  EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(k().editor)});
  EXPECT_FALSE(folder.exists(archiveName())) << "no archive read or written";
}

TEST_P(DocumentOutputs, ThePreviewShowsTheSamePageAsThePrintAndCloses) {
  openYear();
  fillDocument();
  set("txtTotImponibile", QString());  // a total emptied by a key and not computed again
  // Printed first so the preview's page can be compared with it.
  ASSERT_TRUE(pressIn("cmdStampa"));
  const QString printed = modal.lastDocument()->text();
  modal.clear();
  modal.setPrinterAvailable(false);  // the preview needs no printer
  EXPECT_TRUE(pressIn("cmdAnteprima"));
  EXPECT_EQ(askedWhat(), (QStringList{exec(o().previewWindow), QStringLiteral("preview:") + u(o().reportName)}));
  // The preview gives the same page text as the print, empty total included.
  EXPECT_EQ(modal.lastDocument()->text(), printed);

  // The page the windows print is the page FillDocumentPage fills.
  platform::ReportPage page =
      documents::documentPage(k().invoice ? documents::invoicePageKind() : documents::quotePageKind());
  documents::FillDocumentPage(k().invoice ? documents::invoicePageKind() : documents::quotePageKind(), page,
                              dialogs::builtInLogo());
  EXPECT_EQ(platform::layOut(page, u(o().reportName)).text(), printed);
}

// Without Logo.bmp the page carries the built-in logo; with it, the file's picture. No box is
// shown either way.
TEST_P(DocumentOutputs, ThePagePrintsLogoBmpOrTheCaduceus) {
  openYear();
  // A solid colour, so a size check and one pixel are enough to tell it from the built-in logo.
  QImage logo(100, 20, QImage::Format_RGB32);
  logo.fill(QColor(200, 30, 30));
  for (bool present : {false, true}) {
    SCOPED_TRACE(present);
    // The file is written only on the second pass, so the first pass sees no Logo.bmp.
    if (present) folder.write(QStringLiteral("Logo.bmp"), dialogs::bmpBytes(logo));
    modal.clear();
    QImage printed;
    EXPECT_TRUE(open("cmdAnteprima", [&printed](families::DocumentPrintForm& w) {
      press(&w, "btnStampa");
      // The picture is read from the report while the window still exists.
      printed = w.repDocumento().find(QStringLiteral("imgLogo"))->picture;
    }));
    const QImage expected = present ? logo : dialogs::builtInLogo();
    ASSERT_EQ(printed.size(), expected.size());
    EXPECT_EQ(printed.pixel(1, 1), expected.pixel(1, 1));
    EXPECT_EQ(modal.boxTexts(), QStringList());
  }
}

// ---------------------------------------------------------------------------------------
// The PDF

TEST_P(DocumentOutputs, CreaPdfWritesTheFileAsksAndOpensItOnYes) {
  openYear();
  fillDocument();
  // The stale file must be replaced without a question, and the other kind's file left alone.
  folder.write(QString::fromLatin1(o().pdfFile), QByteArray("old file"));
  folder.write(QString::fromLatin1(o().otherPdfFile), QByteArray("the other kind's file"));
  modal.answerBoxes({Answer::Yes});
  EXPECT_TRUE(pressIn("cmdPDF"));
  // Three interactions are recorded, with the question box second.
  ASSERT_EQ(modal.asked().size(), 3u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Question);
  EXPECT_EQ(modal.asked()[1].text, u(kQuestion));
  // On Yes, the new file is opened through its quoted path.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + pdfPath() + QLatin1Char('"')});
  const QByteArray bytes = folder.read(QString::fromLatin1(o().pdfFile));
  EXPECT_TRUE(bytes.startsWith("%PDF-1.4")) << "replaced without a question";
  EXPECT_EQ(folder.read(QString::fromLatin1(o().otherPdfFile)), QByteArray("the other kind's file"));
  // Hidden files are counted too. Exactly the two PDFs remain, so no temporary copy is left.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pdf")).size(), 2)
      << "no temporary left";
}

TEST_P(DocumentOutputs, AnyAnswerButNoOpensTheFileAndNoKeepsTheWindowForAnotherPress) {
  openYear();
  fillDocument();
  // The box dismissed without a button counts as Yes.
  modal.answerBoxes({Answer::Cancel});
  EXPECT_TRUE(pressIn("cmdPDF"));
  // Cancel opens the file and closes the window, as Yes does.
  EXPECT_EQ(modal.opened().size(), 1);

  // No: nothing opened, the window stays; a second press writes the file again.
  modal.clear();
  // One No for each of the two presses.
  modal.answerBoxes({Answer::No, Answer::No});
  QByteArray first;
  const bool closed = open("cmdPDF", [&](families::DocumentPrintForm& w) {
    press(&w, "btnStampa");
    EXPECT_TRUE(w.isVisible());
    first = folder.read(QString::fromLatin1(o().pdfFile));
    // Overwritten between presses, so the second read proves that a new write happened.
    folder.write(QString::fromLatin1(o().pdfFile), QByteArray("replaced"));
    press(&w, "btnStampa");
    EXPECT_TRUE(w.isVisible());
    press(&w, "btnAnnulla");
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(modal.boxTexts(), (QStringList{u(kQuestion), u(kQuestion)}));
  EXPECT_EQ(modal.opened(), QStringList());
  const QByteArray second = folder.read(QString::fromLatin1(o().pdfFile));
  EXPECT_TRUE(second.startsWith("%PDF-1.4"));
  // The same page both times: only the moment of writing differs.
  const QRegularExpression date(QStringLiteral("\\(D:[^)]*\\)"));
  // Latin-1 maps each byte to one character, so the binary files compare without loss.
  EXPECT_EQ(QString::fromLatin1(first).replace(date, QString()), QString::fromLatin1(second).replace(date, QString()));
}

TEST_P(DocumentOutputs, AFileThatCannotBeWrittenIsToldByNameTheOldFileStaysAndNothingIsAsked) {
  openYear();
  fillDocument();
  const QString file = QString::fromLatin1(o().pdfFile);
  // The message names the file. The full-disk case adds one more sentence.
  const QString message =
      u("Attenzione: il sistema non permette di esportare la scheda in PDF.\r\n\r\nAccertarsi che il file \"") + file +
      u("\" non sia già aperto e di possedere i privilegi di scrittura nella cartella di installazione del programma.");

  // A full disk: the old file whole, the message with the full-disk sentence.
  folder.write(file, QByteArray("old file"));
  bool stayed = false;
  {
    // The PDF is larger than 1024 bytes, so the write fails and the 8-byte old file must stay as
    // it was.
    testing_support::ScopedFileSizeLimit limit(1024);
    ASSERT_TRUE(limit.ok());
    EXPECT_TRUE(open("cmdPDF", [&](families::DocumentPrintForm& w) {
      press(&w, "btnStampa");
      stayed = w.isVisible();
      press(&w, "btnAnnulla");
    }));
  }
  EXPECT_TRUE(stayed);
  // Only the window's run and the error box are recorded; no question is asked.
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[1].text,
            message + u("\r\n\r\nIl disco è pieno: liberare spazio sul disco e ripetere l'operazione."));
  EXPECT_EQ(folder.read(file), QByteArray("old file"));
  EXPECT_EQ(modal.opened(), QStringList());
  // Only one entry carries the file's name, so no temporary copy is left beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(file).size(), 1) << "no temporary left";

  // A folder where the file should be: the message alone; then, once it is gone, a new press
  // writes the file and asks.
  QFile::remove(folder.path(file));
  // A folder with the file's name makes the write fail for a reason other than space.
  ASSERT_TRUE(QDir(folder.path()).mkdir(file));
  modal.clear();
  // Ok answers the error box, and No answers the question after the second press.
  modal.answerBoxes({Answer::Ok, Answer::No});
  EXPECT_TRUE(open("cmdPDF", [&](families::DocumentPrintForm& w) {
    press(&w, "btnStampa");
    EXPECT_TRUE(w.isVisible());
    // With the folder gone, the second press can write the file and then asks.
    QDir(folder.path()).rmdir(file);
    press(&w, "btnStampa");
    EXPECT_TRUE(w.isVisible());
    press(&w, "btnAnnulla");
  }));
  EXPECT_EQ(modal.boxTexts(), (QStringList{message, u(kQuestion)}));
  EXPECT_TRUE(folder.read(file).startsWith("%PDF-1.4"));
}

// Runs a program and gives its output.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_P(DocumentOutputs, ThePdfReadsBackAsOneA4PageWithItsTitleAndTexts) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  // The test is skipped rather than failed when the reading tools are missing.
  if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
  openYear();
  fillDocument();
  modal.answerBoxes({Answer::No});
  // No keeps the window open, so pressIn reports it as not closed.
  EXPECT_FALSE(pressIn("cmdPDF"));

  const QString info = run(pdfinfo, {pdfPath()});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+%1\n").arg(QString::fromLatin1(o().pdfTitle)))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+%1\n").arg(QString::fromLatin1(o().pdfTitle)))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Velkaro Software\n"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Dorvanti Software\n"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no\n"))));
  // pdfinfo prints the width with more decimals, so only "595.27" and one more digit are matched.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595.27\\d x 841.89 pts \\(A4\\)"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page rot:\\s+0\n"))));

  // Read back with its blanks folded, as a viewer's text extraction gives them.
  const QString text =
      run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath(), QStringLiteral("-")}).simplified();
  for (const QString& expected :
       {u(o().numberPrefix) + QStringLiteral("7/2025"), QStringLiteral("Data emissione:  10/06/2025"),
        u("Bianchi Anna"), QStringLiteral("C.F. BNCNNA80A41H199Z"), u(o().totalTitle), QStringLiteral("160,00"),
        QStringLiteral("Totale terapia:  1.200 euro"), u("sarà emessa contestualmente")})
    EXPECT_TRUE(text.contains(expected.simplified())) << expected.toStdString() << "\n" << text.toStdString();
  // Only the description up to its closing parenthesis must appear in the text.
  EXPECT_TRUE(text.contains(u("Visita specialistica (controllo)"))) << text.toStdString();

  // On bytes: content streams without a filter, fonts named not embedded, the viewer asked to
  // show the title and not to scale the page; no outline, no encryption.
  const QByteArray bytes = folder.read(QString::fromLatin1(o().pdfFile));
  EXPECT_FALSE(bytes.contains("/FlateDecode"));
  EXPECT_FALSE(bytes.contains("/FontFile"));
  // The trailing blank keeps "/Helvetica " from also matching "/Helvetica-Bold".
  EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica "));
  EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica-Bold "));
  EXPECT_TRUE(bytes.contains("/DisplayDocTitle true"));
  EXPECT_TRUE(bytes.contains("/PrintScaling /None"));
  EXPECT_TRUE(bytes.contains("/Filter /DCTDecode")) << "the logo as JPEG";
  EXPECT_FALSE(bytes.contains("/Outlines"));
  EXPECT_FALSE(bytes.contains("/Encrypt"));
}

// kindName gives each instance a readable suffix, so failures name the kind.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentOutputs, ::testing::ValuesIn(kKinds), documents_test::kindName);

}  // namespace
