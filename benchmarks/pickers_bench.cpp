// The article search over a price list of 100,000 articles (314 MB), each figure against
// the floor it is compared with:
//  - reading the price list once, start to end, in large blocks (the floor);
//  - the search with no criterion, which lists and builds the line of every article;
//  - the search with a description criterion that lists one article in a hundred;
//  - "Cerca" in the article picker with that criterion typed, the list filled included.
// Real time is reported: reading the file is most of a search.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>

#include "benchsupport.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "families/listpanel.h"
#include "domain/registers/registerrecords.h"
#include "registers/tfrmtrovaservizi.h"

namespace {

using common::RecordValues;
using registers::kPriceListRecordSize;
using registers::priceListLayout;

constexpr int kArticles = 100000;

// An article with every field filled close to its capacity; one description in a hundred
// is a specialist visit.
RecordValues sampleArticle(int n) {
  static const QString words = QStringLiteral("Guanti in nitrile, taglia media; però è già più comodo. ");
  RecordValues values = benchsupport::filledRecord(priceListLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, priceListLayout(), field, text);
  };
  set("Descrizione",
      (n % 100 == 0 ? QStringLiteral("Visita specialistica %1") : QStringLiteral("Guanti in nitrile %1")).arg(n));
  set("Prezzo", QStringLiteral("%1,%2").arg(n % 1000).arg(n % 100, 2, 10, QLatin1Char('0')));
  set("Giacenza", QString::number(n % 500));
  return values;
}

// The price list, written once for the whole run into a temporary program folder.
class PriceList {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive list(priceListLayout(), kArticles, sampleArticle,
                                                     &registers::priceListArchivePath);
    return list;
  }
};

void reportPeak(benchmark::State& state) {
  benchsupport::reportPeak(state, qint64(kArticles) * kPriceListRecordSize);
}

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadPriceListOnceFloor(benchmark::State& state) {
  if (!PriceList::get().ok()) return state.SkipWithError("price list not written");
  benchsupport::readFileOnceFloor(state, PriceList::get().path(), qint64(kArticles) * kPriceListRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadPriceListOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the search without a window ----------------------------------------------------------

void searchPriceList(benchmark::State& state, const QString& description, qsizetype expected) {
  if (!PriceList::get().ok()) return state.SkipWithError("price list not written");
  const families::SearchWindowTable& table = registers::priceListSearchTable();
  QStringList fields;
  QStringList typed;
  for (const families::SearchCriterion& c : table.criteria) {
    fields << c.field;
    typed << (c.field == QLatin1String("Descrizione") ? description : QString());
  }
  const families::CriteriaTest test(priceListLayout(), fields, typed);
  const families::FixedWidthLine line(priceListLayout(), table.line);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(
        PriceList::get().path(), priceListLayout(), [&test](const char* r) { return test.passes(r); }, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of articles");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}

void BM_ArticleSearchEveryArticle(benchmark::State& state) { searchPriceList(state, QString(), kArticles); }
BENCHMARK(BM_ArticleSearchEveryArticle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArticleSearchByDescription(benchmark::State& state) {
  searchPriceList(state, QStringLiteral("visita"), kArticles / 100);
}
BENCHMARK(BM_ArticleSearchByDescription)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the window ---------------------------------------------------------------------------

// "Cerca" in the article picker with "visita" typed: one article in a hundred listed and
// shown.
void BM_ArticlePickerSearchByDescription(benchmark::State& state) {
  if (!PriceList::get().ok()) return state.SkipWithError("price list not written");
  TfrmTrovaServizi window;
  window.lblMemory->setText(QStringLiteral("pre_art_01"));
  window.show();
  window.criterion(QStringLiteral("txtDescrizione"))->setText(QStringLiteral("visita"));
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kArticles / 100)
      state.SkipWithError("unexpected number of articles");
  }
  reportPeak(state);
}
BENCHMARK(BM_ArticlePickerSearchByDescription)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
