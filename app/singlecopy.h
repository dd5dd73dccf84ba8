#pragma once
// The start's guard against a second running copy over the same program folder.

#include <QString>

namespace common {
class ProgramFolderLock;
}

namespace app {

// What a copy that finds the program folder held by another copy tells the user: the folder,
// and the computer where the other copy runs when the lock file names it.
QString secondCopyMessage(const QString& folder, const QString& computer);

// How the user is told.
enum class Telling {
  BoxAndStandardError,  // an error box through the modal seam, and the standard error
  StandardErrorOnly,    // no screen a user could answer a box on
};

// The exit code of a copy refused because another one holds the folder.
inline constexpr int kSecondCopyExitCode = 3;

// Whether this copy may start: true when it holds the program folder's lock, or when no lock
// can be made there; false, after telling the user, when another running copy holds it, and
// the program then ends without touching any file.
bool mayStart(const common::ProgramFolderLock& lock, Telling telling);

}  // namespace app
