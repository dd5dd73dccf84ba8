// The chart widget: its marks, the same painting on the screen and on any other device, bars
// and pie drawing every point in its colour, and what a screen reader hears.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/chart.h"
#include "tests/support/qtprint.h"

namespace {

using platform::Chart;

// Builds QStrings from UTF-8 literals, so expected texts and the chart's own QStrings compare as
// equal strings.
QString u(const char* text) { return QString::fromUtf8(text); }

// Three points in pure, distinct colours (red 1200, blue 0, green 800), so the pixel counts below
// can find each point's marks; the zero-valued blue point is the edge case.
void fill(Chart& chart) {
  chart.setTitle({u("Statistiche incassi annuali"), QStringLiteral("Verdana"), 20.08, true, QColor(0xD0, 0x44, 0x98)});
  chart.setFoot({u("Tutti gli importi sono arrotondati all'euro"), QStringLiteral("Verdana"), 10.93, true,
                 QColor(0x72, 0x94, 0xF9)});
  chart.setLegendTitle(u("Incassi:"));
  chart.addPoint(1200, u("Gennaio"), QColor(0xFF, 0x00, 0x00));
  chart.addPoint(0, u("Febbraio"), QColor(0x00, 0x00, 0xFF));
  chart.addPoint(800, u("Marzo"), QColor(0x00, 0x80, 0x00));
}

// Renders through paint() onto a white image in the same premultiplied format the screen grab is
// converted to, so the two can be compared pixel by pixel.
QImage painted(const Chart& chart, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  chart.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  // Ends the painter before the image is returned, so the painting is complete when it is read.
  painter.end();
  return image;
}

// Counts only exact colour matches, so antialiased edges are left out and the count is a lower
// bound on a mark's area.
int pixelsOf(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST(Chart, MarksShowWholeValuesWithTheirThousandsGrouped) {
  struct Case {
    double value;
    const char* text;
  };
  // Dots group thousands and a comma separates decimals: 1234567 shows as "1.234.567", and 10.5 as
  // "10,50" with two decimals.
  for (const Case& c : {Case{0, "0"}, Case{11, "11"}, Case{12500, "12.500"}, Case{-11, "-11"},
                        Case{1234567, "1.234.567"}, Case{10.5, "10,50"}})
    EXPECT_EQ(Chart::markText(c.value), u(c.text)) << c.value;
}

TEST(Chart, TheScreenShowsWhatAnyOtherDevicePaints) {
  Chart chart(QStringLiteral("ChartStats"));
  fill(chart);
  chart.resize(Chart::designSize());
  for (Chart::Kind kind : {Chart::Kind::Bar, Chart::Kind::Pie}) {
    chart.setKind(kind);
    // The grab is converted so that pixelColor reads both images in the same format.
    const QImage screen = chart.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage image = painted(chart, Chart::designSize());
    ASSERT_EQ(screen.size(), image.size());
    int differing = 0, worst = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor a = screen.pixelColor(x, y), b = image.pixelColor(x, y);
        // d is the largest channel difference, with alpha ignored; worst is only reported to help
        // diagnose a failure.
        const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        if (d > 0) ++differing;
        worst = std::max(worst, d);
      }
    EXPECT_EQ(differing, 0) << int(kind) << " worst " << worst;
  }
}

TEST(Chart, BarsAndPieDrawEveryPointOfValueInItsColourAndKeepThePoints) {
  Chart chart(QStringLiteral("ChartStats"));
  fill(chart);
  for (Chart::Kind kind : {Chart::Kind::Bar, Chart::Kind::Pie}) {
    chart.setKind(kind);
    // A landscape page larger than the chart's own size: the same chart, scaled.
    const QImage page = painted(chart, QSize(1123, 794));
    // Red is the largest value (1200) and green is smaller (800), hence the lower bound.
    EXPECT_GT(pixelsOf(page, QColor(0xFF, 0x00, 0x00)), 2000) << int(kind);
    EXPECT_GT(pixelsOf(page, QColor(0x00, 0x80, 0x00)), 1000) << int(kind);
    // Painting at any size must leave the points, in their order, untouched.
    ASSERT_EQ(chart.points().size(), 3u);
    EXPECT_EQ(chart.points()[2].label, u("Marzo"));
  }
  // The pie's larger slice is the larger point, the point of value 0 has none (its legend
  // swatch alone shows the colour).
  chart.setKind(Chart::Kind::Pie);
  const QImage pie = painted(chart, Chart::designSize());
  EXPECT_GT(pixelsOf(pie, QColor(0xFF, 0x00, 0x00)), pixelsOf(pie, QColor(0x00, 0x80, 0x00)));
  // The zero-valued blue point gets no slice, so only its small legend swatch stays under 200
  // pixels.
  EXPECT_LT(pixelsOf(pie, QColor(0x00, 0x00, 0xFF)), 200);
}

TEST(Chart, AChartOfNothingButZerosStillPaintsItsAxesAndAnEmptyPie) {
  Chart chart(QStringLiteral("ChartStats"));
  // Twelve zero points, all red: nothing has any height or share.
  for (int i = 0; i < 12; ++i) chart.addPoint(0, QStringLiteral("M%1").arg(i), QColor(0xFF, 0x00, 0x00));
  for (Chart::Kind kind : {Chart::Kind::Bar, Chart::Kind::Pie}) {
    chart.setKind(kind);
    const QImage image = painted(chart, Chart::designSize());
    // This allows about 200 pixels per point; a bar or slice drawn with any real size would pass
    // that bound.
    EXPECT_LT(pixelsOf(image, QColor(0xFF, 0x00, 0x00)), 12 * 200) << int(kind);  // swatches and flat bars only
    // At least one pixel is not white, so the axes or the empty pie outline were painted.
    EXPECT_LT(pixelsOf(image, Qt::white), image.width() * image.height()) << int(kind);
  }
}

TEST(Chart, AScreenReaderHearsTheTitleTheKindAndEveryValue) {
  Chart chart(QStringLiteral("ChartStats"));
  fill(chart);
  EXPECT_EQ(chart.accessibleName(), u("Statistiche incassi annuali"));
  // A new chart describes itself as bars: title, kind, then each label with its mark text, joined
  // by "; ".
  EXPECT_EQ(chart.accessibleDescription(),
            u("Statistiche incassi annuali; grafico a barre; Gennaio: 1.200; Febbraio: 0; Marzo: 800"));
  chart.setKind(Chart::Kind::Pie);
  EXPECT_EQ(chart.accessibleDescription(),
            u("Statistiche incassi annuali; grafico a torta; Gennaio: 1.200; Febbraio: 0; Marzo: 800"));
}

}  // namespace
