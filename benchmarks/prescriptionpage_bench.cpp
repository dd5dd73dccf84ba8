// The prescription page with every box full: the header, the patient, the request and all
// seven rows with prescriptions and notes long enough to wrap past their 15 mm, laid out, and
// laid out and written as PDF. The patient-card-like page of report_bench is the figure to
// compare with.
#include <benchmark/benchmark.h>

#include "clinical/prescriptionpage.h"
#include "dialogs/tfrmlogo.h"
#include "platform/report.h"

namespace {

// The page as a print fills it: the built-in logo and a text in every box.
platform::ReportPage fullPage() {
  platform::ReportPage page = clinical::prescriptionPage();
  page.setPicture(QStringLiteral("imgLogo"), dialogs::builtInLogo());
  const QString longRow = QStringLiteral(
      "AMOXICILLINA E ACIDO CLAVULANICO 875 MG + 125 MG compresse rivestite con film, una compressa ogni dodici "
      "ore per sei giorni dopo i pasti principali; sospendere in caso di eruzioni cutanee, diarrea persistente o "
      "febbre e contattare subito il medico curante; conservare a temperatura inferiore a 25 gradi");
  for (const families::BoxFill& fill : clinical::prescriptionPageFills()) {
    QString text = QStringLiteral("Valore di prova per ") + fill.box + QStringLiteral(" con lettere accentate: àèìòù");
    if (fill.box.startsWith(QLatin1String("txtPresc"))) text = longRow;
    if (fill.box.startsWith(QLatin1String("txtNota"))) text = longRow.left(120);
    if (fill.box.startsWith(QLatin1String("txtQuant"))) text = QStringLiteral("2 confezioni");
    page.setText(fill.box, text);
  }
  page.setText(QStringLiteral("txtCalce"), platform::printStamp(QDateTime::currentDateTime()));
  return page;
}

void BM_PrescriptionPageLayOut(benchmark::State& state) {
  const platform::ReportPage page = fullPage();
  size_t runs = 0;
  for (auto _ : state) {
    const platform::ReportDocument d = platform::layOut(page, QStringLiteral("Prescrizione Medica"));
    runs = d.pages.front().runs.size();
    benchmark::DoNotOptimize(d.pages.data());
  }
  state.counters["runs"] = double(runs);
}
BENCHMARK(BM_PrescriptionPageLayOut)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PrescriptionPageLayOutAndPdf(benchmark::State& state) {
  const platform::ReportPage page = fullPage();
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QByteArray pdf = platform::pdfBytes(platform::layOut(page, QStringLiteral("Prescrizione Medica")));
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.constData());
  }
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_PrescriptionPageLayOutAndPdf)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
