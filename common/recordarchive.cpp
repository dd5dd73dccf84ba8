#include "common/recordarchive.h"

#include <algorithm>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

static_assert(sizeof(off_t) == 8, "archives need 64-bit file offsets");

namespace {

std::string describe(const char* what, const QString& path, const std::string& reason) {
  return std::string(what) + " '" + path.toStdString() + "': " + reason;
}

// A file's type and length, asked for nothing else. A query that includes the change time
// (what fstat returns) makes newer Linux kernels give the next write a fine-grained time, so
// the inode changes at every write and its sync must commit the file system's journal as
// well: on ext4 a save's write and sync then take some 40% longer. False with errno set.
bool typeAndSize(int fd, mode_t& mode, off_t& size) {
#ifdef STATX_TYPE
  struct statx info {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_SIZE, &info) == 0) {
    if ((info.stx_mask & (STATX_TYPE | STATX_SIZE)) == (STATX_TYPE | STATX_SIZE)) {
      mode = info.stx_mode;
      size = static_cast<off_t>(info.stx_size);
      return true;
    }
  } else if (errno != ENOSYS && errno != EINVAL && errno != EPERM) {
    return false;
  }
#endif
  struct stat old {};  // a system without statx, or a file system that did not answer it
  if (::fstat(fd, &old) != 0) return false;
  mode = old.st_mode;
  size = old.st_size;
  return true;
}

}  // namespace

QString archiveErrorMessage() {
  return QStringLiteral(
      "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

QString archiveErrorMessage(const std::exception& error) {
  return withDiskFullSentence(archiveErrorMessage(), error, QStringLiteral("\n\r\n\r"));
}

RecordArchive::RecordArchive(const QString& path, int recordSize) : path_(path), recordSize_(recordSize) {
  if (recordSize < 1) throw std::invalid_argument("record size must be positive: " + std::to_string(recordSize));
  const QByteArray name = QFile::encodeName(path);
  // No O_TRUNC: an existing archive is opened as it is or not at all.
  int fd;
  do {
    fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail("cannot open archive", errno);
  mode_t mode = 0;
  off_t size = 0;
  if (!typeAndSize(fd, mode, size)) {
    const int error = errno;
    ::close(fd);
    fail("cannot examine archive", error);
  }
  if (!S_ISREG(mode)) {
    ::close(fd);
    throw ArchiveError(describe("cannot open archive", path_, "not a regular file"));
  }
  fd_ = fd;
  sizeAtOpen_ = static_cast<qint64>(size);
}

RecordArchive::~RecordArchive() {
  if (fd_ >= 0) ::close(fd_);
}

int RecordArchive::handle() const {
  if (fd_ < 0) throw ArchiveError(describe("archive already closed", path_, "no file"));
  return fd_;
}

void RecordArchive::fail(const char* what, int error) const {
  throw ArchiveError(describe(what, path_, std::strerror(error)), error);
}

qint64 RecordArchive::count() const {
  mode_t mode = 0;
  off_t size = 0;
  if (!typeAndSize(handle(), mode, size)) fail("cannot examine archive", errno);
  return static_cast<qint64>(size) / recordSize_;
}

QByteArray RecordArchive::read(qint64 index) {
  QByteArray record;
  read(index, record);
  return record;
}

void RecordArchive::read(qint64 index, QByteArray& record) {
  const int fd = handle();
  // An index at or past the count finds fewer than recordSize() bytes and fails below.
  if (index < 0) {
    throw ArchiveError(describe("cannot read archive", path_, "no record at index " + std::to_string(index)));
  }
  if (record.size() != recordSize_) record.resize(recordSize_);
  const off_t start = static_cast<off_t>(index) * recordSize_;
  qint64 done = 0;
  while (done < recordSize_) {
    const ssize_t n = ::pread(fd, record.data() + done, static_cast<size_t>(recordSize_ - done), start + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("cannot read archive", errno);
    if (n == 0) {
      throw ArchiveError(describe("cannot read archive", path_, "no whole record at index " + std::to_string(index)));
    }
    done += n;
  }
}

void RecordArchive::scan(const std::function<bool(qint64 index, const char* record)>& visit) {
  const int fd = handle();
  const qint64 total = count();
  const qint64 perBlock = std::max<qint64>(1, (1 << 20) / recordSize_);
  QByteArray block;
  for (qint64 first = 0; first < total; first += perBlock) {
    const qint64 records = std::min(perBlock, total - first);
    const qint64 bytes = records * recordSize_;
    if (block.size() < bytes) block.resize(bytes);
    const off_t start = static_cast<off_t>(first) * recordSize_;
    qint64 done = 0;
    while (done < bytes) {
      const ssize_t n = ::pread(fd, block.data() + done, static_cast<size_t>(bytes - done), start + done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail("cannot read archive", errno);
      if (n == 0) {
        throw ArchiveError(describe("cannot read archive", path_, "archive cut short at index " + std::to_string(first)));
      }
      done += n;
    }
    for (qint64 i = 0; i < records; ++i)
      if (!visit(first + i, block.constData() + i * recordSize_)) return;
  }
}

qint64 RecordArchive::write(qint64 index, const QByteArray& record) {
  const int fd = handle();
  if (record.size() != recordSize_) {
    throw std::invalid_argument("record of " + std::to_string(record.size()) + " bytes for an archive of " +
                                std::to_string(recordSize_));
  }
  // The file's length now: the whole records it holds, and what a failed write must give
  // back.
  mode_t mode = 0;
  off_t sizeBefore = 0;
  if (!typeAndSize(fd, mode, sizeBefore)) fail("cannot examine archive", errno);
  // Only an existing record or the end: a position that another copy of the program has
  // cut away must not be written with a gap before it.
  if (index < 0 || index > static_cast<qint64>(sizeBefore) / recordSize_) {
    throw ArchiveError(describe("cannot write archive", path_, "no record at index " + std::to_string(index)));
  }
  const off_t start = static_cast<off_t>(index) * recordSize_;

  // The bytes it overwrites: a whole record for an update, an incomplete tail or nothing
  // for an append.
  const qint64 overwritten = std::clamp<qint64>(sizeBefore - start, 0, recordSize_);
  QByteArray old(overwritten, Qt::Uninitialized);
  for (qint64 got = 0; got < overwritten;) {
    const ssize_t n = ::pread(fd, old.data() + got, static_cast<size_t>(overwritten - got), start + got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("cannot read archive", errno);
    if (n == 0) {  // cut short meanwhile: there is less to give back
      old.truncate(got);
      break;
    }
    got += n;
  }

  qint64 done = 0;
  const auto undoAndFail = [&](const char* what, int error) {
    undoWrite(start, old, done, sizeBefore);
    fail(what, error);
  };
  while (done < recordSize_) {
    const ssize_t n = ::pwrite(fd, record.constData() + done, static_cast<size_t>(recordSize_ - done), start + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) undoAndFail("cannot write archive", errno);
    if (n == 0) undoAndFail("cannot write archive", ENOSPC);
    done += n;
  }
  if (::fsync(fd) != 0) undoAndFail("cannot write archive to disk", errno);
  return index + 1;
}

void RecordArchive::undoWrite(qint64 start, const QByteArray& old, qint64 written, qint64 sizeBefore) noexcept {
  // Best effort: the failure is reported whatever happens here. Only bytes this write
  // changed are touched, so the old ones go back below any file-size limit that stopped it.
  const qint64 restore = std::min<qint64>(old.size(), written);
  for (qint64 put = 0; put < restore;) {
    const ssize_t n = ::pwrite(fd_, old.constData() + put, static_cast<size_t>(restore - put), start + put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    put += n;
  }
  mode_t mode = 0;
  off_t size = 0;
  if (start + recordSize_ > sizeBefore && typeAndSize(fd_, mode, size) && size > sizeBefore) {
    while (::ftruncate(fd_, sizeBefore) != 0 && errno == EINTR) {
    }
  }
  ::fsync(fd_);
}

qint64 RecordArchive::append(const QByteArray& record) { return write(count(), record); }

void RecordArchive::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;  // released by close() even when it reports an error
  if (::close(fd) != 0) fail("cannot close archive", errno);
}

}  // namespace common
