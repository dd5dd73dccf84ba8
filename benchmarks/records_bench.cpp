// Patient cards in the archive, each figure against the floor it is compared with:
//  - appending 10,000 cards (each one opened, counted, written, synced and closed as a save
//    does) against writing and syncing the same bytes raw to one open file;
//  - storing a card's 538 fields into a record, writing and syncing it, against a raw write
//    and sync of 46,020 bytes;
//  - reading a card and decoding its 538 fields, against a raw read of 46,020 bytes.
// Real time is reported: most of a write is spent waiting for the disk.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "benchsupport.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "domain/patients/patientrecord.h"

namespace {

using common::RecordValues;
using patients::kPatientRecordSize;
using patients::patientLayout;

constexpr int kCards = 10000;
constexpr int kSamples = 16;

// A card with every field filled close to its capacity, accented letters included.
RecordValues sampleCard(int n) {
  static const QString words = QStringLiteral("Visita di controllo, ablazione tartaro; però è già più comoda. ");
  RecordValues values = benchsupport::filledRecord(patientLayout(), n, words, 0);
  values[0] = QStringLiteral("Rossi %1").arg(n);
  return values;
}

const std::vector<RecordValues>& samples() {
  static const std::vector<RecordValues> cards = [] {
    std::vector<RecordValues> out;
    for (int n = 0; n < kSamples; ++n) out.push_back(sampleCard(n));
    return out;
  }();
  return cards;
}

const std::vector<QByteArray>& sampleBytes() {
  static const std::vector<QByteArray> bytes = [] {
    std::vector<QByteArray> out;
    for (const RecordValues& card : samples()) out.push_back(common::encodeRecord(patientLayout(), card));
    return out;
  }();
  return bytes;
}

class Folder {
public:
  Folder() : path_(dir_.filePath(QStringLiteral("Pazienti.pro"))) {}
  bool ok() const { return dir_.isValid(); }
  const QString& path() const { return path_; }
  int openRaw(int flags) const { return ::open(QFile::encodeName(path_).constData(), flags | O_CLOEXEC, 0644); }

private:
  QTemporaryDir dir_;
  QString path_;
};

bool rawWrite(int fd, const QByteArray& bytes, off_t offset) {
  return ::pwrite(fd, bytes.constData(), size_t(bytes.size()), offset) == bytes.size() && ::fsync(fd) == 0;
}

// ---- 10,000 cards ------------------------------------------------------------------------

void BM_AppendCards(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(folder.path());
    state.ResumeTiming();
    for (int i = 0; i < kCards; ++i) {
      common::RecordArchive archive(folder.path(), kPatientRecordSize);
      archive.append(common::encodeRecord(patientLayout(), samples()[i % kSamples]));
    }
  }
  state.SetBytesProcessed(state.iterations() * qint64(kCards) * kPatientRecordSize);
}
BENCHMARK(BM_AppendCards)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AppendCardsRawFloor(benchmark::State& state) {
  Folder folder;
  const auto& bytes = sampleBytes();
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(folder.path());
    state.ResumeTiming();
    const int fd = folder.openRaw(O_WRONLY | O_CREAT);
    for (int i = 0; i < kCards; ++i) {
      if (!rawWrite(fd, bytes[i % kSamples], off_t(i) * kPatientRecordSize)) state.SkipWithError("write failed");
    }
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * qint64(kCards) * kPatientRecordSize);
}
BENCHMARK(BM_AppendCardsRawFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- one card ----------------------------------------------------------------------------

// Store the 538 fields, open, write over the first card, sync, close.
void BM_StoreAndWriteCard(benchmark::State& state) {
  Folder folder;
  {
    common::RecordArchive archive(folder.path(), kPatientRecordSize);
    archive.append(sampleBytes()[0]);
  }
  int i = 0;
  for (auto _ : state) {
    common::RecordArchive archive(folder.path(), kPatientRecordSize);
    benchmark::DoNotOptimize(archive.write(0, common::encodeRecord(patientLayout(), samples()[++i % kSamples])));
  }
}
BENCHMARK(BM_StoreAndWriteCard)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawWriteSyncFloor(benchmark::State& state) {
  Folder folder;
  const int fd = folder.openRaw(O_RDWR | O_CREAT);
  const auto& bytes = sampleBytes();
  int i = 0;
  for (auto _ : state) {
    if (!rawWrite(fd, bytes[++i % kSamples], 0)) state.SkipWithError("write failed");
  }
  ::close(fd);
}
BENCHMARK(BM_RawWriteSyncFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Open, read the first card, decode the 538 fields, close.
void BM_ReadAndDecodeCard(benchmark::State& state) {
  Folder folder;
  {
    common::RecordArchive archive(folder.path(), kPatientRecordSize);
    archive.append(sampleBytes()[1]);
  }
  for (auto _ : state) {
    common::RecordArchive archive(folder.path(), kPatientRecordSize);
    RecordValues values = common::decodeRecord(patientLayout(), archive.read(0));
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_ReadAndDecodeCard)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawReadFloor(benchmark::State& state) {
  Folder folder;
  const int fd = folder.openRaw(O_RDWR | O_CREAT);
  if (!rawWrite(fd, sampleBytes()[1], 0)) state.SkipWithError("write failed");
  QByteArray buffer(kPatientRecordSize, Qt::Uninitialized);
  for (auto _ : state) {
    if (::pread(fd, buffer.data(), size_t(buffer.size()), 0) != buffer.size()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(buffer.data());
  }
  ::close(fd);
}
BENCHMARK(BM_RawReadFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The two conversions alone, without the file: what the figures above spend on fields.
void BM_EncodeCard(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(common::encodeRecord(patientLayout(), samples()[++i % kSamples]));
}
BENCHMARK(BM_EncodeCard)->Unit(benchmark::kMicrosecond);

void BM_DecodeCard(benchmark::State& state) {
  const QByteArray record = sampleBytes()[1];
  for (auto _ : state) {
    RecordValues values = common::decodeRecord(patientLayout(), record);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_DecodeCard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
