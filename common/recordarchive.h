#pragma once
// An archive: one file of fixed-size records back to back from byte 0, with no header,
// index or lock. A record is known by its 1-based position; records are overwritten in
// place or appended, never deleted or moved.
//
// A RecordArchive is open for as long as the object lives: open it at the start of a
// command and let it go out of scope at the end, so that the file is closed on every path.
// Every failure throws ArchiveError; the register windows show archiveErrorMessage(error).

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

#include "common/fileerror.h"

namespace common {

// A failure of an archive. A failed system call keeps its error number, so that
// lackOfSpace() tells a full disk, a file-size limit or a quota from other failures.
class ArchiveError : public FileSystemError {
public:
  using FileSystemError::FileSystemError;
};

// The message the register windows show for any archive failure. Its line breaks are a
// line feed followed by a carriage return.
QString archiveErrorMessage();

// The message for this failure: archiveErrorMessage(), followed, when the failure was for
// lack of space (isLackOfSpace(error)), by "\n\r\n\r" and diskFullSentence(), since the
// plain message sends the user to check the folder's permissions.
QString archiveErrorMessage(const std::exception& error);

class RecordArchive {
public:
  // Opens the file for reading and writing, shared with other openers. A missing file is
  // created empty; an existing one is never truncated or recreated, and one that cannot be
  // opened (or is not a regular file) throws ArchiveError. Throws std::invalid_argument
  // for a record size below 1.
  RecordArchive(const QString& path, int recordSize);
  ~RecordArchive();  // closes quietly when close() was not called
  RecordArchive(const RecordArchive&) = delete;
  RecordArchive& operator=(const RecordArchive&) = delete;

  const QString& path() const { return path_; }
  int recordSize() const { return recordSize_; }

  // The number of whole records, from the file's length now: an incomplete record at the
  // end is not counted.
  qint64 count() const;
  // The number of whole records the file held when it was opened: for a command that reads
  // or checks a position right after opening, without asking the system again.
  qint64 countAtOpen() const { return sizeAtOpen_ / recordSize_; }

  // The record at the 0-based index, recordSize() bytes. Throws ArchiveError unless
  // 0 <= index < count() and the whole record was read.
  QByteArray read(qint64 index);
  // The same into a buffer the caller keeps, resized to recordSize(): for reading a whole
  // archive record by record without an allocation per record.
  void read(qint64 index, QByteArray& into);

  // Visits every whole record from the first to the last, reading the file in blocks of about
  // a megabyte rather than one call per record; `visit` gets the 0-based index and the
  // record's bytes (valid only during the call) and returns false to stop. Throws
  // ArchiveError when a read fails.
  void scan(const std::function<bool(qint64 index, const char* record)>& visit);

  // Writes the record (exactly recordSize() bytes, else std::invalid_argument) over the one
  // at the index, or as a new one when index == count(), over an incomplete tail if there
  // is one. Any other index throws ArchiveError, so no gap is ever left in the file. The
  // whole record must be written and synced to disk, else ArchiveError, and the failed write
  // is undone as far as the system lets it: the bytes it changed in the file get their old
  // values back, and a file it lengthened is cut back to the length it had before (never
  // shorter), so no part of a record is left at the end. Returns the 1-based position,
  // index + 1.
  qint64 write(qint64 index, const QByteArray& record);

  // write(count(), record).
  qint64 append(const QByteArray& record);

  // Closes the file now and throws ArchiveError if that fails. Closing again does nothing;
  // any other use after it throws ArchiveError.
  void close();

private:
  int handle() const;
  [[noreturn]] void fail(const char* what, int error) const;
  // Gives back what a failed write changed: the first `written` bytes from `start` (as far as
  // `old` holds them) and any length past `sizeBefore`.
  void undoWrite(qint64 start, const QByteArray& old, qint64 written, qint64 sizeBefore) noexcept;

  QString path_;
  int recordSize_;
  int fd_ = -1;
  qint64 sizeAtOpen_ = 0;
};

}  // namespace common
