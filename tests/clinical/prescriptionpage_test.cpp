// The prescription page, previewed and printed from the prescription editor: the texts the
// page shows after filling, its wrapped rows cut at their height, the centred quantities, the
// logo and its fallback, and the two windows through the scripted seam.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>
#include <new>
#include <stdexcept>

#include "clinical/clinicalwindows.h"
#include "clinical/tfrmprescrizioni.h"
#include "dialogs/tfrmlogo.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "tests/support/files.h"
#include "tests/support/shellfixture.h"
#include "tests/support/windowscript.h"

namespace {

using platform::Answer;
using platform::BoxKind;
using platform::LaidOutRun;
using platform::LaidOutShape;
using platform::ReportDocument;
using platform::ReportPage;

// Millimetres to points: 72 points per inch over 25.4 mm per inch, about 2.8346, so the 10 mm
// margin is about 28.35 pt.
constexpr double kPtPerMm = 72.0 / 25.4;
// 72 points per inch over 96 units per inch gives 0.75. The width check below takes two of these,
// 1.5 pt, off the right edge of a row box.
constexpr double kUnit = 0.75;  // one report unit (1/96 inch) in points

// Pads to two digits with zeros, so two(3) gives "03" and two(12) gives "12". This matches control
// names such as txtPresc03.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A box of the page (millimetres inside the 10 mm margins) on the paper, in points.
QRectF paperBox(const QRectF& mm) {
  // Adds the margin before scaling. The row box (2, 146, 115, 15) lands at left 12 × 2.8346 ≈
  // 34.02 pt, top 156 × 2.8346 ≈ 442.20 pt, width ≈ 325.98 pt and height ≈ 42.52 pt.
  return QRectF((mm.left() + 10) * kPtPerMm, (mm.top() + 10) * kPtPerMm, mm.width() * kPtPerMm, mm.height() * kPtPerMm);
}

// All four edges must agree within 1e-6. A run is therefore matched to a box only when its clip is
// that very box, not when it merely overlaps it.
bool near(const QRectF& a, const QRectF& b) {
  return std::abs(a.left() - b.left()) < 1e-6 && std::abs(a.top() - b.top()) < 1e-6 &&
         std::abs(a.width() - b.width()) < 1e-6 && std::abs(a.height() - b.height()) < 1e-6;
}

// The runs of a document laid out in one box (a run is clipped to its box).
std::vector<LaidOutRun> runsIn(const ReportDocument& document, const QRectF& mm) {
  // Only the first page is searched. A box with no run gives an empty vector, which the callers'
  // size assertions turn into a failure.
  std::vector<LaidOutRun> runs;
  for (const LaidOutRun& r : document.pages.at(0).runs)
    if (near(r.clip, paperBox(mm))) runs.push_back(r);
  return runs;
}

// A prescription of more than four lines even in the widest column (a text set by code is
// not held to what can be typed, and prints whole).
const QString kLongRow = QStringLiteral(
    "AMOXICILLINA E ACIDO CLAVULANICO 875 MG + 125 MG compresse rivestite con film, una compressa ogni dodici ore "
    "per sei giorni dopo i pasti principali; sospendere in caso di eruzioni cutanee, diarrea persistente o febbre "
    "e contattare subito il medico curante; conservare a temperatura inferiore a 25 gradi nella confezione "
    "originale, lontano dalla portata dei bambini");

// The prescription editor on screen, as both windows read it.
class PrescriptionPage : public testing_support::RegistryTest {
protected:
  // Both windows are registered before the startup window is shown by name. The editor is
  // therefore on screen when each test starts, and `editor` points at it.
  PrescriptionPage() {
    add<TfrmAvvio>();
    editor = add<TfrmPrescrizioni>();
    platform::showStartupWindow(QStringLiteral("frmPrescrizioni"));
  }

  // A missing control fails the test with its name instead of being dereferenced. An ASSERT inside
  // this void helper returns only from the helper, not from the test.
  void put(const QString& control, const QString& text) {
    QWidget* c = editor->control(control);
    ASSERT_TRUE(c) << control.toStdString();
    platform::setControlText(c, text);
  }
  void put(const char* control, const QString& text) { put(QString::fromLatin1(control), text); }
  // Reads back through the same platform accessor that put writes through. The tests use it to
  // show that printing leaves the editor's text as it was.
  QString shown(const QString& control) const { return platform::controlText(editor->control(control)); }

  // Finds the button by object name among the window's children. A missing name fails with that
  // name streamed into the message.
  static void click(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // Opens a page window from the editor's toolbar and lets `script` drive it while it is
  // shown; returns whether the window had closed when the script returned.
  template <class Window>
  bool open(const char* toolbarButton, const std::function<void(Window&)>& script) {
    // The first lambda opens the window from the editor's toolbar, and the script then runs while
    // that window is shown. An empty result from runWindow counts as "not closed", so a test that
    // expects true fails instead of reading a missing value.
    return testing_support::runWindow<Window>(modal, editor, [&] {
             QAbstractButton* b = editor->toolbarButton(QString::fromLatin1(toolbarButton));
             // EXPECT rather than ASSERT because this lambda returns void, and a missing toolbar
             // button should be reported without stopping the script path.
             EXPECT_TRUE(b) << toolbarButton;
             if (b) QTest::mouseClick(b, Qt::LeftButton);
           }, script).value_or(false);
  }
  // Prints the page from the editor's print button and returns the page as filled.
  ReportPage printedPage() {
    // The page is copied inside the script, right after the print button is clicked, while the
    // window still exists. Once open returns, the window is gone.
    ReportPage page;
    const bool closed = open<TfrmStampaPresc>("cmdStampa", [&page](TfrmStampaPresc& w) {
      click(&w, "btnStampa");
      page = w.repDocumento();
    });
    // Every caller expects the print to succeed and the window to close.
    EXPECT_TRUE(closed);
    return page;
  }
  // The document the last print or preview received.
  const ReportDocument& lastDocument() const {
    // An empty static document stands in when nothing has been printed or previewed yet. Callers
    // can then call text() or read pages without a null check, and the returned reference stays
    // valid for the whole run.
    static const ReportDocument none;
    return modal.lastDocument() ? *modal.lastDocument() : none;
  }

  // A missing box yields "<no box NAME>" instead of a crash, so the EXPECT_EQ failure message
  // names the box.
  static QString textOf(const ReportPage& page, const QString& box) {
    const platform::ReportObject* o = page.find(box);
    return o ? o->text : QStringLiteral("<no box %1>").arg(box);
  }

  // Flattens each recorded modal request as "what:text". For example, "exec:TfrmStampaPresc"
  // records the window and "print:Prescrizione Medica" records the report.
  QStringList askedWhat() const {
    QStringList list;
    for (const auto& a : modal.asked()) list << a.what + QLatin1Char(':') + a.text;
    return list;
  }

  TfrmPrescrizioni* editor = nullptr;
};

// Every box the page fills: what the editor shows and what the page prints, its prefix
// written out as it must print.
struct Filled {
  // Object name shared by the editor's control and the page's box.
  const char* box;
  // Text put into the editor, with stray blanks at one or both ends.
  const char* typed;
  // Text the page must show: the trimmed value, behind its prefix where the box has one.
  const char* printed;
};

// Only the ends of each value are trimmed: the inner double blank of "Dott. Verdi  Luca" survives
// onto the page. A prefixed box prints its prefix, two blanks, then the value, so "05/03/2024 "
// becomes "Data emissione:  05/03/2024".
const Filled kEveryBox[] = {
    {"txtStudioMedico", "  Studio Medico Bianchi ", "Studio Medico Bianchi"},
    {"txtIntRigo02", " Via Emilia 3 ", "Via Emilia 3"},
    {"txtIntRigo03", "47521 Cesena (FC)  ", "47521 Cesena (FC)"},
    {"txtIntRigo04", "  Tel. 0547 000000", "Tel. 0547 000000"},
    {"txtNumFatt", " 12/2024 ", "Prescrizione n. 12/2024"},
    {"txtData", "05/03/2024 ", "Data emissione:  05/03/2024"},
    {"txtLuogo", " Forlì", "Luogo:  Forlì"},
    {"txtMedico", " Dott. Verdi  Luca ", "Dott. Verdi  Luca"},
    {"txtCodFiscMed", "VRDLCU70A01C573X", "VRDLCU70A01C573X"},
    {"txtTipologia", "  Esami di laboratorio ", "Esami di laboratorio"},
    {"txtPriorita", " B ", "B"},
    {"txtQuesito", " Controllo [annuale] ", "Controllo [annuale]"},
    {"txtPaziente", "   Rossi Mario   ", "Cognome e nome:  Rossi Mario"},
    {"txtSesso", "M", "Sesso:  M"},
    {"txtDataNasc", " 01/02/1970 ", "Data di nascita:  01/02/1970"},
    {"txtCodFisc", "RSSMRA70B01D704X", "Codice fiscale:  RSSMRA70B01D704X"},
    {"txtRecapito", " 333 1234567 ", "Recapito:  333 1234567"},
    {"txtTessera", " 80380001234567890123 ", "Tessera sanitaria n.  80380001234567890123"},
    {"txtAsl", " AUSL Romagna ", "ASL di provenienza:  AUSL Romagna"},
    {"txtIndirizzo", " Via Roma 1 48121 Ravenna RA ", "Indirizzo:  Via Roma 1 48121 Ravenna RA"},
    {"txtEsenzione", " E01 ", "Esenzione:  E01"},
};

// ---------------------------------------------------------------------------------------
// The texts

TEST_F(PrescriptionPage, EveryBoxPrintsTheEditorsTextTrimmedBehindItsPrefix) {
  // Fills every header and patient box, then all seven prescription rows, each with blanks around
  // it.
  for (const Filled& f : kEveryBox) put(f.box, QString::fromUtf8(f.typed));
  // Seven rows, the same count of Presc, Quant and Nota fields that the record layout holds.
  for (int k = 1; k <= 7; ++k) {
    put(QStringLiteral("txtPresc") + two(k), QStringLiteral("  Farmaco %1  ").arg(k));
    put(QStringLiteral("txtQuant") + two(k), QStringLiteral(" %1 ").arg(k));
    put(QStringLiteral("txtNota") + two(k), QStringLiteral(" nota %1 ").arg(k));
  }
  const ReportPage page = printedPage();

  // Each failure is tagged with its box name, so one wrong box does not hide the others.
  for (const Filled& f : kEveryBox) EXPECT_EQ(textOf(page, QString::fromLatin1(f.box)), QString::fromUtf8(f.printed)) << f.box;
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(textOf(page, QStringLiteral("txtPresc") + two(k)), QStringLiteral("Farmaco %1").arg(k));
    EXPECT_EQ(textOf(page, QStringLiteral("txtQuant") + two(k)), QString::number(k));
    EXPECT_EQ(textOf(page, QStringLiteral("txtNota") + two(k)), QStringLiteral("nota %1").arg(k));
  }
  // Only the fixed start and the date are compared; the time after "alle ore" can change between
  // printing and checking.
  const QString stamp = textOf(page, QStringLiteral("txtCalce"));
  EXPECT_TRUE(stamp.startsWith(QStringLiteral("Stampa eseguita in data ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(" alle ore ")))
      << stamp.toStdString();

  // What the page shows, line by line in reading order: the values beside the fixed titles.
  const QString text = lastDocument().text();
  // Each expected line is wrapped in newlines, so it must be a whole line of the document text and
  // not part of a longer one.
  for (const char* expected :
       {"\nDATI PAZIENTE\n", "\nCognome e nome:  Rossi Mario Codice fiscale:  RSSMRA70B01D704X\n",
        "\nSesso:  M Data di nascita:  01/02/1970 Recapito:  333 1234567\n",
        "\nTessera sanitaria n.  80380001234567890123 ASL di provenienza:  AUSL Romagna\n",
        "\nIndirizzo:  Via Roma 1 48121 Ravenna RA Esenzione:  E01\n",
        // Each value box of the request stands a little above its caption.
        "\nEsami di laboratorio\nTipologia prescrizione :\n", "\nB\nPriorità :\n",
        "\nControllo [annuale]\nQuesito diagnostico :\n", "\nPRESCRIZIONE Q.TA' NOTA\n",
        "\nFarmaco 1 1 nota 1\n", "\nFarmaco 7 7 nota 7\n", "\nCOGNOME E NOME DEL MEDICO CODICE FISCALE DEL MEDICO\n",
        "\nDott. Verdi  Luca VRDLCU70A01C573X\n", "\nFIRMA DEL MEDICO\n"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The header block comes first, from the practice name down to the place, in that order.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Studio Medico Bianchi\nVia Emilia 3\n47521 Cesena (FC)\nTel. 0547 000000\n"
                                             "Prescrizione n. 12/2024\nData emissione:  05/03/2024\nLuogo:  Forlì\n")))
      << text.toStdString();
  // The footer stamp is the very last text on the page.
  EXPECT_TRUE(text.endsWith(stamp)) << text.toStdString();

  // Printing only reads the editor.
  EXPECT_EQ(shown(QStringLiteral("txtPaziente")), QStringLiteral("   Rossi Mario   "));
  // Printing creates no "2024.med" file in the program folder.
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.med")));
}

TEST_F(PrescriptionPage, AnEmptyPrescriptionPrintsThePrefixesAloneAndSevenEmptyRows) {
  // The header the settings gave is emptied too: nothing on screen at all.
  for (const Filled& f : kEveryBox) put(f.box, QString());
  const ReportPage page = printedPage();
  // Boxes that carry a fixed prefix keep it, with its two trailing blanks, when their value is
  // empty.
  const std::pair<const char*, const char*> prefixes[] = {
      {"txtNumFatt", "Prescrizione n. "},       {"txtData", "Data emissione:  "},
      {"txtLuogo", "Luogo:  "},                 {"txtPaziente", "Cognome e nome:  "},
      {"txtSesso", "Sesso:  "},                 {"txtDataNasc", "Data di nascita:  "},
      {"txtCodFisc", "Codice fiscale:  "},      {"txtRecapito", "Recapito:  "},
      {"txtTessera", "Tessera sanitaria n.  "}, {"txtAsl", "ASL di provenienza:  "},
      {"txtIndirizzo", "Indirizzo:  "},         {"txtEsenzione", "Esenzione:  "},
  };
  for (const auto& [box, prefix] : prefixes) EXPECT_EQ(textOf(page, QString::fromLatin1(box)), QString::fromUtf8(prefix)) << box;
  // Boxes without a prefix print nothing when empty, and so do the 21 row boxes added below.
  QStringList empty = {"txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtMedico",
                       "txtCodFiscMed",   "txtTipologia", "txtPriorita",  "txtQuesito"};
  for (int k = 1; k <= 7; ++k)
    empty << QStringLiteral("txtPresc") + two(k) << QStringLiteral("txtQuant") + two(k) << QStringLiteral("txtNota") + two(k);
  for (const QString& box : empty) EXPECT_EQ(textOf(page, box), QString()) << box.toStdString();

  // Nothing of the design's placeholders reaches the paper.
  const QString text = lastDocument().text();
  // The design's box names all start with "txt". None of them may appear in the document text.
  EXPECT_FALSE(text.contains(QStringLiteral("txt"))) << text.toStdString();
  // Runs on one line are joined by a blank of their own.
  EXPECT_TRUE(text.contains(QStringLiteral("\nSesso:   Data di nascita:   Recapito:  \n"))) << text.toStdString();
}

TEST_F(PrescriptionPage, ALongRowWrapsAndStopsAtItsLastWholeLine) {
  put("txtPresc03", kLongRow);
  put("txtNota05", kLongRow);
  put("txtPresc04", QStringLiteral("Paracetamolo 500 mg"));
  const QString address = QStringLiteral("Via Giuseppe Garibaldi 123 48121 Ravenna RA ").repeated(4).trimmed();
  put("txtIndirizzo", address);
  // The returned page is not needed here; the laid-out runs are read from lastDocument instead.
  printedPage();
  const ReportDocument& document = lastDocument();

  // 8 pt lines are 9.6 pt apart: a 15 mm box holds four of them inside its insets.
  const struct {
    QRectF mm;
    int lines;
  } rows[] = {{QRectF(2, 146, 115, 15), 4}, {QRectF(140, 178, 47.5, 15), 4}};
  for (const auto& row : rows) {
    // Each laid-out line of a wrapped box is a separate run with the box as its clip.
    const std::vector<LaidOutRun> runs = runsIn(document, row.mm);
    ASSERT_EQ(int(runs.size()), row.lines);
    const QRectF box = paperBox(row.mm);
    QStringList words;
    for (const LaidOutRun& r : runs) {
      // Every line whole inside the box: its capitals and its descenders.
      EXPECT_GE(r.origin.y() - 0.9053 * 8, box.top());
      EXPECT_LE(r.origin.y() + 0.2119 * 8, box.bottom());
      // The line's measured width must end 1.5 pt inside the right edge, with 1e-9 of slack for
      // rounding.
      EXPECT_LE(r.origin.x() + platform::textWidthPt(r.text, r.font), box.right() - 2 * kUnit + 1e-9) << r.text.toStdString();
      words << r.text;
    }
    // Rejoined with single blanks, the lines must form the start of the long text. Wrapping
    // therefore breaks at blanks and drops no word before the cut.
    const QString printed = words.join(QLatin1Char(' '));
    EXPECT_TRUE(kLongRow.startsWith(printed)) << printed.toStdString();
    // Shorter than the whole: what does not fit is left out rather than squeezed in.
    EXPECT_LT(printed.size(), kLongRow.size()) << "the rest is not printed";
  }
  // The next row starts in its own box, untouched by the long one above it.
  const std::vector<LaidOutRun> next = runsIn(document, QRectF(2, 162, 115, 15));
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].text, QStringLiteral("Paracetamolo 500 mg"));

  // A one-line box is cut at its edge instead.
  const std::vector<LaidOutRun> cut = runsIn(document, QRectF(2, 71.2, 137, 4));
  ASSERT_EQ(cut.size(), 1u);
  const QString whole = QStringLiteral("Indirizzo:  ") + address;
  EXPECT_TRUE(whole.startsWith(cut[0].text)) << cut[0].text.toStdString();
  EXPECT_LT(cut[0].text.size(), whole.size());
}

TEST_F(PrescriptionPage, QuantitiesStandCentredInTheirColumn) {
  const char* const quantities[] = {"1", "12", "1 confezione", "3 x 20 ml"};
  for (int k = 1; k <= 4; ++k) put(QStringLiteral("txtQuant") + two(k), QString::fromLatin1(quantities[k - 1]));
  printedPage();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    // Row k's quantity column sits at top 114 + 16(k−1), so k = 3 gives 146, the same top as the
    // third prescription row.
    const QRectF mm(119, 114 + 16 * (k - 1), 18.8, 4);
    const std::vector<LaidOutRun> runs = runsIn(lastDocument(), mm);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, QString::fromLatin1(quantities[k - 1]));
    // The run's middle is its start plus half its measured width. For every k the box centre is
    // (119 + 10 + 9.4) × 2.8346 ≈ 392.31 pt.
    const double middle = runs[0].origin.x() + platform::textWidthPt(runs[0].text, runs[0].font) / 2;
    // A 1e-6 tolerance: centring is exact, not rounded to whole points.
    EXPECT_NEAR(middle, paperBox(mm).center().x(), 1e-6);
  }
}

TEST_F(PrescriptionPage, ThePdfReadsBackWithThePrefixesAndAccents) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // Skipped rather than failed when the PDF reader is not on the path.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const Filled& f : kEveryBox) put(f.box, QString::fromUtf8(f.typed));
  put("txtPresc01", QStringLiteral("Emocromo con formula"));
  put("txtQuant01", QStringLiteral("1"));
  put("txtNota01", QStringLiteral("a digiuno"));
  printedPage();
  // The PDF is written inside the test's temporary program folder.
  const QString pdf = folder.path(QStringLiteral("Prescrizione.pdf"));
  ASSERT_TRUE(platform::writeReportPdf(lastDocument(), pdf));
  QProcess process;
  // -layout keeps each line's columns together, and the final "-" sends the text to standard
  // output.
  process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  // Waits at most 30 000 ms for the reader to finish.
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  // The reader joins a run's blanks; the words come back in their order.
  for (const char* expected :
       {"Studio Medico Bianchi", "Prescrizione n\\. 12/2024", "Luogo:\\s+Forlì", "DATI PAZIENTE",
        "Cognome e nome:\\s+Rossi Mario\\s+Codice fiscale:\\s+RSSMRA70B01D704X", "Tessera sanitaria n\\.\\s+8038",
        "Priorità :\\s+B", "PRESCRIZIONE\\s+Q\\.TA'\\s+NOTA", "Emocromo con formula\\s+1\\s+a digiuno",
        "FIRMA DEL MEDICO", "Stampa eseguita in data \\d\\d/\\d\\d/\\d{4} alle ore"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(expected)))) << expected << "\n" << text.toStdString();
}

// ---------------------------------------------------------------------------------------
// The logo

struct LogoCase {
  // Becomes the suffix of the instantiated test's name.
  const char* name;
  // Prepares the program folder before the page is printed.
  std::function<void(const testing_support::TempProgramFolder&)> place;
  // True when the page must show the practice logo; false when it must fall back to the built-in
  // one.
  bool practiceLogo;
};

// A wide practice logo: its width fills the 79 mm frame, its height does not.
QImage practiceLogo() {
  // 100 × 20 pixels, a 5:1 picture filled with one solid colour.
  QImage image(100, 20, QImage::Format_RGB32);
  image.fill(QColor(200, 30, 30));
  return image;
}

class PageLogo : public PrescriptionPage, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(PageLogo, ThePagePrintsLogoBmpOrTheCaduceusFittedAtTheTopLeft) {
  GetParam().place(folder);
  const ReportPage page = printedPage();
  // Dereferenced without a check, so the page must always have an imgLogo box.
  const QImage picture = page.find(QStringLiteral("imgLogo"))->picture;
  const QImage expected = GetParam().practiceLogo ? practiceLogo() : dialogs::builtInLogo();
  ASSERT_EQ(picture.size(), expected.size());
  // One pixel near the corner and one at the centre are enough to tell the solid practice logo
  // from the built-in picture.
  for (const QPoint& at : {QPoint(1, 1), QPoint(expected.width() / 2, expected.height() / 2)})
    EXPECT_EQ(picture.pixel(at), expected.pixel(at));
  // Neither a missing nor an unreadable file raises a message box.
  EXPECT_EQ(modal.boxTexts(), QStringList()) << "no message either way";

  // On the paper: the frame's top-left corner, the picture's proportions, as large as the
  // frame lets it be.
  const QRectF frame = paperBox(QRectF(1, 1, 79, 39));
  std::vector<const LaidOutShape*> pictures;
  // Only picture shapes are gathered, and there must be exactly one.
  for (const LaidOutShape& s : lastDocument().pages.at(0).shapes)
    if (s.kind == LaidOutShape::Kind::Picture) pictures.push_back(&s);
  ASSERT_EQ(pictures.size(), 1u);
  const QRectF r = pictures[0]->rect;
  EXPECT_NEAR(r.left(), frame.left(), 1e-6);
  EXPECT_NEAR(r.top(), frame.top(), 1e-6);
  EXPECT_NEAR(r.width() / r.height(), double(expected.width()) / expected.height(), 1e-6);
  EXPECT_LE(r.width(), frame.width() + 1e-6);
  EXPECT_LE(r.height(), frame.height() + 1e-6);
  // For the practice logo the width is ≈ 223.94 pt and the height is 223.94 / 5 ≈ 44.79 pt. For
  // the caduceus the height is ≈ 110.55 pt and the width is ≈ 110.55 × 297 / 184 ≈ 178.45 pt.
  if (GetParam().practiceLogo)
    EXPECT_NEAR(r.width(), frame.width(), 1e-6);  // 5:1 is wider than the frame's 79:39
  else
    EXPECT_NEAR(r.height(), frame.height(), 1e-6);  // the caduceus's 297:184 is narrower
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageLogo,
    ::testing::Values(
        LogoCase{"Present",
                 [](const testing_support::TempProgramFolder& f) {
                   // A well-formed BMP of the same image that the test compares against.
                   f.write(QStringLiteral("Logo.bmp"), dialogs::bmpBytes(practiceLogo()));
                 },
                 true},
        LogoCase{"Missing", [](const testing_support::TempProgramFolder&) {}, false},
        LogoCase{"NotAPicture",
                 [](const testing_support::TempProgramFolder& f) { f.write(QStringLiteral("Logo.bmp"), QByteArray("BM this is no bitmap")); },
                 false},
        LogoCase{"Truncated",
                 [](const testing_support::TempProgramFolder& f) {
                   // Cut to its first third, so the header is present but the pixels are not.
                   const QByteArray whole = dialogs::bmpBytes(practiceLogo());
                   f.write(QStringLiteral("Logo.bmp"), whole.left(whole.size() / 3));
                 },
                 false},
        LogoCase{"AFolder", [](const testing_support::TempProgramFolder& f) { QDir(f.path()).mkdir(QStringLiteral("Logo.bmp")); },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The two windows

TEST_F(PrescriptionPage, TheTwinsDifferInCaptionButtonAndPicture) {
  // Both windows are constructed directly over the editor without being run, so their layouts can
  // be compared.
  TfrmAnteprimaPresc preview(editor);
  TfrmStampaPresc print(editor);
  EXPECT_EQ(preview.windowTitle(), QStringLiteral(" Anteprima di stampa"));
  EXPECT_EQ(preview.btnStampa->text(), QStringLiteral("Mostra anteprima"));
  EXPECT_EQ(print.windowTitle(), QStringLiteral(" Stampa scheda"));
  EXPECT_EQ(print.btnStampa->text(), QStringLiteral("Stampa"));
  // The twins show different art files in imgLogo01.
  EXPECT_NE(preview.imgLogo01->art().file(), print.imgLogo01->art().file());
  for (QWidget* window : std::initializer_list<QWidget*>{&preview, &print}) {
    // Every child named below must exist in both windows, and both windows have the same size.
    EXPECT_EQ(window->size(), QSize(364, 287));
    for (const char* name : {"shpSfondo", "imgLogo02", "btnAnnulla", "btnStampa", "imgLogo", "imgTemp"})
      EXPECT_TRUE(window->findChild<QWidget*>(QString::fromLatin1(name))) << name;
    for (const char* name : {"btnAnnulla", "btnStampa"}) {
      auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
      EXPECT_EQ(b->size(), QSize(145, 28)) << name;
      EXPECT_FALSE(b->accessibleName().isEmpty()) << name;
    }
  }
  EXPECT_EQ(print.btnAnnulla->text(), QStringLiteral("Annulla"));
}

TEST_F(PrescriptionPage, ThePreviewShowsThePrescriptionOnScreenAndCloses) {
  put("txtPaziente", QStringLiteral("Rossi Mario"));
  put("txtPresc01", QStringLiteral("Emocromo"));
  const bool closed = open<TfrmAnteprimaPresc>("cmdAnteprima", [](TfrmAnteprimaPresc& w) { click(&w, "btnStampa"); });
  EXPECT_TRUE(closed);
  // The window is executed, then a preview is asked for; no print dialog appears.
  EXPECT_EQ(askedWhat(), (QStringList{"exec:TfrmAnteprimaPresc", "preview:Prescrizione Medica"}));
  const QString text = lastDocument().text();
  // The patient line ends in a bare "Codice fiscale:  " because only the name was filled.
  EXPECT_TRUE(text.contains(QStringLiteral("\nCognome e nome:  Rossi Mario Codice fiscale:  \n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\nEmocromo\n"))) << text.toStdString();
  EXPECT_FALSE(folder.exists(QStringLiteral("2024.med")));
}

TEST_F(PrescriptionPage, PrintingGoesThroughThePrintDialogAndCancellingPrintsNothing) {
  put("txtPaziente", QStringLiteral("Rossi Mario"));
  EXPECT_TRUE(open<TfrmStampaPresc>("cmdStampa", [](TfrmStampaPresc& w) { click(&w, "btnStampa"); }));
  EXPECT_EQ(askedWhat(), (QStringList{"exec:TfrmStampaPresc", "print:Prescrizione Medica"}));

  // Cancelled in the print dialog: nothing printed, and the window closes all the same.
  modal.clear();
  // The next print dialog is answered with cancel.
  modal.answerPrint(false);
  EXPECT_TRUE(open<TfrmStampaPresc>("cmdStampa", [](TfrmStampaPresc& w) { click(&w, "btnStampa"); }));
  // The print dialog is still recorded, so the list matches the first run. The cancelled answer
  // only stops output, and the window still closes.
  EXPECT_EQ(askedWhat(), (QStringList{"exec:TfrmStampaPresc", "print:Prescrizione Medica"}));

  // "Annulla": neither dialog nor page.
  modal.clear();
  EXPECT_TRUE(open<TfrmStampaPresc>("cmdStampa", [](TfrmStampaPresc& w) { click(&w, "btnAnnulla"); }));
  EXPECT_TRUE(open<TfrmAnteprimaPresc>("cmdAnteprima", [](TfrmAnteprimaPresc& w) { click(&w, "btnAnnulla"); }));
  // Only the two windows are recorded: Annulla asks for neither a print dialog nor a preview.
  EXPECT_EQ(askedWhat(), (QStringList{"exec:TfrmStampaPresc", "exec:TfrmAnteprimaPresc"}));
  EXPECT_EQ(shown(QStringLiteral("txtPaziente")), QStringLiteral("Rossi Mario"));
}

TEST_F(PrescriptionPage, WithoutAPrinterTheMessageComesFirstAndTheWindowStays) {
  // Makes printerAvailable report false for the rest of the test.
  modal.setPrinterAvailable(false);
  put("txtPaziente", QStringLiteral("Rossi Mario"));
  const bool closed = open<TfrmStampaPresc>("cmdStampa", [](TfrmStampaPresc& w) { click(&w, "btnStampa"); });
  EXPECT_FALSE(closed);
  // The second request is the plain message box, which comes before any print dialog.
  ASSERT_EQ(modal.asked().size(), 2u);  // the window, then the box: no print dialog
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Plain);
  EXPECT_EQ(modal.asked()[1].text,
            QStringLiteral("Attenzione: nessuna stampante disponibile.\n\r\n\rInstallare o collegare una stampante e riprovare."));
  EXPECT_EQ(shown(QStringLiteral("txtPaziente")), QStringLiteral("Rossi Mario"));
  // The preview needs no printer.
  modal.clear();
  EXPECT_TRUE(open<TfrmAnteprimaPresc>("cmdAnteprima", [](TfrmAnteprimaPresc& w) { click(&w, "btnStampa"); }));
  EXPECT_EQ(askedWhat(), (QStringList{"exec:TfrmAnteprimaPresc", "preview:Prescrizione Medica"}));
}

// The scripted seam, but the report's output fails: what a printer driver or the preview
// might throw.
class FailingOutput : public platform::ModalSeam {
public:
  // Installs itself as the modal seam when constructed and reinstalls the scripted one when
  // destroyed. Its scope therefore bounds the failing output, and the scripted seam is restored
  // even when an assertion returns early.
  explicit FailingOutput(testing_support::ScriptedModal& inner) : inner_(inner) { platform::installModal(this); }
  ~FailingOutput() override { platform::installModal(&inner_); }
  // Every other request is forwarded, so the scripted seam still answers and records it.
  Answer box(QWidget* parent, BoxKind kind, const QString& text) override { return inner_.box(parent, kind, text); }
  int exec(QDialog& dialog) override { return inner_.exec(dialog); }
  bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override {
    return inner_.inputQuery(parent, caption, prompt, value);
  }
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override {
    return inner_.openFileName(parent, caption, folder, filter);
  }
  void shellOpen(const QString& command) override { inner_.shellOpen(command); }
  // Forwards first, so "print" is recorded, then throws. asked() then holds the window, the print
  // request, and the error box that follows.
  bool printDocument(QWidget* parent, const ReportDocument& document) override {
    inner_.printDocument(parent, document);
    throw std::runtime_error("stampante guasta");
  }
  // Same order as printing: the preview is recorded, then fails.
  void previewDocument(QWidget* parent, const ReportDocument& document) override {
    inner_.previewDocument(parent, document);
    throw std::runtime_error("anteprima guasta");
  }
  bool printerAvailable() override { return inner_.printerAvailable(); }

private:
  testing_support::ScriptedModal& inner_;
};

TEST_F(PrescriptionPage, APageThatCannotBePrintedOrPreviewedIsToldAndTheWindowStays) {
  // Installed before any window opens, and restored when the test ends.
  FailingOutput failing(modal);
  put("txtPaziente", QStringLiteral("Rossi Mario"));
  EXPECT_FALSE(open<TfrmStampaPresc>("cmdStampa", [](TfrmStampaPresc& w) { click(&w, "btnStampa"); }));
  // Three requests: the window, the print, then the error box.
  ASSERT_EQ(modal.asked().size(), 3u);
  EXPECT_EQ(modal.asked()[1].what, QStringLiteral("print"));
  EXPECT_EQ(modal.asked()[2].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[2].text,
            QStringLiteral("Attenzione: non è stato possibile stampare il documento.\n\r\n\rControllare la stampante e riprovare."));

  modal.clear();
  EXPECT_FALSE(open<TfrmAnteprimaPresc>("cmdAnteprima", [](TfrmAnteprimaPresc& w) { click(&w, "btnStampa"); }));
  ASSERT_EQ(modal.asked().size(), 3u);
  EXPECT_EQ(modal.asked()[2].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[2].text,
            QStringLiteral("Attenzione: non è stato possibile mostrare l'anteprima di stampa.\n\r\n\rChiudere la finestra e riprovare."));

  // The window can still be closed with "Annulla", and the editor is as it was.
  modal.clear();
  // After the failure the window is still visible, and Annulla closes it, so open returns true.
  EXPECT_TRUE(open<TfrmStampaPresc>("cmdStampa", [](TfrmStampaPresc& w) {
    click(&w, "btnStampa");
    EXPECT_TRUE(w.isVisible());
    click(&w, "btnAnnulla");
  }));
  EXPECT_EQ(shown(QStringLiteral("txtPaziente")), QStringLiteral("Rossi Mario"));
  // The editor is still shown after the failed print.
  EXPECT_TRUE(editor->isVisible());
}

// A print window over the editor whose page cannot be made, as when memory runs out while it
// is prepared.
class UnpreparablePage : public families::DocumentPrintForm {
public:
  // Builds the window from a table of its own instead of from a window class.
  explicit UnpreparablePage(QWidget* owner) : DocumentPrintForm(owner, table()) {}

private:
  // Caption, button text, report name, source window, logo and boxes all come from the print
  // window's values; only the design differs.
  static families::DocumentPrintTable table() {
    families::DocumentPrintTable t;
    t.caption = QStringLiteral(" Stampa scheda");
    t.buttonText = QStringLiteral("Stampa");
    t.reportName = QStringLiteral("Prescrizione Medica");
    t.sourceWindow = QStringLiteral("frmPrescrizioni");
    t.logo = true;
    // Preparing the page throws std::bad_alloc every time.
    t.design = []() -> ReportPage { throw std::bad_alloc(); };
    t.boxes = clinical::prescriptionPageFills();
    return t;
  }
};

TEST_F(PrescriptionPage, APageThatCannotBePreparedIsToldAndNothingIsPrinted) {
  put("txtPaziente", QStringLiteral("Rossi Mario"));
  bool stillOpen = false;
  // Drives the dialog when it is executed: it clicks print, records whether the window stayed
  // open, then clicks Annulla. Its return value is what exec reports.
  modal.onDialog([&stillOpen](QDialog& d) {
    click(&d, "btnStampa");
    stillOpen = d.isVisible();
    click(&d, "btnAnnulla");
    return d.result();
  });
  platform::runTransient<UnpreparablePage>(editor);
  EXPECT_TRUE(stillOpen);
  // Two requests: the window, then the error box; the failing design means no print dialog is
  // asked for.
  ASSERT_EQ(modal.asked().size(), 2u);  // the window, then the box: no print dialog
  EXPECT_EQ(modal.asked()[1].kind, BoxKind::Error);
  EXPECT_EQ(modal.asked()[1].text,
            QStringLiteral("Attenzione: non è stato possibile preparare il documento da stampare.\n\r\n\rChiudere la finestra e riprovare."));
  EXPECT_EQ(shown(QStringLiteral("txtPaziente")), QStringLiteral("Rossi Mario"));
}

}  // namespace
