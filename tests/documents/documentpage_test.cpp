// The document page of quotes and pro-forma invoices: its 249 objects and the few differences
// by kind, the thirty rows, the top-aligned one-line boxes, the logo fitted at the corner of
// its box; and its filling from the real editors on a table of editor states, every text
// written out as it must print.
#include <QSet>
#include <cmath>

#include "documents/documentpage.h"
#include "tests/documents/editorfixture.h"

namespace {

using documents_test::EditorTest;
using documents_test::kKinds;
using documents_test::u;
using platform::LaidOutRun;
using platform::LaidOutShape;
using platform::ReportObject;
using platform::ReportPage;

// Points per millimetre: 72 points to the inch over 25.4 mm to the inch, about 2.8346, so a 77 mm
// logo box is about 218.3 pt wide.
constexpr double kPtPerMm = 72.0 / 25.4;

// Appended to a column stem, this yields the row names the assertions expect, such as txtQuant01
// and txtDesc30.
QString two(int n) { return documents_test::two(n); }

// A box of the page (millimetres inside the 10 mm margins) on the paper, in points.
QRectF paperBox(const QRectF& mm) {
  // Only the origin is shifted by the 10 mm margin; width and height are just scaled. For example,
  // the logo box at (3, 3) mm starts at (13 × 2.8346) ≈ 36.85 pt on both axes.
  return QRectF((mm.left() + 10) * kPtPerMm, (mm.top() + 10) * kPtPerMm, mm.width() * kPtPerMm, mm.height() * kPtPerMm);
}

// Looks up a named object, recording a failure that carries the name if it is absent. It then
// returns a static default object so the calling test can go on checking fields instead of
// dereferencing null.
const ReportObject& object(const ReportPage& page, const char* name) {
  static const ReportObject none;
  const ReportObject* o = page.find(QString::fromLatin1(name));
  EXPECT_TRUE(o) << name;
  return o ? *o : none;
}

// ---------------------------------------------------------------------------------------
// The page as designed

TEST(DocumentPage, HoldsItsObjectsOnceEachByKind) {
  // Both page kinds must pass every structural check below, and the trace names which kind failed.
  for (const documents::DocumentPageKind* kind : {&documents::invoicePageKind(), &documents::quotePageKind()}) {
    SCOPED_TRACE(kind->reportName);
    const ReportPage page = documents::documentPage(*kind);
    // A4 portrait with 10 mm margins, the same frame that paperBox assumes for the laid-out tests.
    EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(page.marginMm(), 10);
    EXPECT_EQ(page.paperMm(), QSizeF(210, 297));
    int texts = 0, pictures = 0, rectangles = 0, lines = 0;
    QSet<QString> names;
    for (const ReportObject& o : page.objects()) {
      EXPECT_FALSE(o.name.isEmpty());
      // Names are compared in lower case, so two objects differing only in letter case also count
      // as a duplicate.
      EXPECT_FALSE(names.contains(o.name.toLower())) << o.name.toStdString();
      names.insert(o.name.toLower());
      switch (o.kind) {
        case ReportObject::Kind::Text:
          ++texts;
          // Text objects are either value boxes (txt) or fixed titles (tit); no other prefix is
          // allowed for text.
          EXPECT_TRUE(o.name.startsWith(QLatin1String("txt")) || o.name.startsWith(QLatin1String("tit")));
          EXPECT_EQ(o.font.family, QStringLiteral("Arial"));
          // No text box may wrap; the long-description test relies on this to get exactly one run.
          EXPECT_FALSE(o.wrap) << o.name.toStdString();
          // Every box stands at its top but the note, which is centred between its edges.
          EXPECT_EQ(o.align & Qt::AlignVertical_Mask,
                    o.name == QLatin1String("txtNote") ? Qt::AlignVCenter : Qt::AlignTop)
              << o.name.toStdString();
          break;
        case ReportObject::Kind::Picture:
          ++pictures;
          EXPECT_EQ(o.name, QStringLiteral("imgLogo"));
          // The designed page carries no picture of its own: the logo comes only from filling or
          // setPicture.
          EXPECT_TRUE(o.picture.isNull());
          // An uncentred picture is what puts the fitted logo at the top-left corner of its box in
          // the layout test.
          EXPECT_FALSE(o.centrePicture);
          break;
        case ReportObject::Kind::Rectangle:
          ++rectangles;
          EXPECT_TRUE(o.name.startsWith(QLatin1String("shp")));
          EXPECT_EQ(o.frame, QColor(Qt::black));
          break;
        case ReportObject::Kind::Line:
          ++lines;
          EXPECT_TRUE(o.name.startsWith(QLatin1String("lin")));
          EXPECT_NEAR(o.lineWidthPt, 0.75, 1e-9);
          break;
      }
    }
    // The four kinds add up: 226 texts + 1 picture + 6 rectangles + 16 lines = 249 objects.
    EXPECT_EQ(page.objects().size(), 249u);
    EXPECT_EQ(texts, 226);
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(rectangles, 6);
    EXPECT_EQ(lines, 16);
    // Every box the filling writes is on the page as a text box.
    for (const families::BoxFill& fill : documents::documentPageFills(*kind)) {
      const ReportObject* o = page.find(fill.box);
      ASSERT_TRUE(o) << fill.box.toStdString();
      EXPECT_EQ(o->kind, ReportObject::Kind::Text);
      EXPECT_EQ(o->name, fill.box);
    }
    // 210 of the 226 text boxes are written by the filling; the other 16 keep their design text.
    EXPECT_EQ(documents::documentPageFills(*kind).size(), 210u);
  }
}

TEST(DocumentPage, TheKindsDifferInTheirTitlesAndTheClientsTaxLinesOnly) {
  const ReportPage invoice = documents::documentPage(documents::invoicePageKind());
  const ReportPage quote = documents::documentPage(documents::quotePageKind());
  struct Difference {
    const char* name;
    const char* invoice;
    const char* quote;
  };
  // Each entry gives an object name with its invoice text and its quote text; all other texts must
  // match between the kinds.
  const Difference differences[] = {
      {"txtNumFatt", "Fattura Proforma n.", "Preventivo n."},
      {"titTotFattura", "TOT. DOCUMENTO", "TOT. PREVENTIVO"},
      {"titConai",
       "La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente al "
       "pagamento dei corrispettivi.",
       "Il presente preventivo non ha valore fiscale. La fattura fiscale sarà emessa contestualmente al pagamento "
       "dei corrispettivi."},
  };
  for (const Difference& d : differences) {
    // Both sides go through u() so that accented characters such as the one in "sarà" compare
    // equal.
    EXPECT_EQ(object(invoice, d.name).text, u(d.invoice)) << d.name;
    EXPECT_EQ(object(quote, d.name).text, u(d.quote)) << d.name;
  }
  // The client's VAT and tax-code lines are bold on the invoice and plain on the quote, which is a
  // difference in font and not in text.
  for (const char* name : {"txtIvaCliente", "txtCodFiscCliente"}) {
    EXPECT_TRUE(object(invoice, name).font.bold) << name;
    EXPECT_FALSE(object(quote, name).font.bold) << name;
  }
  // Everything else is the same, object by object.
  ASSERT_EQ(invoice.objects().size(), quote.objects().size());
  int differing = 0;
  // Objects are paired by index, so both kinds must list their objects in the same order, not
  // merely hold the same set.
  for (size_t i = 0; i < invoice.objects().size(); ++i) {
    const ReportObject& a = invoice.objects()[i];
    const ReportObject& b = quote.objects()[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.mm, b.mm) << a.name.toStdString();
    EXPECT_EQ(a.fill, b.fill) << a.name.toStdString();
    EXPECT_EQ(a.font.points, b.font.points) << a.name.toStdString();
    if (a.text != b.text || a.font.bold != b.font.bold) ++differing;
  }
  // Five differing objects: the three texts in the table above plus the two bold tax lines, so any
  // other change between the kinds fails here.
  EXPECT_EQ(differing, 5);
}

TEST(DocumentPage, PlacesItsBoxesAsDesigned) {
  const ReportPage page = documents::documentPage(documents::invoicePageKind());
  struct Placed {
    const char* name;
    QRectF mm;
    // A value of 0 skips the font and alignment checks; the rectangles, picture and lines have
    // none worth comparing.
    double points;  // 0 for shapes
    bool bold;
    Qt::Alignment align;
    const char* text;  // nullptr: not checked
  };
  // Lines are written as a rectangle spanning their two end points: a horizontal line has height 0
  // (linNote, linSepara04) and a vertical one has width 0.
  const Placed placed[] = {
      {"shpGabbia", {1.0, 1.0, 188.0, 275.0}, 0, false, {}, nullptr},
      {"imgLogo", {3.0, 3.0, 77.0, 38.0}, 0, false, {}, nullptr},
      {"shpNumFatt", {84.0, 3.0, 103.0, 12.0}, 0, false, {}, nullptr},
      {"txtData", {87.0, 9.5, 97.0, 4.0}, 9, false, Qt::AlignLeft, "Data emissione:"},
      {"txtDitta", {3.0, 46.0, 77.0, 5.0}, 9, true, Qt::AlignLeft, "Ditta"},
      {"txtIvaDitta", {3.0, 59.5, 77.0, 5.0}, 8, false, Qt::AlignLeft, "IvaDitta"},
      {"titSpettabile", {84.0, 17.0, 77.0, 5.0}, 8, false, Qt::AlignLeft, "Spettabile"},
      {"txtCittaCliente", {84.0, 32.0, 103.0, 5.0}, 9, true, Qt::AlignLeft, "CittaCliente"},
      {"titRiferimenti", {84.0, 48.0, 100.0, 5.0}, 8, false, Qt::AlignLeft, "Riferimenti:"},
      {"txtIban", {86.0, 70.0, 98.0, 5.0}, 8, false, Qt::AlignLeft, "Iban"},
      {"txtNote", {3.0, 76.0, 184.0, 4.0}, 8, false, Qt::AlignLeft, "Note"},
      {"titQuant", {4.0, 82.5, 13.0, 4.0}, 8, true, Qt::AlignHCenter, "Quant."},
      {"titImporto", {169.0, 82.5, 17.2, 4.0}, 8, true, Qt::AlignHCenter, "Imp. tot."},
      {"titTotIva", {89.8, 240.1, 32.4, 4.2}, 8, true, Qt::AlignHCenter, "TOT. IVA INCLUSA"},
      {"txtTotImponibile", {4.0, 245.4, 29.6, 3.8}, 8, false, Qt::AlignRight, "0,00"},
      {"txtPercIva", {35.8, 245.0, 20.5, 3.8}, 8, false, Qt::AlignHCenter, "0"},
      {"txtTotFattura", {156.0, 245.4, 29.6, 3.8}, 8, true, Qt::AlignRight, "0,00"},
      {"txtVeicolo", {5.0, 252.0, 88.0, 4.0}, 8, false, Qt::AlignLeft, "Esenzioni:"},
      {"txtTarga", {97.0, 263.4, 88.0, 4.0}, 8, false, Qt::AlignLeft, "Interessi di mora:"},
      {"titPrivacy", {3.0, 269.0, 191.0, 3.5}, 6, false, Qt::AlignLeft,
       "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy esclusivamente "
       "per l'erogazione del servizio e non saranno forniti a terzi."},
      {"linNote", {QPointF(3.0, 75.0), QPointF(84.0, 75.0)}, 0, false, {}, nullptr},
      {"linSepara06", {QPointF(18.0, 81.5), QPointF(18.0, 238.5)}, 0, false, {}, nullptr},
      {"linSepara14", {QPointF(155.0, 240.0), QPointF(155.0, 249.6)}, 0, false, {}, nullptr},
      {"linSepara04", {QPointF(3.0, 262.5), QPointF(187.0, 262.5)}, 0, false, {}, nullptr},
  };
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.name);
    const ReportObject& o = object(page, p.name);
    EXPECT_NEAR(o.mm.left(), p.mm.left(), 1e-9);
    EXPECT_NEAR(o.mm.top(), p.mm.top(), 1e-9);
    EXPECT_NEAR(o.mm.width(), p.mm.width(), 1e-9);
    EXPECT_NEAR(o.mm.height(), p.mm.height(), 1e-9);
    if (p.points > 0) {
      EXPECT_EQ(o.font.points, p.points);
      EXPECT_EQ(o.font.bold, p.bold);
      // Only the horizontal part is compared, because the vertical part is checked for every text
      // box in the first test.
      EXPECT_EQ(o.align & Qt::AlignHorizontal_Mask, p.align);
    }
    if (p.text) {
      EXPECT_EQ(o.text, u(p.text));
    }
  }
  // The fills: lavender under the number and the bank, orange under the document's total.
  EXPECT_EQ(object(page, "shpNumFatt").fill, QColor(0xE6, 0xE6, 0xFA));
  EXPECT_EQ(object(page, "shpBanca").fill, QColor(0xE6, 0xE6, 0xFA));
  EXPECT_EQ(object(page, "titTotEsente").fill, QColor(0xE6, 0xE6, 0xFA));
  EXPECT_EQ(object(page, "titTotFattura").fill, QColor(0xFF, 0xA5, 0x00));
  // An invalid QColor means the table's frame is drawn with no fill at all, not with a white one.
  EXPECT_FALSE(object(page, "shpArticoli").fill.isValid());
}

// Rows are spaced 5 mm apart starting at 88 mm, each 4.5 mm tall, so row r has its top at 88 + 5 ×
// (r − 1).
TEST(DocumentPage, ThirtyRowsFiveMillimetresApartUnderEachColumn) {
  const ReportPage page = documents::documentPage(documents::quotePageKind());
  struct Column {
    const char* stem;
    double left;
    double width;
    Qt::Alignment align;
    const char* designText;
  };
  const Column columns[] = {
      {"txtQuant", 4.0, 13.0, Qt::AlignHCenter, "1"},
      {"txtCodice", 19.0, 39.0, Qt::AlignLeft, "Codice articolo"},
      {"txtDesc", 60.0, 75.0, Qt::AlignLeft, "Descrizione articolo"},
      {"txtPrezzo", 137.0, 17.0, Qt::AlignRight, "1,00"},
      {"txtPercSconto", 156.0, 11.0, Qt::AlignHCenter, "20"},
      {"txtImporto", 169.0, 17.2, Qt::AlignRight, "23,00"},
  };
  // Sample rows that exercise that formula: row 6 is 88 + 25 = 113, row 15 is 88 + 70 = 158, and
  // row 30 is 88 + 145 = 233.
  const struct {
    int row;
    double top;
  } tops[] = {{1, 88.0}, {2, 93.0}, {6, 113.0}, {15, 158.0}, {30, 233.0}};
  for (const Column& c : columns)
    for (const auto& t : tops) {
      const QString name = QString::fromLatin1(c.stem) + two(t.row);
      SCOPED_TRACE(name.toStdString());
      const ReportObject* o = page.find(name);
      ASSERT_TRUE(o);
      EXPECT_NEAR(o->mm.top(), t.top, 1e-9);
      EXPECT_NEAR(o->mm.height(), 4.5, 1e-9);
      EXPECT_NEAR(o->mm.left(), c.left, 1e-9);
      EXPECT_NEAR(o->mm.width(), c.width, 1e-9);
      EXPECT_EQ(o->font.points, 8);
      EXPECT_FALSE(o->font.bold);
      // The full alignment is compared: the column's horizontal alignment plus top, and nothing
      // else.
      EXPECT_EQ(o->align, c.align | Qt::AlignTop);
      // Each row's design text is the column's sample value, so an unfilled page shows the same
      // example in all thirty rows.
      EXPECT_EQ(o->text, QString::fromLatin1(c.designText));
    }
  // Rows run from 01 to 30 only; there is neither a row 00 nor a row 31.
  EXPECT_FALSE(page.find(QStringLiteral("txtQuant31")));
  EXPECT_FALSE(page.find(QStringLiteral("txtQuant00")));
  // Row 30 ends 1 mm above the table's lower edge.
  EXPECT_NEAR(page.find(QStringLiteral("txtDesc30"))->mm.bottom(), 237.5, 1e-9);
  EXPECT_NEAR(page.find(QStringLiteral("shpArticoli"))->mm.bottom(), 238.5, 1e-9);
}

// ---------------------------------------------------------------------------------------
// Laid out

// The picture shapes of a laid-out page.
std::vector<LaidOutShape> picturesOf(const platform::ReportDocument& document) {
  // Only the first laid-out page is searched; at() throws instead of reading past the end when no
  // page was produced.
  std::vector<LaidOutShape> shapes;
  for (const LaidOutShape& s : document.pages.at(0).shapes)
    if (s.kind == LaidOutShape::Kind::Picture) shapes.push_back(s);
  return shapes;
}

TEST(DocumentPage, TheLogoFitsItsBoxWithItsProportionsAtTheTopLeft) {
  // Each case gives the image size in pixels and the size it must print at inside the 77 × 38 mm
  // box, with its proportions kept.
  const struct {
    QSize pixels;
    QSizeF printedMm;
  } cases[] = {
      {{1000, 100}, {77.0, 7.7}},   // wide: the whole width
      {{100, 1000}, {3.8, 38.0}},   // tall: the whole height
      {{20, 10}, {76.0, 38.0}},     // small: enlarged
      {{297, 184}, {61.337, 38.0}}, // the built-in logo's size
  };
  // Each case uses a fresh page, so a logo set by an earlier case cannot leak into the next.
  for (const auto& c : cases) {
    // The trace names the case by its pixel size, for example "297x184".
    SCOPED_TRACE(std::to_string(c.pixels.width()) + "x" + std::to_string(c.pixels.height()));
    ReportPage page = documents::documentPage(documents::invoicePageKind());
    QImage logo(c.pixels, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The test requires setPicture to succeed for the designed logo name before it lays the page
    // out.
    ASSERT_TRUE(page.setPicture(QStringLiteral("imgLogo"), logo));
    const auto shapes = picturesOf(platform::layOut(page, QStringLiteral("Fattura Proforma")));
    ASSERT_EQ(shapes.size(), 1u);
    // Whatever the scale, the logo is expected at the box's own top-left corner, (3, 3) mm, rather
    // than centred in it.
    const QRectF expected = paperBox(QRectF(QPointF(3.0, 3.0), c.printedMm));
    EXPECT_NEAR(shapes[0].rect.left(), expected.left(), 1e-6);
    EXPECT_NEAR(shapes[0].rect.top(), expected.top(), 1e-6);
    // Sizes are allowed 0.01 pt of slack because the expected 61.337 mm is rounded: 38 × 297 / 184
    // ≈ 61.3370.
    EXPECT_NEAR(shapes[0].rect.width(), expected.width(), 0.01);
    EXPECT_NEAR(shapes[0].rect.height(), expected.height(), 0.01);
  }
  // No picture: nothing in the box, the rest of the page as usual.
  const platform::ReportDocument empty =
      platform::layOut(documents::documentPage(documents::invoicePageKind()), QStringLiteral("Fattura Proforma"));
  // With no logo set, the layout emits no picture shape at all, not an empty one.
  EXPECT_TRUE(picturesOf(empty).empty());
  // The rest of the page still lays out; the invoice's total title is one sample of its text.
  EXPECT_TRUE(empty.text().contains(QStringLiteral("TOT. DOCUMENTO")));
}

TEST(DocumentPage, ALongDescriptionIsCutAtItsBoxOnOneLineAndTheBracketsPrint) {
  ReportPage page = documents::documentPage(documents::invoicePageKind());
  // The description is far wider than its 75 mm box and contains square brackets, which must print
  // literally.
  const QString longText = QStringLiteral("Seduta di fisioterapia riabilitativa [ciclo di dieci] con ") +
                           QStringLiteral("esercizi posturali e massaggio decontratturante");
  page.setText(QStringLiteral("txtDesc01"), longText);
  page.setText(QStringLiteral("txtCliente"), QStringLiteral("Rossi [Mario]"));
  const platform::ReportDocument document = platform::layOut(page, QStringLiteral("Fattura Proforma"));
  ASSERT_EQ(document.pages.size(), 1u);
  // The paper rectangle of row 1's description box, where its only run must start.
  const QRectF box = paperBox(QRectF(60.0, 88.0, 75.0, 4.5));
  std::vector<LaidOutRun> runs;
  for (const LaidOutRun& r : document.pages[0].runs)
    if (std::abs(r.clip.left() - box.left()) < 1e-6 && std::abs(r.clip.top() - box.top()) < 1e-6) runs.push_back(r);
  // Since text boxes never wrap, the long text must yield exactly one run instead of several
  // lines.
  ASSERT_EQ(runs.size(), 1u);  // one line, no wrap
  // The clip ends at the box's right edge: 60 + 75 = 135 mm on the page, or 145 mm on the paper,
  // about 411.0 pt.
  EXPECT_NEAR(runs[0].clip.right(), paperBox(QRectF(60.0, 0, 75.0, 1)).right(), 1e-6);  // cut at 135.0
  // The printed run is the start of the text, cut and not rewritten, and it is shorter than the
  // full text.
  EXPECT_TRUE(longText.startsWith(runs[0].text));
  EXPECT_LT(runs[0].text.size(), longText.size());
  // At its top: a taller box puts the line on the same baseline.
  page.find(QStringLiteral("txtDesc01"))->mm.setHeight(20);
  const platform::ReportDocument taller = platform::layOut(page, QStringLiteral("Fattura Proforma"));
  bool found = false;
  for (const LaidOutRun& r : taller.pages[0].runs)
    if (r.text == runs[0].text) {
      found = true;
      // Because the box is top-aligned, the extra height leaves the baseline exactly where it was;
      // a centred box would move it down.
      EXPECT_NEAR(r.origin.y(), runs[0].origin.y(), 1e-9);
    }
  EXPECT_TRUE(found);
  // The bracketed client name prints as written, brackets included.
  EXPECT_TRUE(document.text().contains(QStringLiteral("Rossi [Mario]")));
}

TEST(DocumentPage, TheTotalsTitlesAreFilledAboveTheStripsLines) {
  const platform::ReportDocument document =
      platform::layOut(documents::documentPage(documents::invoicePageKind()), QStringLiteral("Fattura Proforma"));
  const auto& shapes = document.pages.at(0).shapes;
  // The strip's vertical line at x = 35 mm, from 240 to 249.6 mm, expressed in paper coordinates
  // as a zero-width rectangle.
  const QRectF stripLine = paperBox(QRectF(QPointF(35.0, 240.0), QPointF(35.0, 249.6)));
  const QRectF title = paperBox(QRectF(35.2, 240.1, 21.6, 4.2));
  // A value of −1 means not found; the assertions below require both shapes to be present.
  qsizetype lineAt = -1, fillAt = -1;
  for (size_t i = 0; i < shapes.size(); ++i) {
    // The line is matched by its exact top-left corner, while the fill is matched within 1e-6 pt.
    if (shapes[i].kind == LaidOutShape::Kind::Line && shapes[i].rect.topLeft() == stripLine.topLeft()) lineAt = i;
    if (shapes[i].kind == LaidOutShape::Kind::Fill && std::abs(shapes[i].rect.left() - title.left()) < 1e-6 &&
        std::abs(shapes[i].rect.top() - title.top()) < 1e-6)
      fillAt = i;
  }
  ASSERT_GE(lineAt, 0);
  ASSERT_GE(fillAt, 0);
  // The title's fill must come later in the shape order than the strip's line.
  EXPECT_GT(fillAt, lineAt);
}

// ---------------------------------------------------------------------------------------
// The filling, from the real editors

// What the editor shows, and what the page must print. "#" in an expected text stands for the
// kind's number prefix, written out in the fixture below.
struct FillCase {
  // The name shows in the trace of each case.
  const char* name;
  // Pairs of control name and the value typed into that editor control; controls not listed stay
  // blank.
  std::vector<std::pair<const char*, const char*>> shown;
  // Pairs of page box and its full expected text. Boxes not listed are only required to differ
  // from their design text.
  std::vector<std::pair<const char*, const char*>> printed;
};

// These cases show the rules of the filling: single values are trimmed, and the town line joins
// postcode, town and province with single spaces even when a part is empty ("  ", " Cesena ",
// "48121  "). The client's tax lines are empty unless given, and blank input counts as not given.
// The firm's tax line always keeps both labels, and amounts print exactly as the editor shows
// them.
const FillCase kFillCases[] = {
    {"EveryFieldGiven",
     {{"txtNumFatt", " 7/2025 "},
      {"txtData", "10/06/2025"},
      {"txtDitta", "  Studio Medico Rossi "},
      {"txtViaDitta", "Via Roma 1"},
      {"txtCapDitta", "47521"},
      {"txtCittaDitta", "Cesena"},
      {"txtProvDitta", "FC"},
      {"txtIvaDitta", "01234567890"},
      {"txtCodFiscDitta", "RSSMRA70B01D704X"},
      {"txtLibero01", "Tel. 0547 000000"},
      {"txtLibero02", " Iscr. Albo n. 123 "},
      {"txtCliente", "Bianchi [Anna]"},
      {"txtViaCliente", "Via Emilia 3"},
      {"txtCapCliente", "48121"},
      {"txtCittaCliente", "Ravenna"},
      {"txtProvCliente", "RA"},
      {"txtIvaCliente", "09876543210"},
      {"txtCodFiscCliente", "  BNCNNA80A41H199Z  "},
      {"txtRiferimenti", "Ordine [12] del 01/06"},
      {"txtPagamento", "Bonifico a 30 giorni"},
      {"txtBanca", "Banca di Romagna"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtNote", " Grazie per la preferenza "},
      {"memVeicolo", " 80380001 "},
      {"memMarca", "10%"},
      {"memColore", "1.200 euro"},
      {"memImmatricolazione", "3 rate"},
      {"memAlimentazione", "Saldato"},
      {"memTarga", "2%"}},
     {{"txtNumFatt", "#7/2025"},
      {"txtData", "Data emissione:  10/06/2025"},
      {"txtDitta", "Studio Medico Rossi"},
      {"txtViaDitta", "Via Roma 1"},
      {"txtCittaDitta", "47521 Cesena FC"},
      {"txtIvaDitta", "P.IVA: 01234567890  C.F. RSSMRA70B01D704X"},
      {"txtLibero01", "Tel. 0547 000000"},
      {"txtLibero02", "Iscr. Albo n. 123"},
      {"txtCliente", "Bianchi [Anna]"},
      {"txtViaCliente", "Via Emilia 3"},
      {"txtCittaCliente", "48121 Ravenna RA"},
      {"txtCodFiscCliente", "C.F. BNCNNA80A41H199Z"},
      {"txtIvaCliente", "P.IVA: 09876543210"},
      {"txtRiferimenti", "Ordine [12] del 01/06"},
      {"txtPagamento", "Pagamento: Bonifico a 30 giorni"},
      {"txtBanca", "Banca d'appoggio: Banca di Romagna"},
      {"txtIban", "IBAN: IT60X0542811101000000123456"},
      {"txtNote", "Note: Grazie per la preferenza"},
      {"txtVeicolo", "Tessera sanitaria n.  80380001"},
      {"txtMarca", "Sconti applicati:  10%"},
      {"txtColore", "Totale terapia:  1.200 euro"},
      {"txtImmatricolazione", "Rateazione:  3 rate"},
      {"txtAlimentazione", "Stato pagamenti:  Saldato"},
      {"txtTarga", "Interessi di mora:  2%"}}},
    {"NothingGiven",
     {},
     {{"txtNumFatt", "#"},
      {"txtData", "Data emissione:  "},
      {"txtDitta", ""},
      {"txtCittaDitta", "  "},
      {"txtIvaDitta", "P.IVA:   C.F. "},
      {"txtCliente", ""},
      {"txtCittaCliente", "  "},
      {"txtCodFiscCliente", ""},
      {"txtIvaCliente", ""},
      {"txtPagamento", "Pagamento: "},
      {"txtBanca", "Banca d'appoggio: "},
      {"txtIban", "IBAN: "},
      {"txtNote", "Note: "},
      {"txtQuant01", ""},
      {"txtCodice01", ""},
      {"txtDesc01", ""},
      {"txtPrezzo30", ""},
      {"txtPercSconto15", ""},
      {"txtImporto01", ""},
      {"txtTotImponibile", ""},
      {"txtPercIva", ""},
      {"txtTotFattura", ""},
      {"txtVeicolo", "Tessera sanitaria n.  "},
      {"txtImmatricolazione", "Rateazione:  "}}},
    {"OnlyTheTownAndTheClientsVatNumber",
     {{"txtCittaDitta", "Cesena"}, {"txtIvaCliente", " 09876543210 "}, {"txtCodFiscCliente", "    "}},
     {{"txtCittaDitta", " Cesena "},
      {"txtIvaCliente", "P.IVA: 09876543210"},
      {"txtCodFiscCliente", ""},
      {"txtIvaDitta", "P.IVA:   C.F. "}}},
    {"OnlyTheClientsTaxCode",
     {{"txtCodFiscCliente", "BNCNNA80A41H199Z"}, {"txtCapCliente", "48121"}},
     {{"txtCodFiscCliente", "C.F. BNCNNA80A41H199Z"}, {"txtIvaCliente", ""}, {"txtCittaCliente", "48121  "}}},
    {"LinesAsTheEditorShowsThem",
     {{"txtQuant01", "2,5"},
      {"txtCodice01", "FIS01"},
      {"txtDesc01", "Seduta di fisioterapia"},
      {"txtPrezzo01", "40,00"},
      {"txtPercSconto01", "10"},
      {"txtImporto01", "90,0000"},
      {"chkEs01", "Sì"},
      {"txtCodice02", "NOTA"},
      {"txtDesc02", "Solo codice e descrizione"},
      {"txtQuant30", "1"},
      {"txtImporto30", "0,1235"},
      {"txtPercIva", "22"},
      {"txtTotImponibile", "90,00"},
      {"txtTotImposta", "19,80"},
      {"txtTotIva", "109,80"},
      {"txtTotEsente", "0,00"},
      {"txtTotFattura", "109,80"},
      {"chkSaldata", "Sì"}},
     {{"txtQuant01", "2,5"},
      {"txtCodice01", "FIS01"},
      {"txtDesc01", "Seduta di fisioterapia"},
      {"txtPrezzo01", "40,00"},
      {"txtPercSconto01", "10"},
      {"txtImporto01", "90,0000"},
      {"txtQuant02", ""},
      {"txtCodice02", "NOTA"},
      {"txtDesc02", "Solo codice e descrizione"},
      {"txtPrezzo02", ""},
      {"txtImporto02", ""},
      {"txtQuant03", ""},
      {"txtQuant30", "1"},
      {"txtImporto30", "0,1235"},
      {"txtPercIva", "22"},
      {"txtTotImponibile", "90,00"},
      {"txtTotImposta", "19,80"},
      {"txtTotIva", "109,80"},
      {"txtTotEsente", "0,00"},
      {"txtTotFattura", "109,80"}}},
    {"TotalsEmptiedByATypedQuantity",
     {{"txtQuant01", "3"}, {"txtPrezzo01", "10,00"}, {"txtImporto01", ""}, {"txtTotFattura", ""}},
     {{"txtQuant01", "3"}, {"txtPrezzo01", "10,00"}, {"txtImporto01", ""}, {"txtTotFattura", ""},
      {"txtTotImponibile", ""}}},
};

// The filling runs against the real editor of the kind under test, one of the kinds listed in
// kKinds.
class DocumentPageFilling : public EditorTest {
protected:
  // The invoice flag of the current kind chooses between the pro-forma invoice page and the quote
  // page.
  const documents::DocumentPageKind& pageKind() const {
    return k().invoice ? documents::invoicePageKind() : documents::quotePageKind();
  }
  // Replaces the "#" in expected texts, so "#7/2025" becomes "Fattura Proforma n. 7/2025" on the
  // invoice.
  QString numberPrefix() const { return k().invoice ? QStringLiteral("Fattura Proforma n. ") : QStringLiteral("Preventivo n. "); }
  // Each call builds a fresh designed page and fills it from the editor with a 40 × 20 logo; the
  // tests check that size on the filled page.
  ReportPage filled() const {
    ReportPage page = documents::documentPage(pageKind());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    documents::FillDocumentPage(pageKind(), page, logo);
    return page;
  }
};

TEST_P(DocumentPageFilling, EveryBoxPrintsWhatTheEditorShows) {
  openYear();
  // Whatever the opening wrote, the editor starts from a blank document.
  for (const QString& control : fieldControls()) set(control.toLatin1().constData(), QString());
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.name);
    // Clearing again before each case keeps one case's values out of the next.
    for (const QString& control : fieldControls()) set(control.toLatin1().constData(), QString());
    for (const auto& [control, value] : c.shown) set(control, u(value));
    // A snapshot of what the editor shows, so the test can prove that filling changes none of it.
    const QStringList before = shownFields();
    const ReportPage page = filled();
    for (const auto& [box, expected] : c.printed) {
      QString text = u(expected);
      // Every "#" is replaced, although only the number box uses it.
      text.replace(QLatin1Char('#'), numberPrefix());
      EXPECT_EQ(page.find(QString::fromLatin1(box))->text, text) << box;
    }
    // No box keeps its design text: every value box was written, the titles stand.
    QSet<QString> given;
    for (const auto& printed : c.printed) given.insert(QString::fromLatin1(printed.first));
    const ReportPage design = documents::documentPage(pageKind());
    for (const families::BoxFill& fill : documents::documentPageFills(pageKind())) {
      // Boxes named in the case are skipped because their right value may equal the design text on
      // purpose, such as "1" for a quantity or "0,00" for a total.
      if (given.contains(fill.box)) continue;  // "1" or "0,00" shown on purpose
      const QString designText = design.find(fill.box)->text;
      // Every other filled box must have been overwritten, even when the editor gave it nothing to
      // print.
      EXPECT_NE(page.find(fill.box)->text, designText) << fill.box.toStdString();
    }
    EXPECT_EQ(page.find(QStringLiteral("titTotFattura"))->text,
              k().invoice ? QStringLiteral("TOT. DOCUMENTO") : QStringLiteral("TOT. PREVENTIVO"));
    // The logo handed to the filling is placed in imgLogo at its own pixel size.
    EXPECT_EQ(page.find(QStringLiteral("imgLogo"))->picture.size(), QSize(40, 20));
    EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
    // The marks print nowhere and the editor is as it was: nothing computed, nothing written.
    EXPECT_FALSE(platform::layOut(page, QString()).text().contains(u("Sì")));
    // Filling only reads: no editor field was computed or written while the page was filled.
    EXPECT_EQ(shownFields(), before);
  }
}

TEST_P(DocumentPageFilling, ASecondFillGivesTheSamePageAndReadsOnlyItsOwnEditor) {
  openYear();
  // A second year's editor is opened so that it holds a different client at the same time.
  openOtherYear();
  set("txtCliente", QStringLiteral("Bianchi Anna"));
  // The other editor's client box is set directly; it must not reach this page.
  platform::setControlText(otherEditor()->control(QStringLiteral("txtCliente")), QStringLiteral("Altro Cliente"));
  const ReportPage first = filled();
  const ReportPage second = filled();
  EXPECT_EQ(first.find(QStringLiteral("txtCliente"))->text, QStringLiteral("Bianchi Anna"));
  // Filling twice from the same editor state gives identical texts, object for object.
  for (size_t i = 0; i < first.objects().size(); ++i) EXPECT_EQ(first.objects()[i].text, second.objects()[i].text);
}

// Runs every filling test once for each kind, named by kindName.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentPageFilling, ::testing::ValuesIn(kKinds), documents_test::kindName);

}  // namespace
