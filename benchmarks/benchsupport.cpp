/*
 * Builds the shared pieces of the archive benchmarks: records filled near capacity, one archive
 * written once into a temporary program folder, a raw read-through floor, and peak-memory
 * reporting. TemporaryArchive leaves ok_ false on any failure, so callers check ok() before
 * timing.
 */
#include "benchsupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>

#include "common/programfolder.h"

namespace benchsupport {

common::RecordValues filledRecord(const common::RecordLayout& layout, int n, const QString& words, int shortest) {
  common::RecordValues values;
  for (const common::Field& f : layout.fields()) {
    QString text = QString::number(n) + QLatin1Char(' ');
    while (text.size() < f.capacity) text += words;
    // For a field of capacity 10 and n = 4, the text is "4 " plus words, cut to 10 - 1 = 9
    // characters; shortest keeps tiny fields from becoming empty.
    values.push_back(text.left(std::max(shortest, f.capacity - n % 3)));
  }
  return values;
}

void setField(common::RecordValues& values, const common::RecordLayout& layout, const char* field, const QString& text) {
  values[std::size_t(layout.indexOf(QString::fromLatin1(field)))] = text;
}

TemporaryArchive::TemporaryArchive(const common::RecordLayout& layout, int count,
                                   const std::function<common::RecordValues(int)>& record, QString (*archivePath)()) {
  if (!dir_.isValid()) return;
  // The folder is set first because archivePath() builds its name from it.
  common::setProgramFolder(dir_.path());
  path_ = archivePath();
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (int n = 0; n < count; ++n) {
    const QByteArray bytes = common::encodeRecord(layout, record(n));
    // A short write returns before the flush, so ok_ stays false.
    if (file.write(bytes) != bytes.size()) return;
  }
  ok_ = file.flush();
}

double peakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void reportPeak(benchmark::State& state, qint64 bytesPerIteration) {
  state.counters["peak_rss_MB"] = peakMegabytes();
  state.SetBytesProcessed(state.iterations() * bytesPerIteration);
}

void readFileOnceFloor(benchmark::State& state, const QString& path, qint64 expectedBytes) {
  QByteArray buffer(1 << 20, Qt::Uninitialized);
  for (auto _ : state) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    qint64 total = 0;
    ssize_t n;
    while ((n = ::read(fd, buffer.data(), size_t(buffer.size()))) > 0) total += n;
    ::close(fd);
    // If open failed, read on -1 yields no bytes, so the total of 0 marks the run failed.
    if (total != expectedBytes) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
}

}  // namespace benchsupport
