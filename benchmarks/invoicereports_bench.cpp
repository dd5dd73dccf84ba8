// The invoice summaries and the statistics chart over a year of 20,000 pro-forma invoices
// (98.5 MB), each figure against the floor it is compared with:
//  - reading the year's file once, start to end, in large blocks (the floor);
//  - the yearly summary: every invoice's line and its four totals summed exactly, and the
//    quarterly one, a quarter of the lines;
//  - the monthly takings of the chart;
//  - the yearly summary window listing over the year open in the invoice editor, and the
//    statistics window building its chart (the year read, the twelve points set).
// The archive is read a block at a time, so the memory does not grow with the archive: compare
// the peak resident size with the file's size. Real time is reported: reading the file is most
// of each figure.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "benchsupport.h"
#include "common/clock.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "documents/documentsearches.h"
#include "documents/documentwindows.h"
#include "documents/invoicereports.h"
#include "domain/documents/invoicesums.h"
#include "domain/listlines.h"
#include "families/listpanel.h"
#include "platform/chart.h"
#include "platform/registry.h"

namespace {

using documents::documentLayout;
using documents::kDocumentRecordSize;

constexpr int kInvoices = 20000;

// An invoice with every text filled close to its capacity; dates spread over the year, one in
// ten written short ("1/2/2024"), totals with their cents.
common::RecordValues sampleInvoice(int n) {
  static const QString words = QStringLiteral("Visita specialistica e controllo, però già più stabile. ");
  common::RecordValues values = benchsupport::filledRecord(documentLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, documentLayout(), field, text);
  };
  const int day = 1 + n % 28, month = 1 + n % 12;
  set("NumFatt", QStringLiteral("%1/2024").arg(n + 1));
  set("Data", n % 10 == 0 ? QStringLiteral("%1/%2/2024").arg(day).arg(month)
                          : QStringLiteral("%1/%2/2024").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10,
                                                                                                  QLatin1Char('0')));
  set("TotImponibile", QStringLiteral("%1,%2").arg(100 + n % 900).arg(n % 100, 2, 10, QLatin1Char('0')));
  set("TotImposta", QStringLiteral("%1,%2").arg(22 + n % 90).arg(n % 97, 2, 10, QLatin1Char('0')));
  set("TotEsente", n % 5 == 0 ? QStringLiteral("50,00") : QStringLiteral("0,00"));
  set("TotFattura", QStringLiteral("%1,%2").arg(172 + n % 990).arg(n % 89, 2, 10, QLatin1Char('0')));
  return values;
}

QString yearArchive() { return common::inProgramFolder(QStringLiteral("2024.fat")); }

class Archive {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive archive(documentLayout(), kInvoices, sampleInvoice, &yearArchive);
    return archive;
  }
};

QDate today() { return QDate(2025, 6, 10); }

void reportPeak(benchmark::State& state) { benchsupport::reportPeak(state, qint64(kInvoices) * kDocumentRecordSize); }

// The invoice editor's start-up instance with the year open, as the year menu leaves it.
void openYearInEditor() {
  if (platform::StartupRegistry::find(QStringLiteral("frmFatture"))) return;
  QWidget* editor = platform::StartupRegistry::add(std::make_unique<TfrmFatture>());
  editor->findChild<QLabel*>(QStringLiteral("lblFile"))->setText(Archive::get().path());
  editor->findChild<QLabel*>(QStringLiteral("lblAnno"))->setText(QStringLiteral("2024"));
}

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadYearOnceFloor(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  benchsupport::readFileOnceFloor(state, Archive::get().path(), qint64(kInvoices) * kDocumentRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadYearOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the sums without a window -------------------------------------------------------------

void summarise(benchmark::State& state, int firstMonth, int lastMonth, qsizetype expected) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::FixedWidthLine line(documentLayout(), documents::documentListLine(documents::invoiceKind()));
  for (auto _ : state) {
    const documents::InvoiceSummary summary = documents::summariseInvoices(
        Archive::get().path(), {QStringLiteral("2024"), firstMonth, lastMonth}, line, today());
    if (summary.listed.size() != expected || !summary.notes.isEmpty()) state.SkipWithError("unexpected summary");
    benchmark::DoNotOptimize(summary.totals.data());
  }
  reportPeak(state);
}

// The lines alone, as the invoice search lists every document: what the summary adds to it is
// the dates read and the totals summed.
void BM_EveryLineListed(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::FixedWidthLine line(documentLayout(), documents::documentListLine(documents::invoiceKind()));
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(
        Archive::get().path(), documentLayout(), [](const char*) { return true; }, line, listed);
    if (listed.size() != kInvoices) state.SkipWithError("unexpected number of invoices");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}
BENCHMARK(BM_EveryLineListed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_YearlySummary(benchmark::State& state) { summarise(state, 1, 12, kInvoices); }
BENCHMARK(BM_YearlySummary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuarterlySummary(benchmark::State& state) {
  qsizetype quarter = 0;
  for (int n = 0; n < kInvoices; ++n) quarter += (n % 12 >= 3 && n % 12 <= 5);
  summarise(state, 4, 6, quarter);
}
BENCHMARK(BM_QuarterlySummary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MonthlyTakings(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  for (auto _ : state) {
    const documents::MonthlyTakings takings =
        documents::monthlyTakings(Archive::get().path(), QStringLiteral("2024"), today());
    if (!takings.notes.isEmpty() || takings.exact[0].isZero()) state.SkipWithError("unexpected takings");
    benchmark::DoNotOptimize(takings.exact.data());
  }
  reportPeak(state);
}
BENCHMARK(BM_MonthlyTakings)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the windows ---------------------------------------------------------------------------

// The yearly summary listing, the list view and the total labels filled.
void BM_YearlySummaryWindow(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  common::setClock([] { return QDateTime(today(), QTime(9, 0)); });
  openYearInEditor();
  TfrmRiepAnnuale window;
  for (auto _ : state) {
    window.listing();
    if (window.lstRecords->count() != kInvoices) state.SkipWithError("unexpected number of invoices");
  }
  reportPeak(state);
}
BENCHMARK(BM_YearlySummaryWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Apri" in the statistics window: the year read and the chart's twelve points set.
void BM_StatisticsChart(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  common::setClock([] { return QDateTime(today(), QTime(9, 0)); });
  TfrmStatistiche window;
  window.show();
  for (auto _ : state) {
    window.txtAnno->setText(QStringLiteral("2024"));
    window.btnApriClick();
    if (window.ChartStats->points().size() != 12) state.SkipWithError("chart not built");
  }
  reportPeak(state);
}
BENCHMARK(BM_StatisticsChart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
