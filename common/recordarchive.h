#pragma once
// An archive: one file of fixed-size records back to back from byte 0, with no header,
// index or lock. A record is known by its 1-based position; records are overwritten in
// place or appended, never deleted or moved.
//
// A RecordArchive is open for as long as the object lives: open it at the start of a
// command and let it go out of scope at the end, so that the file is closed on every path.
// Every failure throws ArchiveError; the register windows show archiveErrorMessage().

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace common {

class ArchiveError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The message the register windows show for any archive failure. Its line breaks are a
// line feed followed by a carriage return.
QString archiveErrorMessage();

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
  // whole record must be written and synced to disk, else ArchiveError; a write that fails
  // part-way leaves the records before it intact. Returns the 1-based position, index + 1.
  qint64 write(qint64 index, const QByteArray& record);

  // write(count(), record).
  qint64 append(const QByteArray& record);

  // Closes the file now and throws ArchiveError if that fails. Closing again does nothing;
  // any other use after it throws ArchiveError.
  void close();

private:
  int handle() const;
  [[noreturn]] void fail(const char* what, int error) const;

  QString path_;
  int recordSize_;
  int fd_ = -1;
};

}  // namespace common
