#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

#include "platform/report.h"
#include "platform/reportprint.h"
#include "tests/support/files.h"
#include "tests/support/scriptedmodal.h"
#include "tests/support/tempfolder.h"

namespace {

using platform::LaidOutPage;
using platform::LaidOutRun;
using platform::LaidOutShape;
using platform::ReportDocument;
using platform::ReportFont;
using platform::ReportObject;
using platform::ReportPage;

// 72 points to the inch over 25.4 mm, about 2.835 points per millimetre.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr double kUnit = 0.75;  // one report unit (1/96 inch) in points

// Builds a text object with only the fields the tests vary; everything else, the font included,
// keeps ReportObject's defaults unless a test sets it.
ReportObject textBox(const QString& name, QRectF mm, const QString& text, bool wrap = false,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  ReportObject o;
  o.name = name;
  o.mm = mm;
  o.text = text;
  o.wrap = wrap;
  o.align = align;
  return o;
}

// The paper rectangle of a box given in millimetres inside 10 mm margins.
QRectF paperBox(QRectF mm) {
  // For example, a box 60 mm from the left starts at (60 + 10) × 2.835 ≈ 198.4 pt; width and
  // height are only scaled, not offset.
  return QRectF((mm.left() + 10) * kPtPerMm, (mm.top() + 10) * kPtPerMm, mm.width() * kPtPerMm,
                mm.height() * kPtPerMm);
}

// Runs of the first page, or none when the document has no pages, so size assertions fail cleanly
// instead of indexing past the end.
std::vector<LaidOutRun> runsOf(const ReportDocument& d) { return d.pages.empty() ? std::vector<LaidOutRun>{} : d.pages[0].runs; }

// Returns pointers into page.shapes, valid only while that page lives.
std::vector<const LaidOutShape*> shapesOf(const LaidOutPage& page, LaidOutShape::Kind kind) {
  std::vector<const LaidOutShape*> out;
  for (const LaidOutShape& s : page.shapes)
    if (s.kind == kind) out.push_back(&s);
  return out;
}

// The tests rely on list-report body lines being the only Courier New runs, which separates them
// from the title and the footer.
QStringList courierLines(const ReportDocument& d, int page) {
  QStringList lines;
  for (const LaidOutRun& r : d.pages[size_t(page)].runs)
    if (r.font.family == QLatin1String("Courier New")) lines << r.text;
  return lines;
}

// A long text of words separated by single blanks, wider than any box here; wrapped lines joined
// with blanks must rebuild it exactly.
const QString kLong = QStringLiteral(
    "Paziente con allergia documentata alla penicillina e ai suoi derivati; controllo semestrale "
    "della pressione arteriosa e visita cardiologica annuale consigliata dallo specialista");

// --- The page and its objects ------------------------------------------------------------

TEST(ReportPage, ObjectsAreFoundByNameWithoutRegardToCaseFirstMatchFirst) {
  // Two names differ only in case. Lookup ignores case and takes the first match, so setText
  // changes the first object and leaves the second untouched.
  ReportPage page;
  page.add(textBox(QStringLiteral("txtTitolo"), {0, 0, 50, 5}, QStringLiteral("Titolo Scheda")));
  page.add(textBox(QStringLiteral("TXTTITOLO"), {0, 10, 50, 5}, QStringLiteral("seconda")));
  ReportObject logo;
  logo.kind = ReportObject::Kind::Picture;
  logo.name = QStringLiteral("imgLogo");
  page.add(logo);

  ASSERT_NE(page.find(QStringLiteral("TxtTitolo")), nullptr);
  EXPECT_EQ(page.find(QStringLiteral("TxtTitolo"))->text, QStringLiteral("Titolo Scheda"));
  EXPECT_TRUE(page.setText(QStringLiteral("TXTtitolo"), QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE")));
  EXPECT_EQ(page.objects()[0].text, QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
  EXPECT_EQ(page.objects()[1].text, QStringLiteral("seconda"));

  // The image is attached through a name written in another case and stored at its pixel size.
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  EXPECT_TRUE(page.setPicture(QStringLiteral("IMGLOGO"), picture));
  EXPECT_EQ(page.objects()[2].picture.size(), QSize(4, 2));

  // An unknown name gives null from find and false from both setters.
  EXPECT_EQ(page.find(QStringLiteral("txtAssente")), nullptr);
  EXPECT_FALSE(page.setText(QStringLiteral("txtAssente"), QStringLiteral("x")));
  EXPECT_FALSE(page.setPicture(QStringLiteral("txtAssente"), picture));
}

TEST(ReportPage, PaperIsA4InTheChosenOrientation) {
  // Default is A4 portrait and landscape swaps the sides. layOut converts to points: 297 mm ×
  // 2.835 ≈ 841.89 pt, and 210 mm ≈ 595.28 pt.
  EXPECT_EQ(ReportPage().paperMm(), QSizeF(210, 297));
  EXPECT_EQ(ReportPage(QPageLayout::Landscape).paperMm(), QSizeF(297, 210));
  const ReportDocument d = platform::layOut(ReportPage(QPageLayout::Landscape), QStringLiteral("x"));
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_NEAR(d.pages[0].paperPt.width(), 841.89, 0.01);
  EXPECT_NEAR(d.pages[0].paperPt.height(), 595.276, 0.01);
}

// --- Text layout ---------------------------------------------------------------------------

TEST(TextLayout, SingleLineBoxKeepsOneLineCutAtTheRightEdge) {
  // A 128 mm single-line box with far more text than fits: the layout keeps one run, a prefix of
  // the text, clipped to the box on paper.
  ReportPage page;
  const QRectF mm(60, 24, 128, 6);
  page.add(textBox(QStringLiteral("txtCampo19"), mm, kLong, false, Qt::AlignLeft | Qt::AlignVCenter));
  const auto runs = runsOf(platform::layOut(page, QStringLiteral("Scheda")));
  ASSERT_EQ(runs.size(), 1u);
  const LaidOutRun& run = runs[0];
  const QRectF box = paperBox(mm);
  EXPECT_EQ(run.clip, box);
  EXPECT_TRUE(kLong.startsWith(run.text));
  EXPECT_LT(run.text.size(), kLong.size());
  // The characters kept reach the edge: the last one starts inside the box and ends past it.
  const double last = run.origin.x() + platform::textWidthPt(run.text.chopped(1), run.font);
  EXPECT_LT(last, box.right());
  EXPECT_GE(run.origin.x() + platform::textWidthPt(run.text, run.font), box.right());
  // Left-aligned text starts two units, 1.5 pt, right of the box's left edge.
  EXPECT_NEAR(run.origin.x(), box.left() + 2 * kUnit, 1e-9);
}

// Each wrapped line fits within the box less its 2-unit right gap, with 1e-9 allowed for rounding.
// No line begins or ends with a blank, and each sits below the previous one. Joining the lines
// with single blanks rebuilds the text, so breaks fall only at blanks and no word is lost.
TEST(TextLayout, WrappedBoxBreaksAtBlanksWithinTheWidth) {
  ReportPage page;
  const QRectF mm(3, 3, 60, 40);
  page.add(textBox(QStringLiteral("txtNote"), mm, kLong, true));
  const auto runs = runsOf(platform::layOut(page, QStringLiteral("x")));
  ASSERT_GT(runs.size(), 2u);
  const QRectF box = paperBox(mm);
  QStringList words;
  double previous = -1;
  for (const LaidOutRun& r : runs) {
    EXPECT_LE(r.origin.x() + platform::textWidthPt(r.text, r.font), box.right() - 2 * kUnit + 1e-9) << r.text.toStdString();
    EXPECT_FALSE(r.text.startsWith(QLatin1Char(' ')) || r.text.endsWith(QLatin1Char(' ')));
    EXPECT_GT(r.origin.y(), previous);
    previous = r.origin.y();
    words += r.text.split(QLatin1Char(' '));
  }
  EXPECT_EQ(words.join(QLatin1Char(' ')), kLong);
}

TEST(TextLayout, AWordWiderThanTheBoxIsBrokenInside) {
  ReportPage page;
  // A 27-character word with no blanks in a 15 mm box must be split across lines. Concatenating
  // the runs with nothing between restores it, so no character is dropped or added.
  page.add(textBox(QStringLiteral("txtIban"), {0, 0, 15, 30}, QStringLiteral("IT60X0542811101000000123456"), true));
  const auto runs = runsOf(platform::layOut(page, QStringLiteral("x")));
  ASSERT_GT(runs.size(), 1u);
  QString joined;
  for (const LaidOutRun& r : runs) joined += r.text;
  EXPECT_EQ(joined, QStringLiteral("IT60X0542811101000000123456"));
}

TEST(TextLayout, LinesBelowTheBoxAreNotLaidOut) {
  // 10 pt lines are 12 pt apart; a box 10 mm (28.35 pt) high holds two whole lines inside its
  // insets. A single-line box's line breaks show three lines, the third cut by the clip; a
  // wrapped box leaves the third out rather than print half of it.
  for (const bool wrap : {true, false}) {
    ReportPage page;
    const QRectF mm(0, 0, 40, 10);
    // The unwrapped text mixes CRLF, LF and a lone CR; each counts as one line break.
    const QString text = wrap ? kLong : QStringLiteral("uno\r\ndue\ntre\rquattro\r\ncinque");
    page.add(textBox(QStringLiteral("txt"), mm, text, wrap));
    const auto runs = runsOf(platform::layOut(page, QStringLiteral("x")));
    ASSERT_EQ(runs.size(), wrap ? 2u : 3u) << wrap;
    const QRectF box = paperBox(mm);
    // The line's top, the baseline less 0.9053 of the font size (the ascent factor also used
    // below), must lie above the box bottom. So even the third unwrapped line is partly inside the
    // box before the clip cuts it.
    for (const LaidOutRun& r : runs) EXPECT_LT(r.origin.y() - 0.9053 * 10, box.bottom());
    if (!wrap) {
      EXPECT_EQ((QStringList{runs[0].text, runs[1].text, runs[2].text}), (QStringList{"uno", "due", "tre"}));
    }
  }
}

TEST(TextLayout, AWrappedBoxShowsOnlyWholeLines) {
  // Lines 1.2 font sizes apart below a 1-unit inset: each case's height holds `whole` lines
  // with room to spare for less than one more. Every line shown lies wholly inside the box,
  // glyphs included, and they are the first lines of the text, in order.
  struct Case {
    // Font size in points.
    double points;
    // Box height in millimetres.
    double heightMm;
    // Number of whole lines that fit, which is also the number of runs expected.
    size_t whole;
  } cases[] = {
      {8, 15, 4},     // the prescription rows: 4 lines of 9.6 pt in 41.0 pt
      {8, 14.1, 4},   // just over four lines' height
      {8, 13.9, 3},   // just under it: the fourth line is left out, not cut
      {10, 4, 0},     // lower than one line: nothing, rather than half a line
      {10, 5, 1},
  };
  // Example: 14.1 mm is 39.97 pt, or 38.47 pt after the two 0.75 pt insets, enough for four 9.6 pt
  // lines (38.4 pt). 13.9 mm leaves 37.90 pt, so only three fit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heightMm);
    ReportPage page;
    const QRectF mm(0, 0, 60, c.heightMm);
    const QString text = kLong + QLatin1Char(' ') + kLong;  // far more lines than fit
    ReportObject o = textBox(QStringLiteral("txt"), mm, text, true);
    o.font.points = c.points;
    page.add(o);
    const auto runs = runsOf(platform::layOut(page, QStringLiteral("x")));
    // Zero is a valid count: a box lower than one line yields no runs at all.
    ASSERT_EQ(runs.size(), c.whole);
    const QRectF box = paperBox(mm);
    QStringList words;
    for (const LaidOutRun& r : runs) {
      // The font's whole ascent and descent stay inside the insets.
      EXPECT_GE(r.origin.y() - 0.9053 * c.points, box.top() + kUnit);
      EXPECT_LE(r.origin.y() + 0.2119 * c.points, box.bottom() - kUnit);
      words += r.text.split(QLatin1Char(' '));
    }
    // The words shown form a prefix of the text, so lines are taken from the start, in order.
    EXPECT_TRUE(text.startsWith(words.join(QLatin1Char(' '))));
  }
}

// Horizontally, left alignment starts 2 units in, right alignment ends 2 units before the edge,
// and centring puts the text's midpoint on the box's.
TEST(TextLayout, AlignmentPlacesTheLineInsideTheGaps) {
  const QRectF mm(23, 3, 165, 9);
  const QRectF box = paperBox(mm);
  ReportFont font;
  font.points = 16;
  // Measured with the layout's own function, so the expected positions can match to 1e-6.
  const double width = platform::textWidthPt(QStringLiteral("SCHEDA"), font);
  struct Case {
    Qt::Alignment align;
    double x;
  } cases[] = {
      {Qt::AlignLeft | Qt::AlignTop, box.left() + 2 * kUnit},
      {Qt::AlignRight | Qt::AlignTop, box.right() - 2 * kUnit - width},
      {Qt::AlignHCenter | Qt::AlignTop, box.center().x() - width / 2},
  };
  for (const Case& c : cases) {
    ReportPage page;
    ReportObject o = textBox(QStringLiteral("txtTitolo"), mm, QStringLiteral("SCHEDA"), false, c.align);
    o.font = font;
    page.add(o);
    const auto runs = runsOf(platform::layOut(page, QStringLiteral("x")));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].origin.x(), c.x, 1e-6) << int(c.align);
  }
  // Vertically: top sits one unit below the box's top, centre and bottom move down.
  double baselines[3];
  const Qt::Alignment vertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  for (int i = 0; i < 3; ++i) {
    ReportPage page;
    ReportObject o = textBox(QStringLiteral("t"), mm, QStringLiteral("SCHEDA"), false, Qt::AlignLeft | vertical[i]);
    o.font = font;
    page.add(o);
    baselines[i] = runsOf(platform::layOut(page, QStringLiteral("x")))[0].origin.y();
  }
  EXPECT_GT(baselines[0], box.top() + kUnit);
  // The box is 9 mm, 25.51 pt. Less 1.5 pt of insets and one 19.2 pt line, that leaves 4.81 pt, so
  // the centred baseline sits 2.41 pt below the top-aligned one and the bottom-aligned one 4.81 pt
  // below.
  EXPECT_NEAR(baselines[1] - baselines[0], (box.height() - 2 * kUnit - 16 * 1.2) / 2, 1e-6);
  EXPECT_NEAR(baselines[2] - baselines[0], box.height() - 2 * kUnit - 16 * 1.2, 1e-6);
}

// Characters with no WinAnsi code each become a question mark, and the tab becomes a blank.
// Accented letters and the euro sign stay, and the bracketed word is printed as written.
TEST(TextLayout, TextIsPrintedLiterallyInWinAnsi) {
  ReportPage page;
  page.add(textBox(QStringLiteral("t"), {0, 0, 150, 6}, QStringLiteral("[Nome] è già € 5 → 日\tfine")));
  const auto runs = runsOf(platform::layOut(page, QStringLiteral("x")));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, QStringLiteral("[Nome] è già € 5 ? ? fine"));
}

// Shapes follow object order, and an object's fill comes before its frame. The title gives Fill
// then Frame, the rule a Line of zero height and 0.75 pt width, and the frame-only rectangle one
// Frame. The title's text adds a run, not a shape.
TEST(ReportLayout, ShapesFollowTheObjects) {
  ReportPage page;
  ReportObject title = textBox(QStringLiteral("txtTitolo"), {23, 3, 165, 9}, QStringLiteral("T"));
  title.fill = QColor(0xFF, 0x8C, 0x00);
  title.frame = Qt::black;
  page.add(title);
  ReportObject rule;
  rule.kind = ReportObject::Kind::Line;
  rule.mm = QRectF(23, 16, 165, 0);
  page.add(rule);
  ReportObject frame;
  frame.kind = ReportObject::Kind::Rectangle;
  frame.mm = QRectF(1, 1, 188, 275);
  frame.frame = Qt::black;
  page.add(frame);
  const ReportDocument d = platform::layOut(page, QStringLiteral("x"));
  const auto& shapes = d.pages[0].shapes;
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[0].kind, LaidOutShape::Kind::Fill);
  EXPECT_EQ(shapes[0].rect, paperBox({23, 3, 165, 9}));
  EXPECT_EQ(shapes[1].kind, LaidOutShape::Kind::Frame);
  EXPECT_EQ(shapes[2].kind, LaidOutShape::Kind::Line);
  EXPECT_NEAR(shapes[2].rect.width(), 165 * kPtPerMm, 1e-9);
  EXPECT_EQ(shapes[2].rect.height(), 0);
  EXPECT_EQ(shapes[2].width, 0.75);
  EXPECT_EQ(shapes[3].kind, LaidOutShape::Kind::Frame);
  EXPECT_EQ(shapes[3].rect, paperBox({1, 1, 188, 275}));
}

// A picture is scaled to the largest size that fits its 77 × 38 mm box at its own aspect ratio,
// anchored top-left unless centred across. 1000×100 is limited by width, giving 77 × 7.7 mm, and
// 100×1000 by height, giving 3.8 × 38. A 10×5 image grows to 76 × 38, because 2:1 at 38 mm high is
// narrower than 77. Centring shifts the tall one by (77 − 3.8) / 2 = 36.6 mm.
TEST(ReportLayout, PicturesFitTheirBoxKeepingProportions) {
  struct Case {
    QSize pixels;
    bool centre;
    QRectF mm;  // expected, inside the margins
  } cases[] = {
      {{1000, 100}, false, {3, 3, 77, 7.7}},
      {{100, 1000}, false, {3, 3, 3.8, 38}},
      {{10, 5}, false, {3, 3, 76, 38}},  // a small logo is enlarged
      {{100, 1000}, true, {3 + (77 - 3.8) / 2, 3, 3.8, 38}},
  };
  for (const Case& c : cases) {
    ReportPage page;
    ReportObject logo;
    logo.kind = ReportObject::Kind::Picture;
    logo.name = QStringLiteral("imgLogo");
    logo.mm = QRectF(3, 3, 77, 38);
    logo.centrePicture = c.centre;
    QImage picture(c.pixels, QImage::Format_RGB32);
    picture.fill(Qt::red);
    logo.picture = picture;
    page.add(logo);
    const ReportDocument d = platform::layOut(page, QStringLiteral("x"));
    const auto pictures = shapesOf(d.pages[0], LaidOutShape::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const QRectF expected = paperBox(c.mm);
    EXPECT_NEAR(pictures[0]->rect.left(), expected.left(), 1e-6);
    EXPECT_NEAR(pictures[0]->rect.top(), expected.top(), 1e-6);
    EXPECT_NEAR(pictures[0]->rect.width(), expected.width(), 1e-6);
    EXPECT_NEAR(pictures[0]->rect.height(), expected.height(), 1e-6);
  }
  // A picture object with no image produces no shape at all.
  ReportPage empty;
  ReportObject logo;
  logo.kind = ReportObject::Kind::Picture;
  logo.mm = QRectF(3, 3, 77, 38);
  empty.add(logo);
  EXPECT_TRUE(platform::layOut(empty, QStringLiteral("x")).pages[0].shapes.empty());
}

// Document text follows vertical position, not the order objects were added, and boxes on the same
// height are joined by a blank. The title at 3 mm comes first, and the label and value at 24 mm
// form one line.
TEST(ReportLayout, DocumentTextReadsLineByLine) {
  ReportPage page;
  page.add(textBox(QStringLiteral("titCampo01"), {3, 24, 52, 6}, QStringLiteral("Cognome paziente:")));
  page.add(textBox(QStringLiteral("txtCampo01"), {60, 24, 128, 6}, QStringLiteral("ROSSI")));
  page.add(textBox(QStringLiteral("txtTitolo"), {23, 3, 165, 9}, QStringLiteral("SCHEDA")));
  EXPECT_EQ(platform::layOut(page, QStringLiteral("x")).text(), QStringLiteral("SCHEDA\nCognome paziente: ROSSI"));
}

TEST(PrintStamp, DateAndTimeOfTheMoment) {
  // Each field of the date and time is padded to two digits, the year to four.
  EXPECT_EQ(platform::printStamp(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))),
            QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
}

// --- The list report ------------------------------------------------------------------------

QStringList numberedLines(int n) {
  QStringList lines;
  for (int i = 1; i <= n; ++i)
    lines << QStringLiteral("%1  ROSSI MARIO          Via Roma %2   ").arg(i, 5, 10, QLatin1Char('0')).arg(i);
  return lines;
}

const QDate kDate(2024, 3, 5);
// Footer text for kDate; unlike printStamp, it carries the date only.
const QString kFooter = QStringLiteral("Stampa eseguita in data 05/03/2024");

TEST(ListReport, EmptyListGivesOnePageWithTheTitleAndDirectlyBelowItTheFooter) {
  // With no lines, the document is one landscape page whose text is just the title and the footer,
  // with two grey bars. By the figures below, the second bar starts at 20 mm + 7.5 pt ≈ 64.2 pt
  // from the top, 13 mm from the left, and is 272 mm wide.
  const ReportDocument d = platform::listReport(QStringLiteral("Riepilogo pazienti in archivio"), {}, kDate);
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_EQ(d.text(), QStringLiteral("Riepilogo pazienti in archivio\n") + kFooter);
  EXPECT_NEAR(d.pages[0].paperPt.width(), 841.89, 0.01);
  const auto bars = shapesOf(d.pages[0], LaidOutShape::Kind::Fill);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0]->colour, QColor(0x70, 0x80, 0x90));
  EXPECT_NEAR(bars[0]->rect.top(), 11 * kPtPerMm, 1e-6);                       // title band at 0, box at 1 mm
  EXPECT_NEAR(bars[1]->rect.top(), (10 + 8 + 2) * kPtPerMm + 10 * kUnit, 1e-6);  // data band of 10 units
  EXPECT_NEAR(bars[1]->rect.left(), 13 * kPtPerMm, 1e-6);
  EXPECT_NEAR(bars[1]->rect.width(), 272 * kPtPerMm, 1e-6);
  EXPECT_EQ(d.title, QStringLiteral("Riepilogo pazienti in archivio"));
}

TEST(ListReport, PagesFollowTheLinesAndTheFooterMovesWhenItDoesNotFit) {
  // 53 lines fit under the title, 55 on a following page; the footer needs 8 mm after
  // the band's 10 extra units.
  struct Case {
    int lines;
    size_t pages;
    int onFirst;
  } cases[] = {{1, 1, 1}, {50, 1, 50}, {51, 2, 51}, {53, 2, 53}, {54, 2, 53}, {108, 3, 53}, {500, 10, 53}};
  for (const Case& c : cases) {
    const QStringList lines = numberedLines(c.lines);
    const ReportDocument d = platform::listReport(QStringLiteral("Riepilogo farmaci"), lines, kDate);
    ASSERT_EQ(d.pages.size(), c.pages) << c.lines;
    EXPECT_EQ(courierLines(d, 0).size(), c.onFirst) << c.lines;
    QStringList all;
    for (size_t p = 0; p < d.pages.size(); ++p) {
      all += courierLines(d, int(p));
      // Pages in the document text are separated by form feeds; only the first page carries the
      // title.
      const bool hasTitle = d.text().split(QLatin1Char('\f'))[qsizetype(p)].contains(QLatin1String("Riepilogo farmaci"));
      EXPECT_EQ(hasTitle, p == 0) << c.lines << " page " << p;
      for (const LaidOutRun& r : d.pages[p].runs) {
        EXPECT_LE(r.origin.y(), 200 * kPtPerMm) << c.lines;  // inside the printable area
      }
    }
    // Concatenated over all pages, the body lines equal the input, with none lost or repeated.
    EXPECT_EQ(all, lines) << c.lines;
    // The footer is the last run of the last page, below its last line.
    const LaidOutPage& last = d.pages.back();
    ASSERT_FALSE(last.runs.empty());
    EXPECT_EQ(last.runs.back().text, kFooter);
    // The footer appears once in the whole document.
    EXPECT_EQ(d.text().count(kFooter), 1);
    for (const LaidOutRun& r : last.runs) EXPECT_LE(r.origin.y(), last.runs.back().origin.y());
  }
}

// Body lines are 8 pt Courier New, 2 units inside a column 13 mm from the paper's left edge, and
// 12.822 units (about 9.62 pt) apart. The 53 lines on page one span 52 pitches.
TEST(ListReport, LinesArePlacedAtTheirPitchInCourier) {
  const ReportDocument d = platform::listReport(QStringLiteral("T"), numberedLines(60), kDate);
  const auto& runs = d.pages[0].runs;
  std::vector<const LaidOutRun*> lines;
  for (const LaidOutRun& r : runs)
    if (r.font.family == QLatin1String("Courier New")) lines.push_back(&r);
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0]->font.points, 8);
  EXPECT_NEAR(lines[0]->origin.x(), 13 * kPtPerMm + 2 * kUnit, 1e-6);
  EXPECT_NEAR(lines[1]->origin.y() - lines[0]->origin.y(), 12.822 * kUnit, 1e-9);
  EXPECT_NEAR(lines[52]->origin.y() - lines[0]->origin.y(), 52 * 12.822 * kUnit, 1e-6);
  EXPECT_GT(lines[0]->clip.top(), 18 * kPtPerMm - 1e-6);  // under the title band
  // The second page starts at the top of the printable area.
  const LaidOutRun& first = d.pages[1].runs.front();
  // Page two's first line sits 8 mm higher than page one's, which is placed under the title band.
  EXPECT_NEAR(first.origin.y() - lines[0]->origin.y(), -8 * kPtPerMm, 1e-6);
}

TEST(ListReport, AWideLineIsClippedAtTheMemoNotWrapped) {
  // 300 characters overflow any line; the line after it checks that the clipped line still takes
  // only one place.
  const QString wide = QStringLiteral("x").repeated(300);
  const ReportDocument d = platform::listReport(QStringLiteral("T"), {wide, QStringLiteral("dopo")}, kDate);
  const QStringList lines = courierLines(d, 0);
  ASSERT_EQ(lines.size(), 2);
  // 273 mm at 4.8 pt a character, after the 2-unit gap: 161 characters start inside.
  EXPECT_EQ(lines[0], wide.left(161));
  EXPECT_EQ(lines[1], QStringLiteral("dopo"));
  for (const LaidOutRun& r : d.pages[0].runs)
    if (r.text == lines[0]) {
      // The clip ends at the column's right edge, 13 + 273 mm from the paper's left edge.
      EXPECT_NEAR(r.clip.right(), (13 + 273) * kPtPerMm, 1e-6);
    }
}

TEST(ListReport, LinesStayExactlyAsInTheList) {
  // Leading and trailing blanks and accented letters are kept as given; the empty line draws no
  // run but still takes a pitch.
  const QStringList lines = {QStringLiteral("  ABC   "), QString(), QStringLiteral("Però è già   ")};
  const ReportDocument d = platform::listReport(QStringLiteral("T"), lines, kDate);
  EXPECT_EQ(courierLines(d, 0), (QStringList{QStringLiteral("  ABC   "), QStringLiteral("Però è già   ")}));
  const auto& runs = d.pages[0].runs;
  // The empty line keeps its place: the third line is two pitches below the first.
  std::vector<double> ys;
  for (const LaidOutRun& r : runs)
    if (r.font.family == QLatin1String("Courier New")) ys.push_back(r.origin.y());
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_NEAR(ys[1] - ys[0], 2 * 12.822 * kUnit, 1e-9);
}

// --- The PDF writer ------------------------------------------------------------------------

struct PdfObjects {
  QByteArray bytes;
  std::map<int, qsizetype> offsets;  // object number → offset from the cross-reference table
  qsizetype xref = -1;
  int size = 0;
};

// Follows the offset after the last startxref, checks that it points at "xref", and reads the
// count from the "0 N" header line. Each entry's offset is its first 10 digits, and entry 0 is
// skipped. When either check fails it returns xref −1 and size 0, so callers' size assertion fails
// rather than crashing.
PdfObjects parseXref(const QByteArray& pdf) {
  PdfObjects out;
  out.bytes = pdf;
  const qsizetype sx = pdf.lastIndexOf("startxref\n");
  if (sx < 0) return out;
  // +10 skips "startxref" and its newline.
  const qsizetype xref = pdf.mid(sx + 10).split('\n').first().toLongLong();
  if (pdf.mid(xref, 5) != "xref\n") return out;
  out.xref = xref;
  const QList<QByteArray> lines = pdf.mid(xref).split('\n');
  const QList<QByteArray> header = lines[1].split(' ');
  out.size = header[1].toInt();
  // lines[0] is "xref" and lines[1] the header, so entry i sits at lines[2 + i].
  for (int i = 1; i < out.size; ++i) out.offsets[i] = lines[2 + i].left(10).toLongLong();
  return out;
}

// One-page card: an orange title filled behind white 16 pt text, and a value mixing an accented
// letter, the euro sign, a backslash and parentheses. It also has a 34×26 picture and a rule, and
// its document title is what the PDF and preview tests look for.
ReportDocument cardLike() {
  ReportPage page;
  ReportObject title = textBox(QStringLiteral("txtTitolo"), {23, 3, 165, 9}, QStringLiteral("SCHEDA (prova)"));
  title.fill = QColor(0xFF, 0x8C, 0x00);
  title.colour = Qt::white;
  title.font.points = 16;
  page.add(title);
  page.add(textBox(QStringLiteral("txtCampo01"), {60, 24, 128, 6}, QStringLiteral("Caffè € 5 a\\b (x)")));
  ReportObject logo;
  logo.kind = ReportObject::Kind::Picture;
  logo.name = QStringLiteral("imgLogo");
  logo.mm = QRectF(3, 3, 17, 13);
  QImage picture(34, 26, QImage::Format_RGB32);
  picture.fill(QColor(0xFF, 0xD7, 0x00));
  logo.picture = picture;
  page.add(logo);
  ReportObject rule;
  rule.kind = ReportObject::Kind::Line;
  rule.mm = QRectF(23, 16, 165, 0);
  page.add(rule);
  return platform::layOut(page, QStringLiteral("Scheda informativa"));
}

TEST(PdfWriter, CrossReferenceOffsetsPointAtTheirObjects) {
  // Checked for a card and for a 120-line list. Every table offset points exactly at "N 0 obj",
  // and /Size matches the table's count. Each entry is 20 bytes, so the trailer follows right
  // after size entries.
  for (const ReportDocument& d : {cardLike(), platform::listReport(QStringLiteral("T"), numberedLines(120), kDate)}) {
    const QByteArray pdf = platform::pdfBytes(d);
    ASSERT_TRUE(pdf.startsWith("%PDF-1.4\n"));
    ASSERT_TRUE(pdf.endsWith("%%EOF\n"));
    const PdfObjects objects = parseXref(pdf);
    ASSERT_GT(objects.size, 5);
    EXPECT_TRUE(pdf.contains("/Size " + QByteArray::number(objects.size) + " "));
    for (const auto& [number, offset] : objects.offsets) {
      const QByteArray head = QByteArray::number(number) + " 0 obj\n";
      EXPECT_EQ(pdf.mid(offset, head.size()), head) << number;
    }
    // Every xref entry is 20 bytes.
    const qsizetype firstEntry = pdf.indexOf('\n', objects.xref + 5) + 1;
    EXPECT_EQ(pdf.mid(firstEntry, 20), QByteArray("0000000000 65535 f \n"));
    EXPECT_EQ(pdf.mid(firstEntry + 20 * objects.size, 7), QByteArray("trailer"));
  }
}

// Walks every /Length in turn: the declared number of bytes after "stream" and its newline must be
// followed at once by the endstream line.
TEST(PdfWriter, StreamLengthsAreExact) {
  const QByteArray pdf = platform::pdfBytes(cardLike());
  int streams = 0;
  qsizetype from = 0;
  while (true) {
    const qsizetype at = pdf.indexOf("/Length ", from);
    if (at < 0) break;
    const qsizetype open = pdf.indexOf(">>\nstream\n", at);
    // at + 8 skips "/Length ", and the −9 also drops the blank before ">>", leaving only the
    // number.
    const int n = pdf.mid(at + 8, open - at - 9).toInt();
    const qsizetype data = open + 10;
    EXPECT_EQ(pdf.mid(data + n, 11), QByteArray("\nendstream\n"));
    ++streams;
    from = data + n;
  }
  EXPECT_EQ(streams, 2);  // the picture and the page
}

// Text goes out as WinAnsi bytes: è as 0xE8, € as 0x80, the backslash doubled and the parentheses
// escaped. The font is Helvetica with widths for codes 32 to 255. The picture is embedded as JPEG
// (DCTDecode), so its data begins with the JPEG start-of-image bytes.
TEST(PdfWriter, TextIsWinAnsiWithParenthesesAndBackslashEscaped) {
  const QByteArray pdf = platform::pdfBytes(cardLike());
  EXPECT_TRUE(pdf.contains(QByteArray("(Caff\xE8 \x80 5 a\\\\b \\(x\\)) Tj")));
  EXPECT_TRUE(pdf.contains("(SCHEDA \\(prova\\)) Tj"));
  EXPECT_TRUE(pdf.contains("/BaseFont /Helvetica /FirstChar 32 /LastChar 255 /Widths ["));
  EXPECT_TRUE(pdf.contains("/Encoding /WinAnsiEncoding"));
  EXPECT_TRUE(pdf.contains("/Title (Scheda informativa)"));
  EXPECT_TRUE(pdf.contains("/Producer (Velkaro 3.0)"));
  EXPECT_TRUE(pdf.contains("/Filter /DCTDecode"));
  EXPECT_TRUE(pdf.contains("/Width 34 /Height 26"));
  EXPECT_TRUE(pdf.contains("\xFF\xD8\xFF"));

  ReportPage page;
  page.add(textBox(QStringLiteral("t"), {0, 0, 100, 6}, QStringLiteral("→ ok")));
  // A character with no WinAnsi code is written as a question mark.
  EXPECT_TRUE(platform::pdfBytes(platform::layOut(page, QStringLiteral("x"))).contains("(? ok) Tj"));
}

// The 224 widths, for codes 32 to 255, must equal the layout's own measure at 1000 pt, rounded, so
// viewers space text as the layout did; a code's width sits at index code − 32.
TEST(PdfWriter, WidthsDeclaredAreTheLayoutWidths) {
  const QByteArray pdf = platform::pdfBytes(cardLike());
  const qsizetype at = pdf.indexOf("/BaseFont /Helvetica /FirstChar");
  const qsizetype open = pdf.indexOf('[', at);
  const QList<QByteArray> widths = pdf.mid(open + 1, pdf.indexOf(']', open) - open - 1).simplified().split(' ');
  ASSERT_EQ(widths.size(), 224);
  ReportFont font;
  font.points = 1000;
  for (const char c : {'A', 'i', 'W', ' ', '1'})
    EXPECT_EQ(widths[c - 32].toInt(), qRound(platform::textWidthPt(QString(QLatin1Char(c)), font))) << c;
  EXPECT_EQ(widths[0xE8 - 32].toInt(), qRound(platform::textWidthPt(QStringLiteral("è"), font)));
}

// Each PdfSettings field reaches the info dictionary or the viewer preferences, and the moment is
// written in UTC as D:YYYYMMDDHHmmSSZ. A title with a non-ASCII letter switches to a UTF-16BE hex
// string led by the FEFF byte-order mark.
TEST(PdfWriter, SettingsReachTheDocumentInformation) {
  platform::PdfSettings settings;
  settings.title = QStringLiteral("Fattura");
  settings.subject = QStringLiteral("Fattura");
  settings.author = QStringLiteral("Autore");
  settings.creator = QStringLiteral("Studio");
  settings.noPrintScaling = true;
  settings.moment = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3), Qt::UTC);
  const QByteArray pdf = platform::pdfBytes(cardLike(), settings);
  EXPECT_TRUE(pdf.contains("/ViewerPreferences << /DisplayDocTitle true /PrintScaling /None >>"));
  EXPECT_TRUE(pdf.contains("/Title (Fattura) /Subject (Fattura) /Author (Autore) /Creator (Studio)"));
  EXPECT_TRUE(pdf.contains("/CreationDate (D:20240305090703Z)"));
  settings.title = QStringLiteral("Perché");
  EXPECT_TRUE(platform::pdfBytes(cardLike(), settings).contains("/Title <FEFF0050006500720063006800E9>"));
}

// An existing file is replaced by a complete PDF. When the target's folder is really a file,
// writing fails with a reason, and the folder listing stays as it was, with no temporary file left
// behind.
TEST(PdfWriter, WritesTheFileAtomicallyAndReportsAFailure) {
  testing_support::TempProgramFolder folder;
  const QString path = folder.path(QStringLiteral("Fornitore.pdf"));
  folder.write(QStringLiteral("Fornitore.pdf"), "vecchio");
  ASSERT_TRUE(platform::writeReportPdf(cardLike(), path));
  EXPECT_TRUE(testing_support::getFile(path).startsWith("%PDF-1.4"));
  folder.write(QStringLiteral("file"), "x");
  QString reason;
  EXPECT_FALSE(platform::writeReportPdf(cardLike(), folder.path(QStringLiteral("file/Fornitore.pdf")),
                                        platform::PdfSettings{}, &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(folder.entries(), (QStringList{QStringLiteral("Fornitore.pdf"), QStringLiteral("file")}));
}

// --- The PDF read back by poppler ----------------------------------------------------------

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("<failed>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Skipped when poppler's tools are missing. The eighth list line is made wider than the memo and
// given characters that need escaping. 120 lines give 53 + 55 + 12 lines on three landscape pages.
TEST(PdfReadBack, PopplerReadsTheTextPagesAndSize) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils non installato";
  testing_support::TempProgramFolder folder;

  QStringList lines = numberedLines(120);
  lines[7] = QStringLiteral("00008  Però è già € (nota) a\\b") + QStringLiteral(" z").repeated(100) + QStringLiteral("OLTRE");
  const QString list = folder.path(QStringLiteral("lista.pdf"));
  ASSERT_TRUE(platform::writeReportPdf(platform::listReport(QStringLiteral("Riepilogo fornitori"), lines, kDate), list));
  const QString info = run(pdfinfo, {list});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+841.89 x 595.27\\d pts \\(A4\\)"))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Riepilogo fornitori"))));
  // Poppler rebuilds the blanks between words on its own: compare with runs of blanks as one.
  const QString text = run(pdftotext, {QStringLiteral("-layout"), list, QStringLiteral("-")}).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo fornitori"))) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("00008 Però è già € (nota) a\\b z z")));
  EXPECT_FALSE(text.contains(QStringLiteral("OLTRE")));  // beyond the memo's edge
  EXPECT_TRUE(text.contains(QStringLiteral("00120 ROSSI MARIO Via Roma 120")));
  EXPECT_TRUE(text.contains(kFooter));
  // The title is printed on the first page only.
  EXPECT_EQ(text.count(QStringLiteral("Riepilogo fornitori")), 1);

  const QString card = folder.path(QStringLiteral("scheda.pdf"));
  ASSERT_TRUE(platform::writeReportPdf(cardLike(), card));
  // The card is portrait, so width and height come the other way round.
  EXPECT_TRUE(run(pdfinfo, {card}).contains(QRegularExpression(QStringLiteral("Page size:\\s+595.27\\d x 841.89 pts \\(A4\\)"))));
  const QString cardText = run(pdftotext, {card, QStringLiteral("-")});
  EXPECT_TRUE(cardText.contains(QStringLiteral("SCHEDA (prova)")));
  EXPECT_TRUE(cardText.contains(QStringLiteral("Caffè € 5 a\\b (x)")));
}

// --- Renderer, printer and preview -------------------------------------------------------------

TEST(Renderer, PrintFacesAdvanceAsTheLayoutMeasures) {
  // The print font must advance text as textWidthPt measures it, within 0.2 %, for Arial and
  // Courier New, regular and bold. A 100 pt font and a 100-pixel face are compared in the same
  // numbers.
  const QString sample = QStringLiteral("Cognome paziente: ROSSI Mario, però già 12/03/2024 – W@#%&");
  for (const bool courier : {false, true})
    for (const bool bold : {false, true}) {
      ReportFont font{courier ? QStringLiteral("Courier New") : QStringLiteral("Arial"), 100, bold, false};
      QFont face = platform::printFont(font);
      face.setPixelSize(100);
      const double printed = QFontMetricsF(face).horizontalAdvance(sample);
      EXPECT_NEAR(printed, platform::textWidthPt(sample, font), 0.002 * printed)
          << QFontInfo(face).family().toStdString() << " bold " << bold;
    }
}

TEST(Renderer, DrawsShapesAndTextClippedToTheirBoxes) {
  // 80 M's at 14 pt run far past the 30 mm box, so renderPage has to clip them.
  ReportPage page;
  ReportObject o = textBox(QStringLiteral("t"), {10, 10, 30, 8}, QStringLiteral("M").repeated(80), false,
                           Qt::AlignLeft | Qt::AlignVCenter);
  o.font.points = 14;
  page.add(o);
  ReportObject bar;
  bar.kind = ReportObject::Kind::Rectangle;
  bar.mm = QRectF(10, 40, 30, 5);
  bar.fill = Qt::blue;
  page.add(bar);
  const ReportDocument d = platform::layOut(page, QStringLiteral("x"));

  // An A4 image at 144 dpi: two pixels a point.
  QImage image(QSize(1191, 1684), QImage::Format_RGB32);
  // 144 dpi in dots per metre, so the painter maps one point to two pixels.
  image.setDotsPerMeterX(qRound(144 / 0.0254));
  image.setDotsPerMeterY(qRound(144 / 0.0254));
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::renderPage(painter, d.pages[0]);
  }
  const QRect text = QRectF(paperBox({10, 10, 30, 8}).topLeft() * 2, paperBox({10, 10, 30, 8}).size() * 2).toAlignedRect();
  int inside = 0;
  int outside = 0;
  // Scans the rows of the text box, plus 20 pixels above and below, across the whole width. Dark
  // pixels inside the box grown by one pixel count as inside, all others as outside.
  for (int y = text.top() - 20; y < text.bottom() + 20; ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) > 128) continue;
      (text.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside)++;
    }
  // Over 200 dark pixels show the text was drawn, and none outside shows the clip held.
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
  // Centre of the filled rectangle, doubled into pixels.
  const QPointF fill = paperBox({10, 40, 30, 5}).center() * 2;
  EXPECT_EQ(image.pixelColor(fill.toPoint()), QColor(Qt::blue));
}

// printReport returns the scripted print dialog's answer: true by default and false after
// answerPrint(false). Each request is recorded with the document's title and the document itself,
// and no message box appears. A preview is recorded the same way.
TEST(Printing, GoesThroughTheSeamWithTheDocument) {
  testing_support::ScriptedModal modal;
  const ReportDocument d = platform::listReport(QStringLiteral("Riepilogo farmaci"), numberedLines(3), kDate);
  EXPECT_TRUE(platform::printReport(nullptr, d));
  modal.answerPrint(false);
  EXPECT_FALSE(platform::printReport(nullptr, d));
  ASSERT_EQ(modal.asked().size(), 2u);
  EXPECT_EQ(modal.asked()[0].what, QStringLiteral("print"));
  EXPECT_EQ(modal.asked()[0].text, QStringLiteral("Riepilogo farmaci"));
  ASSERT_NE(modal.lastDocument(), nullptr);
  EXPECT_EQ(modal.lastDocument()->text(), d.text());
  EXPECT_TRUE(modal.boxTexts().isEmpty());

  platform::previewReport(nullptr, cardLike());
  EXPECT_EQ(modal.asked().back().what, QStringLiteral("preview"));
  EXPECT_EQ(modal.asked().back().text, QStringLiteral("Scheda informativa"));
  EXPECT_EQ(modal.lastDocument()->title, QStringLiteral("Scheda informativa"));
}

// Without a printer, printReport returns false after a single plain box and never asks for the
// print dialog.
TEST(Printing, WithoutAPrinterTheUserIsToldAndNoDialogOpens) {
  testing_support::ScriptedModal modal;
  modal.setPrinterAvailable(false);
  EXPECT_FALSE(platform::printReport(nullptr, cardLike()));
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].what, QStringLiteral("box"));
  EXPECT_EQ(modal.asked()[0].kind, platform::BoxKind::Plain);
  EXPECT_EQ(modal.asked()[0].text,
            QStringLiteral("Attenzione: nessuna stampante disponibile.\n\r\n\rInstallare o collegare una stampante e riprovare."));
}

// preparePrinter sets the document name. Printing 60 lines to a PDF-format printer then gives two
// landscape pages (53 + 7) with no box. The file is read back only when poppler is installed,
// after the printing itself has been checked.
TEST(Printing, PagesReachThePrinterInTheirOrientation) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  testing_support::ScriptedModal modal;
  testing_support::TempProgramFolder folder;
  const ReportDocument d = platform::listReport(QStringLiteral("Riepilogo referti in archivio"), numberedLines(60), kDate);
  QPrinter printer(QPrinter::HighResolution);
  platform::preparePrinter(printer, d);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.path(QStringLiteral("stampa.pdf")));
  EXPECT_EQ(printer.docName(), QStringLiteral("Riepilogo referti in archivio"));
  ASSERT_TRUE(platform::printPages(nullptr, printer, d));
  EXPECT_TRUE(modal.asked().empty());
  if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils non installato";
  const QString info = run(pdfinfo, {folder.path(QStringLiteral("stampa.pdf"))});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
  // A high-resolution printer may round the page size, so the pattern accepts 841 or 842 and any
  // decimals.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts \\(A4\\)"))))
      << info.toStdString();
  const QString text =
      run(pdftotext, {QStringLiteral("-layout"), folder.path(QStringLiteral("stampa.pdf")), QStringLiteral("-")}).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo referti in archivio")));
  EXPECT_TRUE(text.contains(QStringLiteral("00060 ROSSI MARIO Via Roma 60")));
  EXPECT_TRUE(text.contains(kFooter));
}

// A PDF path inside a regular file cannot be opened, so printPages returns false and shows one box
// with the start-failure message.
TEST(Printing, APrinterThatCannotStartIsReported) {
  testing_support::ScriptedModal modal;
  testing_support::TempProgramFolder folder;
  folder.write(QStringLiteral("file"), "x");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.path(QStringLiteral("file/stampa.pdf")));
  EXPECT_FALSE(platform::printPages(nullptr, printer, cardLike()));
  EXPECT_EQ(modal.boxTexts(),
            QStringList{QStringLiteral("Attenzione: non è stato possibile avviare la stampa.\n\r\n\rControllare la stampante e riprovare.")});
}

// The preview is modal, maximised or full screen, at a custom zoom of 1.0, and shows the three
// pages of a 120-line list. Its actStampa action prints the same document through the scripted
// modal, and actChiudi hides the dialog with Accepted.
TEST(Preview, OpensMaximisedAtFullSizeAndPrintsThroughTheSeam) {
  testing_support::ScriptedModal modal;
  const ReportDocument d = platform::listReport(QStringLiteral("Riepilogo pazienti in archivio"), numberedLines(120), kDate);
  platform::ReportPreviewDialog dialog(d);
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Riepilogo pazienti in archivio"));
  EXPECT_TRUE(dialog.isModal());
  EXPECT_TRUE(dialog.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  EXPECT_EQ(dialog.view()->zoomMode(), QPrintPreviewWidget::CustomZoom);
  EXPECT_DOUBLE_EQ(dialog.view()->zoomFactor(), 1.0);
  // Makes the preview lay out its pages now, so pageCount reflects the document.
  dialog.view()->updatePreview();
  EXPECT_EQ(dialog.view()->pageCount(), 3);

  auto* print = dialog.findChild<QAction*>(QStringLiteral("actStampa"));
  ASSERT_NE(print, nullptr);
  print->trigger();
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].what, QStringLiteral("print"));
  EXPECT_EQ(modal.lastDocument()->text(), d.text());

  auto* close = dialog.findChild<QAction*>(QStringLiteral("actChiudi"));
  ASSERT_NE(close, nullptr);
  close->trigger();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
