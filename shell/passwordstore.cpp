/*
 * Ties read() and write() to one INI location: each call opens a fresh common::IniFile on path()
 * and uses the same section and key, so what write() stores is what read() returns.
 */
#include "shell/passwordstore.h"

#include "common/inifile.h"
#include "common/programfolder.h"

namespace shell {
namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");
}  // namespace

QString PasswordStore::path() { return common::inProgramFolder(QStringLiteral("unins000.dll")); }

QString PasswordStore::read() { return common::IniFile(path()).readString(kSection, kKey); }

void PasswordStore::write(const QString& value) { common::IniFile(path()).writeString(kSection, kKey, value); }

}  // namespace shell
