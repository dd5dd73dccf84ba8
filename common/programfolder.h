#pragma once
// The program folder: the folder of the executable, where every archive, the settings
// file, the password store and the pictures live.

#include <QString>

namespace common {

// The folder with its trailing '/'. Defaults to the application's own folder; tests set
// their own temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);

// programFolder() + name.
QString inProgramFolder(const QString& name);

// The settings file: programFolder() + "Velkaro.ini".
QString settingsPath();

}  // namespace common
