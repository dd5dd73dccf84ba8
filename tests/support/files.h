#pragma once
// Whole-file reads and writes for tests that look at bytes on disk.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>

namespace testing_support {

inline void putFile(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray getFile(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

// Equal bytes, or where they part, without printing megabytes.
inline ::testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  qsizetype i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  const qsizetype from = std::max<qsizetype>(0, i - 60);
  return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                       << ", first difference at " << i << ":\n  actual   ..."
                                       << actual.mid(from, 140).toStdString() << "\n  expected ..."
                                       << expected.mid(from, 140).toStdString();
}

}  // namespace testing_support
