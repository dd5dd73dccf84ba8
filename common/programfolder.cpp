/*
 * Gives the program folder, which is the executable's folder or an override, always ending in '/',
 * and builds paths in it by appending a name.
 */
#include "common/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace common {
namespace {
QString& overrideFolder() {
  static QString folder;
  return folder;
}
QString withSlash(QString f) {
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return f;
}
}  // namespace

QString programFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  return withSlash(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder) {
  // An empty folder clears the override; any other is cleaned by QDir::cleanPath and given a
  // trailing '/'.
  overrideFolder() = folder.isEmpty() ? QString() : withSlash(QDir::cleanPath(folder));
}

QString inProgramFolder(const QString& name) { return programFolder() + name; }

QString settingsPath() { return inProgramFolder(QStringLiteral("Velkaro.ini")); }

}  // namespace common
