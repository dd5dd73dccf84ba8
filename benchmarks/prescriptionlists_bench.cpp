// The prescription search over a year of 100,000 prescriptions (589 MB), each figure against
// the floor it is compared with:
//  - reading the year's file once, start to end, in large blocks (the floor);
//  - the search by patient (one prescription in a hundred) and by patient and month together,
//    sorted as the search shows them: compare with the floor, and the peak resident size with
//    the file's size (the archive is read a block at a time, so the memory a search needs
//    does not grow with the archive);
//  - every prescription listed in archive order, and the same listing sorted as the search
//    shows it: the sort is compared with the listing;
//  - the sort alone, over the 100,000 lines already listed;
//  - "Cerca" in the prescription search with no criterion, sorted, the list filled included,
//    against the same window listing in archive order, over the year open in the editor.
// The prescriptions are numbered as the editor numbers them, 1/2024 to 100000/2024 in archive
// order, which their text order is not ("10/2024" before "2/2024"), so the sort moves nearly
// every line; the patients come from a short list in small and capital letters, so lines
// share their first words.
// Real time is reported: reading the file is most of a search.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <memory>

#include "benchsupport.h"
#include "listingbench.h"
#include "clinical/clinicalwindows.h"
#include "clinical/prescriptionlists.h"
#include "domain/clinical/prescriptionrecord.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "domain/listlines.h"
#include "families/listpanel.h"
#include "platform/registry.h"

namespace {

using clinical::kPrescriptionRecordSize;
using clinical::prescriptionLayout;

constexpr int kPrescriptions = 100000;

bool isPatientVerdi(int n) { return n % 100 == 0; }
int month(int n) { return 1 + n % 12; }
bool isVerdiInMay(int n) { return isPatientVerdi(n) && month(n) == 5; }

// A prescription with every text filled close to its capacity; numbered in archive order,
// dates spread over the year.
common::RecordValues samplePrescription(int n) {
  static const QString words =
      QStringLiteral("Amoxicillina 1 g, una compressa ogni 12 ore; però è già più tollerata. ");
  static const QStringList patients = {
      QStringLiteral("Rossi Mario"),  QStringLiteral("ROSSI ANNA"),     QStringLiteral("Bianchi Carla"),
      QStringLiteral("bianchi luca"), QStringLiteral("Esposito Ciro"),  QStringLiteral("De Luca Nicolò"),
      QStringLiteral("Ferrari Sara"), QStringLiteral("Ricci Giovanni"), QStringLiteral("Colombo Marta"),
  };
  common::RecordValues values = benchsupport::filledRecord(prescriptionLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, prescriptionLayout(), field, text);
  };
  set("NumFatt", QStringLiteral("%1/2024").arg(n + 1));
  set("Data", QStringLiteral("%1/%2/2024").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(month(n), 2, 10, QLatin1Char('0')));
  set("Paziente", isPatientVerdi(n) ? QStringLiteral("Verdi Anna %1").arg(n)
                                    : QStringLiteral("%1 %2").arg(patients[n % patients.size()]).arg(n));
  set("CodFisc", QStringLiteral("RSSMRA80A01H501U"));
  set("Recapito", QStringLiteral("333 %1").arg(n, 7, 10, QLatin1Char('0')));
  return values;
}

QString yearArchive() { return common::inProgramFolder(QStringLiteral("2024.med")); }

qsizetype count(bool (*which)(int)) {
  qsizetype lines = 0;
  for (int n = 0; n < kPrescriptions; ++n) lines += which(n);
  return lines;
}

// The year's archive, written once for the whole run into a temporary program folder.
class Archive {
public:
  static const benchsupport::TemporaryArchive& get() {
    static const benchsupport::TemporaryArchive archive(prescriptionLayout(), kPrescriptions, samplePrescription,
                                                        &yearArchive);
    return archive;
  }
};

// The prescription editor's start-up instance, with the year's archive in its lblFile, as the
// year menu leaves it.
void openYearInEditor() {
  if (platform::StartupRegistry::find(QString::fromLatin1(clinical::kPrescriptionEditorInstance))) return;
  QWidget* editor = platform::StartupRegistry::add(std::make_unique<TfrmPrescrizioni>());
  editor->findChild<QLabel*>(QStringLiteral("lblFile"))->setText(Archive::get().path());
}

void reportPeak(benchmark::State& state) {
  benchsupport::reportPeak(state, qint64(kPrescriptions) * kPrescriptionRecordSize);
}

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadYearOnceFloor(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  benchsupport::readFileOnceFloor(state, Archive::get().path(), qint64(kPrescriptions) * kPrescriptionRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadYearOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the search without a window ----------------------------------------------------------

// The lines the search shows for the typed criteria (criterion edit -> text): listed a block
// at a time, then sorted.
families::ListedRecords searchYear(const QString& patient, const QString& date) {
  const families::SearchWindowTable& table = clinical::prescriptionSearchTable();
  QStringList fields;
  QStringList typed;
  for (const families::SearchCriterion& c : table.criteria) {
    fields << c.field;
    typed << (c.field == QLatin1String("Paziente") ? patient : c.field == QLatin1String("Data") ? date : QString());
  }
  const families::CriteriaTest test(prescriptionLayout(), fields, typed);
  const families::FixedWidthLine line(prescriptionLayout(), table.line);
  families::ListedRecords listed;
  families::listArchive(
      Archive::get().path(), prescriptionLayout(), [&test](const char* r) { return test.passes(r); }, line, listed);
  families::sortLines(listed);
  return listed;
}

void search(benchmark::State& state, const QString& patient, const QString& date, qsizetype expected) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  for (auto _ : state) {
    families::ListedRecords listed = searchYear(patient, date);
    if (listed.size() != expected) state.SkipWithError("unexpected number of prescriptions");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}

void BM_SearchByPatient(benchmark::State& state) {
  search(state, QStringLiteral("verdi"), QString(), count(isPatientVerdi));
}
BENCHMARK(BM_SearchByPatient)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchByPatientAndMonth(benchmark::State& state) {
  search(state, QStringLiteral("VERDI anna"), QStringLiteral("/05/2024"), count(isVerdiInMay));
}
BENCHMARK(BM_SearchByPatientAndMonth)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- every prescription listed ------------------------------------------------------------

families::ListedRecords listEveryPrescription() {
  const families::FixedWidthLine line(prescriptionLayout(), clinical::prescriptionSearchTable().line);
  families::ListedRecords listed;
  families::listArchive(
      Archive::get().path(), prescriptionLayout(), [](const char*) { return true; }, line, listed);
  return listed;
}

void listing(benchmark::State& state, families::ListOrder order) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  benchsupport::timeListing(state, listEveryPrescription, kPrescriptions, order);
  reportPeak(state);
}

void BM_ListEveryPrescriptionInArchiveOrder(benchmark::State& state) { listing(state, families::ListOrder::Archive); }
BENCHMARK(BM_ListEveryPrescriptionInArchiveOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListEveryPrescriptionSorted(benchmark::State& state) { listing(state, families::ListOrder::Sorted); }
BENCHMARK(BM_ListEveryPrescriptionSorted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sort alone: each iteration sorts a fresh copy of the lines in archive order.
void BM_SortEveryPrescriptionLine(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  const families::ListedRecords listed = listEveryPrescription();
  benchsupport::timeSortingCopies(state, listed);
}
BENCHMARK(BM_SortEveryPrescriptionLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the window, over the year open in the editor -----------------------------------------

// The prescription search with its own table but the lines in archive order.
class UnsortedPrescriptionSearch : public families::SearchWindow {
public:
  UnsortedPrescriptionSearch() : SearchWindow(table(), nullptr) {}

private:
  static families::SearchWindowTable table() {
    families::SearchWindowTable t = clinical::prescriptionSearchTable();
    t.order = families::ListOrder::Archive;
    return t;
  }
};

void searchWindow(benchmark::State& state, families::SearchWindow& window) {
  window.lblMemory->setText(QStringLiteral("prescrizioni"));
  window.show();
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kPrescriptions)
      state.SkipWithError("unexpected number of prescriptions");
  }
  reportPeak(state);
}

// "Cerca" with no criterion: every prescription listed in archive order and shown.
void BM_SearchWindowEveryPrescriptionInArchiveOrder(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  openYearInEditor();
  UnsortedPrescriptionSearch window;
  searchWindow(state, window);
}
BENCHMARK(BM_SearchWindowEveryPrescriptionInArchiveOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Cerca" in the prescription search with no criterion: every prescription listed, sorted and
// shown.
void BM_SearchWindowEveryPrescriptionSorted(benchmark::State& state) {
  if (!Archive::get().ok()) return state.SkipWithError("archive not written");
  openYearInEditor();
  TfrmTrovaPrescrizioni window;
  searchWindow(state, window);
}
BENCHMARK(BM_SearchWindowEveryPrescriptionSorted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
