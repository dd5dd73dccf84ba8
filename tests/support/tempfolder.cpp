/*
 * Points the program folder at a QTemporaryDir for the object's lifetime and resets it to an empty
 * path afterwards. Every helper resolves names against that directory.
 */
#include "tests/support/tempfolder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "common/programfolder.h"

namespace testing_support {

TempProgramFolder::TempProgramFolder() { common::setProgramFolder(dir_.path()); }
TempProgramFolder::~TempProgramFolder() { common::setProgramFolder(QString()); }

QString TempProgramFolder::path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

void TempProgramFolder::write(const QString& name, const QByteArray& bytes) const {
  QFile f(path(name));
  // Failing to open ends the whole test run, not just one test.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
  f.write(bytes);
}

QByteArray TempProgramFolder::read(const QString& name) const {
  QFile f(path(name));
  // An unreadable file and an empty one both give empty bytes.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool TempProgramFolder::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

QStringList TempProgramFolder::entries() const {
  QStringList list;
  QDirIterator it(dir_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) list << it.next().mid(dir_.path().size() + 1);
  list.sort();
  return list;
}

}  // namespace testing_support
