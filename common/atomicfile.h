#pragma once
// The one writer of every file the program replaces whole: the settings file, the password
// store, the logo, the generated documents and PDF files, the copied attachments. The old
// file is either replaced by the whole new one or left exactly as it was.

#include <QByteArray>
#include <QString>
#include <functional>

#include "common/fileerror.h"

class QIODevice;

namespace common {

// A failed replacement. errorNumber() is the system's reason (lackOfSpace() for a full
// disk, a file-size limit or a quota); what() names the file.
class FileWriteError : public FileSystemError {
public:
  using FileSystemError::FileSystemError;
};

// Replaces the file at `path` with `bytes`:
//  - the bytes go to a new temporary file in the same folder ("<name>.XXXXXX"), every
//    write checked for its full length;
//  - the temporary file is synced to disk and closed, both checked;
//  - it is renamed over the target, and then the folder is synced so that the rename
//    itself survives a power cut (a folder that cannot be synced is not a failure: the new
//    file is already in place);
//  - a symbolic link is followed (the file it names is replaced); an existing target keeps
//    its permission bits, a new one gets 0666 less the umask; a target that is a folder,
//    or an existing file that may not be written, is refused.
// On any failure the temporary file is removed, the old file is whole (or still missing)
// and FileWriteError is thrown.
void replaceFile(const QString& path, const QByteArray& bytes);

// The same for a file written in pieces (a large export written record by record): `write`
// gets the temporary file as an unbuffered QIODevice, whose write() sends every byte to
// the file or returns -1 with the reason in errorString(), and throws to give up. What
// `write` throws is passed on, except after a failed write, when the FileWriteError of that
// write is thrown instead; a failed write that `write` did not notice fails the
// replacement all the same.
void replaceFile(const QString& path, const std::function<void(QIODevice& file)>& write);

}  // namespace common
