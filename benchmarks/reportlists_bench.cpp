// The report search and the emergency list over a year of 20,000 reports (546 MB), each figure
// against the floor it is compared with:
//  - reading the year's file once, start to end, in large blocks (the floor);
//  - the search with no criterion, which lists and builds the line of every report;
//  - the search by patient, one report in a hundred, and by patient and year together;
//  - the emergency list, one report in twenty marked "Sì", the others "No" or "si", which is
//    left out;
//  - "Cerca" in the search window and the emergency list window building its list, the list
//    view filled included, over the archive the report editor has open.
// The archive is read a block at a time, so the memory a search needs does not grow with the
// archive: compare the peak resident size with the file's size. Real time is reported:
// reading the file is most of a search.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <memory>

#include "benchsupport.h"
#include "clinical/clinicalwindows.h"
#include "clinical/reportlists.h"
#include "domain/clinical/reportrecord.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "platform/registry.h"

namespace {

using clinical::kReportRecordSize;
using clinical::reportLayout;

constexpr int kReports = 20000;

bool isPatientVerdi(int n) { return n % 100 == 0; }
bool isEmergency(int n) { return n % 20 == 3; }

// A report with every text filled close to its capacity, the six sections 4,000 characters
// long with their line breaks; dates spread over the year.
common::RecordValues sampleReport(int n) {
  static const QString words =
      QStringLiteral("Paziente vigile, collaborante; però è già più stabile.\r\nControllo tra 30 giorni. ");
  common::RecordValues values = benchsupport::filledRecord(reportLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, reportLayout(), field, text);
  };
  set("NumFatt", QStringLiteral("%1/2024").arg(n + 1));
  set("Data",
      QStringLiteral("%1/%2/2024").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(1 + n % 12, 2, 10, QLatin1Char('0')));
  set("Paziente",
      (isPatientVerdi(n) ? QStringLiteral("  Verdi Anna %1  ") : QStringLiteral("  Rossi Mario %1  ")).arg(n));
  set("CodFisc", QStringLiteral("RSSMRA80A01H501U"));
  set("Importo", QStringLiteral("120,00"));
  set("Emergenza", isEmergency(n) ? QStringLiteral("Sì") : n % 7 == 0 ? QStringLiteral("si") : QStringLiteral("No"));
  return values;
}

QString yearArchive() { return common::inProgramFolder(QStringLiteral("2024.ref")); }

qsizetype count(bool (*which)(int)) {
  qsizetype lines = 0;
  for (int n = 0; n < kReports; ++n) lines += which(n);
  return lines;
}

// The archive, written once for the whole run into a temporary program folder.
class Archive {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive archive(reportLayout(), kReports, sampleReport, &yearArchive);
    return archive;
  }
};

// The report editor's start-up instance, with the year's archive in its lblFile, as the
// year menu leaves it.
void openYearInEditor() {
  if (platform::StartupRegistry::find(QString::fromLatin1(clinical::kReportEditorInstance))) return;
  QWidget* editor = platform::StartupRegistry::add(std::make_unique<TfrmReferti>());
  editor->findChild<QLabel*>(QStringLiteral("lblFile"))->setText(Archive::get().path());
}

void reportPeak(benchmark::State& state) { benchsupport::reportPeak(state, qint64(kReports) * kReportRecordSize); }

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadYearOnceFloor(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  benchsupport::readFileOnceFloor(state, Archive::get().path(), qint64(kReports) * kReportRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadYearOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the search and the list without a window ----------------------------------------------

void searchYear(benchmark::State& state, const QString& patient, const QString& date, qsizetype expected) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::SearchWindowTable& table = clinical::reportSearchTable();
  QStringList fields;
  QStringList typed;
  for (const families::SearchCriterion& c : table.criteria) {
    fields << c.field;
    typed << (c.field == QLatin1String("Paziente") ? patient : c.field == QLatin1String("Data") ? date : QString());
  }
  const families::CriteriaTest test(reportLayout(), fields, typed);
  const families::FixedWidthLine line(reportLayout(), table.line);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(
        Archive::get().path(), reportLayout(), [&test](const char* r) { return test.passes(r); }, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of reports");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}

void BM_SearchByPatient(benchmark::State& state) {
  searchYear(state, QStringLiteral("verdi"), QString(), count(isPatientVerdi));
}
BENCHMARK(BM_SearchByPatient)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchByPatientAndYear(benchmark::State& state) {
  searchYear(state, QStringLiteral(" verdi anna"), QStringLiteral("/2024"), count(isPatientVerdi));
}
BENCHMARK(BM_SearchByPatientAndYear)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchEveryReport(benchmark::State& state) { searchYear(state, QString(), QString(), kReports); }
BENCHMARK(BM_SearchEveryReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmergencyList(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::FilterListTable& table = clinical::emergencyListTable();
  const families::FixedWidthLine line(reportLayout(), table.line);
  const qsizetype expected = count(isEmergency);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(Archive::get().path(), reportLayout(), table.passes, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of reports");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}
BENCHMARK(BM_EmergencyList)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the windows, over the year open in the editor -----------------------------------------

// "Cerca" with no criterion: every report listed and shown.
void BM_SearchWindowEveryReport(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  openYearInEditor();
  TfrmTrovaReferti window;
  window.show();
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kReports) state.SkipWithError("unexpected number of reports");
  }
  reportPeak(state);
}
BENCHMARK(BM_SearchWindowEveryReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmergencyWindow(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  openYearInEditor();
  TfrmRefertiEmergenze window;
  const qsizetype expected = count(isEmergency);
  for (auto _ : state) {
    window.buildList();
    if (window.panContainer->lstRecords->count() != expected) state.SkipWithError("unexpected number of reports");
  }
  reportPeak(state);
}
BENCHMARK(BM_EmergencyWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
