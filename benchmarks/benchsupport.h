// What the archive benchmarks share: records filled close to their capacity, an archive of
// many records written once into a temporary program folder, the floor of reading a file
// once, and the peak memory of the process.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>

#include "common/recordlayout.h"

namespace benchsupport {

// A record whose every field holds "<n> " followed by `words` repeated, cut to the field's
// capacity less n % 3 characters, and never shorter than `shortest`.
common::RecordValues filledRecord(const common::RecordLayout& layout, int n, const QString& words, int shortest);

// Sets one field of `values`, named as in `layout`.
void setField(common::RecordValues& values, const common::RecordLayout& layout, const char* field, const QString& text);

// A temporary program folder holding one archive of `count` records, written once, one
// record at a time. `archivePath` names the archive once the program folder is set.
class TemporaryArchive {
public:
  TemporaryArchive(const common::RecordLayout& layout, int count, const std::function<common::RecordValues(int)>& record,
                   QString (*archivePath)());
  bool ok() const { return ok_; }
  const QString& path() const { return path_; }

private:
  QTemporaryDir dir_;
  QString path_;
  bool ok_ = false;
};

// The process's peak resident size so far, in megabytes.
double peakMegabytes();

// Reports the peak resident size as "peak_rss_MB" and `bytesPerIteration` as the bytes each
// iteration processed.
void reportPeak(benchmark::State& state, qint64 bytesPerIteration);

// Reads `path` once per iteration, start to end, in blocks of one megabyte, and fails the
// run when fewer than `expectedBytes` were read.
void readFileOnceFloor(benchmark::State& state, const QString& path, qint64 expectedBytes);

}  // namespace benchsupport
