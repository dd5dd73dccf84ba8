// The patient archive's export over 10,000 cards (460 MB), each figure against its floor in
// the same run:
//  - filling the export grid from the archive, against reading the same file once in
//    record-sized pieces;
//  - writing the spreadsheet file from the filled grid (piece by piece, through a temporary
//    file renamed over the old one), against writing the same bytes raw to one file and
//    syncing it;
//  - creating the window (done at start-up), against creating a bare dialog.
// Each figure also reports the process's peak memory so far (peak_MB) and its size after the
// run (rss_MB): the archive is read one record at a time, never held whole.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "benchsupport.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "families/generateddocument.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmexppazienti.h"

namespace {

constexpr int kCards = 10000;

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> parts = statm.readAll().split(' ');
  return parts.size() > 1 ? double(parts[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void reportMemory(benchmark::State& state) {
  state.counters["peak_MB"] = benchsupport::peakMegabytes();
  state.counters["rss_MB"] = residentMegabytes();
}

// A card with every field filled close to its capacity, accented letters and the characters
// the file must escape included.
common::RecordValues sampleCard(int n) {
  static const QString words = QStringLiteral("Visita di controllo <ok> & \"stabile\"; però è già più comoda. ");
  common::RecordValues values = benchsupport::filledRecord(patients::patientLayout(), n, words, 0);
  values[0] = QStringLiteral("Rossi %1").arg(n);
  return values;
}

// The program folder with "Pazienti.pro" of 10,000 cards, written once, one card at a time.
const benchsupport::TemporaryArchive& archive() {
  static const benchsupport::TemporaryArchive a(
      patients::patientLayout(), kCards, [](int n) { return sampleCard(n % 16); }, &patients::patientArchivePath);
  return a;
}

void BM_FillExportGrid(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("cannot build the archive");
  int rows = 0;
  for (auto _ : state) {
    TfrmExpPazienti window;
    window.fillGrid();
    rows = window.rowCount();
  }
  if (rows != kCards) state.SkipWithError("the grid does not hold every card");
  reportMemory(state);
}
BENCHMARK(BM_FillExportGrid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ReadArchiveFloor(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("cannot build the archive");
  const QByteArray path = QFile::encodeName(patients::patientArchivePath());
  QByteArray record(patients::kPatientRecordSize, Qt::Uninitialized);
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    off_t offset = 0;
    while (::pread(fd, record.data(), size_t(record.size()), offset) == record.size()) offset += record.size();
    ::close(fd);
    benchmark::DoNotOptimize(offset);
  }
  reportMemory(state);
}
BENCHMARK(BM_ReadArchiveFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The export as the user runs it once both questions are answered: the grid written piece
// by piece to a temporary file renamed over "Pazienti.xls".
void BM_WriteSpreadsheet(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("cannot build the archive");
  TfrmExpPazienti window;
  window.fillGrid();
  const std::function<void(QIODevice&)> write = [&](QIODevice& file) { window.writeSpreadsheet(file); };
  for (auto _ : state) {
    const auto outcome =
        families::writeGeneratedDocument(nullptr, QString(), QStringLiteral("Pazienti.xls"), write, QString());
    if (outcome != families::DocumentOutcome::WrittenKept) return state.SkipWithError("the export failed");
  }
  state.SetBytesProcessed(state.iterations() * QFile(common::inProgramFolder(QStringLiteral("Pazienti.xls"))).size());
  reportMemory(state);
}
BENCHMARK(BM_WriteSpreadsheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The floor: the same bytes written raw to one file and synced, as any export that keeps
// the user's file safe must do (the export replaces its file through a synced temporary one).
void BM_WriteSameBytesFloor(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("cannot build the archive");
  const QByteArray bytes = [] {
    TfrmExpPazienti window;
    window.fillGrid();
    return window.spreadsheet();
  }();
  const QString path = common::inProgramFolder(QStringLiteral("Floor.xls"));
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush() ||
        ::fsync(file.handle()) != 0)
      return state.SkipWithError("cannot write");
    file.close();
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
  reportMemory(state);
}
BENCHMARK(BM_WriteSameBytesFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Every export window is created at start-up and shown only on use: its creation (its
// controls wait for the first showing), against a bare dialog's.
void BM_CreateExportWindow(benchmark::State& state) {
  for (auto _ : state) {
    TfrmExpPazienti window;
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_CreateExportWindow)->Unit(benchmark::kMicrosecond);

void BM_CreateBareDialogFloor(benchmark::State& state) {
  for (auto _ : state) {
    QDialog dialog;
    benchmark::DoNotOptimize(dialog.layout());
  }
}
BENCHMARK(BM_CreateBareDialogFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
