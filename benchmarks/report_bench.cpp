// Report pages laid out and written as PDF: a patient-card-like page (title, logo, 24
// caption/value pairs, the print stamp) and the list report of 10,000 lines.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "platform/report.h"

namespace {

// Builds an empty page of fixed boxes in millimetres: a logo at the top left, an orange title bar
// with a rule under it, 24 caption and value rows, then a rule and an orange footer. The texts are
// set separately by fillCard.
platform::ReportPage cardPage() {
  using platform::ReportObject;
  platform::ReportPage page;
  // Each box takes a name, a rectangle in mm, a font size in points, a fill, a text colour and an
  // alignment. The value boxes pass a default QColor as their fill.
  const auto box = [&](const QString& name, QRectF mm, double points, QColor fill, QColor colour, Qt::Alignment align) {
    ReportObject o;
    o.name = name;
    o.mm = mm;
    o.font.points = points;
    o.fill = fill;
    o.colour = colour;
    o.align = align;
    page.add(o);
  };
  ReportObject logo;
  logo.kind = ReportObject::Kind::Picture;
  logo.name = QStringLiteral("imgLogo");
  logo.mm = QRectF(3, 3, 17, 13);
  // The logo is drawn in memory as a rounded rectangle on a transparent 64 by 48 image, so no
  // picture file is needed.
  QImage picture(64, 48, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  {
    QPainter p(&picture);
    p.setBrush(QColor(0xFF, 0xC8, 0x00));
    p.drawRoundedRect(4, 8, 56, 36, 6, 6);
  }
  logo.picture = picture;
  page.add(logo);
  const QColor orange(0xFF, 0x8C, 0x00);
  const QColor teal(0x00, 0x80, 0x80);
  box(QStringLiteral("txtTitolo"), {23, 3, 165, 9}, 16, orange, Qt::white, Qt::AlignCenter);
  ReportObject rule;
  rule.kind = ReportObject::Kind::Line;
  rule.mm = QRectF(23, 16, 165, 0);
  page.add(rule);
  for (int n = 1; n <= 24; ++n) {
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    // Row n sits at 24 + 10·(n−1) mm, so row 24 spans 254 to 260 mm, above the rule at 265 mm.
    // Names are zero-padded, e.g. titCampo07.
    box(QStringLiteral("titCampo") + nn, {3, 24.0 + 10 * (n - 1), 52, 6}, 9, teal, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    box(QStringLiteral("txtCampo") + nn, {60, 24.0 + 10 * (n - 1), 128, 6}, 10, QColor(), Qt::black,
        Qt::AlignLeft | Qt::AlignVCenter);
  }
  rule.mm = QRectF(3, 265, 185, 0);
  page.add(rule);
  box(QStringLiteral("txtCalce"), {3, 269, 185, 6}, 10, orange, Qt::white, Qt::AlignCenter);
  return page;
}

void fillCard(platform::ReportPage& page) {
  page.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
  for (int n = 1; n <= 24; ++n) {
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    page.setText(QStringLiteral("titCampo") + nn, QStringLiteral("Didascalia %1:").arg(n));
    page.setText(QStringLiteral("txtCampo") + nn,
                 QStringLiteral("Valore del campo %1, però già più lungo del solito").arg(n).repeated(n == 19 ? 5 : 1));
  }
  page.setText(QStringLiteral("txtCalce"), platform::printStamp(QDateTime::currentDateTime()));
}

void BM_CardLayOutAndPdf(benchmark::State& state) {
  platform::ReportPage page = cardPage();
  qsizetype bytes = 0;
  for (auto _ : state) {
    // Filling runs inside the timed loop, so setting the 50 texts counts with the layout and the
    // PDF.
    fillCard(page);
    const QByteArray pdf = platform::pdfBytes(platform::layOut(page, QStringLiteral("Scheda informativa")));
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.constData());
  }
  // Only the last iteration's PDF size is reported.
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_CardLayOutAndPdf)->Unit(benchmark::kMicrosecond)->UseRealTime();

QStringList listLines(int n) {
  QStringList lines;
  lines.reserve(n);
  for (int i = 1; i <= n; ++i)
    lines << QStringLiteral("%1  %2 %3  Via Garibaldi %4, 00100 Roma (RM)   06 1234567   attivo")
                 .arg(i, 6, 10, QLatin1Char('0'))
                 .arg(QStringLiteral("ROSSI").leftJustified(24))
                 .arg(QStringLiteral("MARIA GRAZIA").leftJustified(20))
                 .arg(i % 200);
  return lines;
}

void BM_ListReport10kLayOut(benchmark::State& state) {
  const QStringList lines = listLines(10000);
  for (auto _ : state) {
    // Layout only, so the next benchmark shows what PDF writing adds.
    const platform::ReportDocument d = platform::listReport(QStringLiteral("Riepilogo pazienti in archivio"), lines);
    benchmark::DoNotOptimize(d.pages.data());
  }
}
BENCHMARK(BM_ListReport10kLayOut)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListReport10kLayOutAndPdf(benchmark::State& state) {
  const QStringList lines = listLines(10000);
  qsizetype bytes = 0;
  size_t pages = 0;
  for (auto _ : state) {
    const platform::ReportDocument d = platform::listReport(QStringLiteral("Riepilogo pazienti in archivio"), lines);
    const QByteArray pdf = platform::pdfBytes(d);
    bytes = pdf.size();
    pages = d.pages.size();
    benchmark::DoNotOptimize(pdf.constData());
  }
  // Both counters hold the last iteration's values.
  state.counters["pages"] = double(pages);
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_ListReport10kLayOutAndPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
