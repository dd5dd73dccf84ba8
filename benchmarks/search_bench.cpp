// The patient search over an archive of 10,000 cards (460 MB), each figure against the floor
// it is compared with:
//  - reading the archive file once, start to end, in large blocks (the floor);
//  - the search with no criterion, which lists and builds the line of every card;
//  - the search with a surname criterion that lists one card in a hundred;
//  - "Cerca" in the search window, with the criterion typed, the list filled included;
//  - filling the result list with 10,000 lines, laid out and painted.
// The archive is read record by record, so the memory a search needs does not grow with the
// archive: compare the peak resident size of the search alone with the file's size.
// Real time is reported: reading the file is most of a search.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "benchsupport.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "families/listpanel.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmtrovapazienti.h"

namespace {

using common::RecordValues;
using patients::kPatientRecordSize;
using patients::patientLayout;

constexpr int kCards = 10000;

// A card with every field filled close to its capacity; one surname in a hundred is Verdi.
RecordValues sampleCard(int n) {
  static const QString words = QStringLiteral("Visita di controllo, ablazione tartaro; però è già più comoda. ");
  RecordValues values = benchsupport::filledRecord(patientLayout(), n, words, 1);
  values[0] = (n % 100 == 0 ? QStringLiteral("Verdi %1") : QStringLiteral("Rossi %1")).arg(n);
  values[1] = QStringLiteral("Maria Vittoria");
  return values;
}

// The archive, written once for the whole run into a temporary program folder.
class Archive {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive archive(patientLayout(), kCards, sampleCard, &patients::patientArchivePath);
    return archive;
  }
};

void reportPeak(benchmark::State& state) { benchsupport::reportPeak(state, qint64(kCards) * kPatientRecordSize); }

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadArchiveOnceFloor(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  benchsupport::readFileOnceFloor(state, Archive::get().path(), qint64(kCards) * kPatientRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadArchiveOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the search without a window ----------------------------------------------------------

void searchArchive(benchmark::State& state, const QString& surname, qsizetype expected) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::SearchWindowTable& table = patients::patientSearchTable();
  QStringList fields;
  QStringList typed;
  for (const families::SearchCriterion& c : table.criteria) {
    fields << c.field;
    typed << (c.field == QLatin1String("Cognome") ? surname : QString());
  }
  const families::CriteriaTest test(patientLayout(), fields, typed);
  const families::FixedWidthLine line(patientLayout(), table.line);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(
        Archive::get().path(), patientLayout(), [&test](const char* r) { return test.passes(r); }, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of cards");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}

void BM_SearchEveryCard(benchmark::State& state) { searchArchive(state, QString(), kCards); }
BENCHMARK(BM_SearchEveryCard)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchBySurname(benchmark::State& state) { searchArchive(state, QStringLiteral("verdi"), kCards / 100); }
BENCHMARK(BM_SearchBySurname)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the window ---------------------------------------------------------------------------

// "Cerca" with the surname criterion empty: every card listed and shown.
void BM_SearchWindowEveryCard(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  TfrmTrovaPazienti window;
  window.show();
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kCards) state.SkipWithError("unexpected number of cards");
  }
  reportPeak(state);
}
BENCHMARK(BM_SearchWindowEveryCard)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling the result list with 10,000 lines, laying it out to its last line and painting
// the lines in view.
void BM_FillListWithEveryCard(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::SearchWindowTable& table = patients::patientSearchTable();
  families::ListedRecords listed;
  families::listArchive(
      Archive::get().path(), patientLayout(), [](const char*) { return true; },
      families::FixedWidthLine(patientLayout(), table.line), listed);
  families::RecordList list(table.itemWidth);
  list.resize(800, 300);
  list.show();
  for (auto _ : state) {
    list.setLines(listed);
    benchmark::DoNotOptimize(list.visualRect(list.model()->index(kCards - 1, 0)));
    benchmark::DoNotOptimize(list.grab());
  }
  state.counters["peak_rss_MB"] = benchsupport::peakMegabytes();
}
BENCHMARK(BM_FillListWithEveryCard)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
