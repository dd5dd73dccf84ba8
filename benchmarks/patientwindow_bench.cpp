// The patient window's save and load as the user runs them, each against its floor in the
// same run: writing and syncing the same 46,020 bytes, and reading and decoding them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmpazienti.h"
#include "silentmodal.h"
#include "platform/modal.h"

namespace {

// A card with every field filled to near its capacity.
common::RecordValues fullCard() {
  const QString words = QStringLiteral("Visita di controllo; però è già più comoda. ");
  common::RecordValues values;
  // Each field takes the words repeated six times, cut to its capacity; a field wider than that
  // text stays short of full.
  for (const common::Field& f : patients::patientLayout().fields()) values.push_back(words.repeated(6).left(f.capacity));
  return values;
}

// Points the program folder at a fresh temporary directory and installs a silent modal so the
// window's dialogs do not block a timed round; the destructor undoes both. Members are built in
// declaration order, so the directory and modal exist before the window and outlive it.
struct Fixture {
  Fixture() {
    common::setProgramFolder(dir.path());
    platform::installModal(&modal);
    // Every field starts filled, so each save encodes a whole card.
    window.fillForm(fullCard());
  }
  ~Fixture() {
    platform::installModal(nullptr);
    common::setProgramFolder(QString());
  }
  QTemporaryDir dir;
  benchsupport::SilentModal modal;
  TfrmPazienti window;
};

void BM_SaveCardFromWindow(benchmark::State& state) {
  Fixture f;
  f.window.cmdSalvaClick();  // the first save appends; the timed ones update in place
  for (auto _ : state) f.window.cmdSalvaClick();
}
BENCHMARK(BM_SaveCardFromWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriteSyncFloor(benchmark::State& state) {
  QTemporaryDir dir;
  // Same file name as the window uses, in its own temporary directory.
  const int fd = ::open((dir.path() + QStringLiteral("/Pazienti.pro")).toLocal8Bit().constData(), O_RDWR | O_CREAT, 0644);
  const QByteArray bytes = common::encodeRecord(patients::patientLayout(), fullCard());
  for (auto _ : state) {
    // Each round overwrites the one record at offset 0 and syncs it, like the window's in-place
    // update, so every round waits for the disk.
    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size() || ::fsync(fd) != 0)
      state.SkipWithError("write failed");
  }
  ::close(fd);
}
BENCHMARK(BM_WriteSyncFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadCardIntoWindow(benchmark::State& state) {
  Fixture f;
  // Saved once before timing, so the file holds a card for "first" to load.
  f.window.cmdSalvaClick();
  for (auto _ : state) {
    f.window.lblPosizione->clear();
    f.window.cmdPrimoClick();
  }
}
BENCHMARK(BM_LoadCardIntoWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadDecodeFloor(benchmark::State& state) {
  QTemporaryDir dir;
  const int fd = ::open((dir.path() + QStringLiteral("/Pazienti.pro")).toLocal8Bit().constData(), O_RDWR | O_CREAT, 0644);
  const QByteArray bytes = common::encodeRecord(patients::patientLayout(), fullCard());
  // Written once and untimed; the loop only reads the record back at offset 0 and decodes it.
  if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size()) state.SkipWithError("write failed");
  QByteArray buffer(bytes.size(), '\0');
  for (auto _ : state) {
    if (::pread(fd, buffer.data(), size_t(buffer.size()), 0) != buffer.size()) state.SkipWithError("read failed");
    const common::RecordValues values = common::decodeRecord(patients::patientLayout(), buffer);
    benchmark::DoNotOptimize(values.data());
  }
  ::close(fd);
}
BENCHMARK(BM_ReadDecodeFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
