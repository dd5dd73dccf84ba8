// The clinical-test search over a catalogue of 100,000 tests (434 MB), listing every test,
// sorted against the same listing in archive order:
//  - reading the catalogue once, start to end, in large blocks (the floor);
//  - every test listed in archive order (the listing the sort is compared with);
//  - every test listed and sorted, as the test search shows them;
//  - the sort alone, over the 100,000 lines already listed;
//  - "Cerca" in the test search with no criterion, sorted, the list filled included, against
//    the same window listing in archive order.
// The tests are stored in no particular order: their names come from a list of common tests
// in both cases, each with a variant number, so the sort moves nearly every line and
// compares lines that share their first words.
// Real time is reported: reading the file is most of a search.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>

#include "benchsupport.h"
#include "listingbench.h"
#include "domain/clinical/analysisrecord.h"
#include "clinical/tfrmtrovaanalisi.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "families/listpanel.h"

namespace {

using clinical::analysisLayout;
using clinical::kAnalysisRecordSize;
using common::RecordValues;

constexpr int kTests = 100000;

// A test with every field filled close to its capacity; the name is a common test in small
// or capital letters with a variant, in an order that has nothing to do with the name.
RecordValues sampleTest(int n) {
  static const QStringList names = {
      QStringLiteral("Emocromo con formula"), QStringLiteral("emoglobina glicata"), QStringLiteral("Glicemia"),
      QStringLiteral("Azotemia"),             QStringLiteral("creatinina"),         QStringLiteral("Colesterolo totale"),
      QStringLiteral("Colesterolo HDL"),      QStringLiteral("Trigliceridi"),       QStringLiteral("transaminasi GOT"),
      QStringLiteral("Transaminasi GPT"),     QStringLiteral("Sideremia"),          QStringLiteral("Ferritina"),
      QStringLiteral("TSH reflex"),           QStringLiteral("FT4"),                QStringLiteral("Urine esame completo"),
      QStringLiteral("urinocoltura"),         QStringLiteral("PSA totale"),         QStringLiteral("VES"),
      QStringLiteral("PCR"),                  QStringLiteral("Vitamina D"),         QStringLiteral("vitamina B12"),
      QStringLiteral("Acido urico"),          QStringLiteral("Bilirubina totale"),  QStringLiteral("_controllo"),
  };
  static const QString words = QStringLiteral("Prelievo a digiuno, provetta con EDTA; però è già più comodo. ");
  RecordValues values = benchsupport::filledRecord(analysisLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, analysisLayout(), field, text);
  };
  // A scrambled variant number: neighbouring records are far apart once sorted.
  const unsigned scrambled = (unsigned(n) * 2654435761u) % 100000u;
  set("Esame", QStringLiteral("%1 %2").arg(names[int(scrambled % unsigned(names.size()))]).arg(scrambled));
  set("Laboratorio", QStringLiteral("Laboratorio analisi %1").arg(n % 37));
  set("Costo", QStringLiteral("%1,%2").arg(n % 300).arg(n % 100, 2, 10, QLatin1Char('0')));
  return values;
}

// The catalogue, written once for the whole run into a temporary program folder.
class Catalogue {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive catalogue(analysisLayout(), kTests, sampleTest,
                                                          &clinical::analysisArchivePath);
    return catalogue;
  }
};

void reportPeak(benchmark::State& state) { benchsupport::reportPeak(state, qint64(kTests) * kAnalysisRecordSize); }

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadCatalogueOnceFloor(benchmark::State& state) {
  if (!Catalogue::get().ok()) return state.SkipWithError("catalogue not written");
  benchsupport::readFileOnceFloor(state, Catalogue::get().path(), qint64(kTests) * kAnalysisRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadCatalogueOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the listing without a window ---------------------------------------------------------

families::ListedRecords listEveryTest() {
  const families::FixedWidthLine line(analysisLayout(), clinical::analysisSearchTable().line);
  families::ListedRecords listed;
  families::listArchive(Catalogue::get().path(), analysisLayout(), [](const char*) { return true; }, line, listed);
  return listed;
}

void listing(benchmark::State& state, families::ListOrder order) {
  if (!Catalogue::get().ok()) return state.SkipWithError("catalogue not written");
  benchsupport::timeListing(state, listEveryTest, kTests, order);
  reportPeak(state);
}

void BM_ListEveryTestInArchiveOrder(benchmark::State& state) { listing(state, families::ListOrder::Archive); }
BENCHMARK(BM_ListEveryTestInArchiveOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListEveryTestSorted(benchmark::State& state) { listing(state, families::ListOrder::Sorted); }
BENCHMARK(BM_ListEveryTestSorted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sort alone: each iteration sorts a fresh copy of the lines in archive order.
void BM_SortEveryTestLine(benchmark::State& state) {
  if (!Catalogue::get().ok()) return state.SkipWithError("catalogue not written");
  const families::ListedRecords listed = listEveryTest();
  benchsupport::timeSortingCopies(state, listed);
}
BENCHMARK(BM_SortEveryTestLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the window ---------------------------------------------------------------------------

// The test search with its own table but the lines in archive order.
class UnsortedTestSearch : public families::SearchWindow {
public:
  UnsortedTestSearch() : SearchWindow(table(), nullptr) {}

private:
  static families::SearchWindowTable table() {
    families::SearchWindowTable t = clinical::analysisSearchTable();
    t.order = families::ListOrder::Archive;
    return t;
  }
};

void searchWindow(benchmark::State& state, families::SearchWindow& window) {
  if (!Catalogue::get().ok()) return state.SkipWithError("catalogue not written");
  window.lblMemory->setText(QStringLiteral("presc01"));
  window.show();
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kTests) state.SkipWithError("unexpected number of tests");
  }
  reportPeak(state);
}

// "Cerca" with no criterion: every test listed in archive order and shown.
void BM_SearchWindowEveryTestInArchiveOrder(benchmark::State& state) {
  UnsortedTestSearch window;
  searchWindow(state, window);
}
BENCHMARK(BM_SearchWindowEveryTestInArchiveOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Cerca" in the test search with no criterion: every test listed, sorted and shown.
void BM_SearchWindowEveryTestSorted(benchmark::State& state) {
  TfrmTrovaAnalisi window;
  searchWindow(state, window);
}
BENCHMARK(BM_SearchWindowEveryTestSorted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
