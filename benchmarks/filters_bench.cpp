// The low-stock list over a price list of 100,000 articles (314 MB), against the floor it is
// compared with:
//  - reading the archive file once, start to end, in large blocks (the floor);
//  - the low-stock list without a window: every record read, its stock and threshold
//    compared as exact decimals, the line of each article listed;
//  - the list window building its list, the list view filled included.
// One article in ten is low on stock, and one in a thousand holds a stock text that does not
// convert, which is skipped. Real time is reported: reading the file is most of the list.
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "domain/registers/registerrecords.h"
#include "registers/tfrmsottoscorta.h"

namespace {

using registers::kPriceListRecordSize;
using registers::priceListLayout;

constexpr int kArticles = 100000;

bool isLow(int n) { return n % 10 == 0; }
bool isUnreadable(int n) { return n % 1000 == 7; }

// An article with its texts filled close to their capacity; the stock is at or below the
// threshold of 10 for one article in ten.
common::RecordValues sampleArticle(int n) {
  static const QString words = QStringLiteral("Guanti in nitrile, garze sterili; però è già più comodo. ");
  common::RecordValues values = benchsupport::filledRecord(priceListLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, priceListLayout(), field, text);
  };
  set("Prezzo", QStringLiteral("12,50"));
  set("Sottoscorta", QStringLiteral("10"));
  set("Giacenza", isUnreadable(n) ? QStringLiteral("n.d.") : QString::number(isLow(n) ? n % 11 : 11 + n % 500));
  return values;
}

qsizetype expectedLines() {
  qsizetype lines = 0;
  for (int n = 0; n < kArticles; ++n) lines += isLow(n) && !isUnreadable(n);
  return lines;
}

// The archive, written once for the whole run into a temporary program folder.
class Archive {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive archive(priceListLayout(), kArticles, sampleArticle,
                                                        &registers::priceListArchivePath);
    return archive;
  }
};

void reportPeak(benchmark::State& state) {
  benchsupport::reportPeak(state, qint64(kArticles) * kPriceListRecordSize);
}

void BM_ReadArchiveOnceFloor(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  benchsupport::readFileOnceFloor(state, Archive::get().path(), qint64(kArticles) * kPriceListRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadArchiveOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LowStockList(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::FilterListTable& table = registers::lowStockListTable();
  const families::FixedWidthLine line(priceListLayout(), table.line);
  const qsizetype expected = expectedLines();
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(Archive::get().path(), priceListLayout(), table.passes, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of articles");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}
BENCHMARK(BM_LowStockList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LowStockWindow(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  TfrmSottoscorta window;
  const qsizetype expected = expectedLines();
  for (auto _ : state) {
    window.buildList();
    if (window.panContainer->lstRecords->count() != expected) state.SkipWithError("unexpected number of articles");
  }
  reportPeak(state);
}
BENCHMARK(BM_LowStockWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
