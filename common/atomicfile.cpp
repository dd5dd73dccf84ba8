#include "common/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace {

[[noreturn]] void fail(const char* what, const QString& path, int error) {
  throw FileWriteError(std::string(what) + " '" + path.toStdString() + "': " + std::strerror(error), error);
}

// The file a path names: the end of a chain of symbolic links, or the path itself.
QString finalTarget(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// The temporary file beside the target: created exclusively, closed and removed when this
// object goes unless it has been renamed over the target.
class Temporary {
public:
  Temporary(const QString& target, mode_t mode) : target_(target) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray base = QFile::encodeName(target) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
      QByteArray name = base;
      for (int i = 0; i < 6; ++i) name += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)];
      int fd;
      do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      } while (fd < 0 && errno == EINTR);
      if (fd >= 0) {
        fd_ = fd;
        name_ = name;
        return;
      }
      if (errno != EEXIST) fail("cannot create a temporary file for", target_, errno);
    }
    fail("cannot create a temporary file for", target_, EEXIST);
  }
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(name_.constData());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }

  void syncAndClose() {
    int result;
    do {
      result = ::fsync(fd_);
    } while (result != 0 && errno == EINTR);
    if (result != 0) fail("cannot write to disk", target_, errno);
    const int fd = fd_;
    fd_ = -1;  // released by close() even when it reports an error
    if (::close(fd) != 0) fail("cannot write", target_, errno);
  }

  void renameOverTarget() {
    if (::rename(name_.constData(), QFile::encodeName(target_).constData()) != 0) fail("cannot replace", target_, errno);
    renamed_ = true;
  }

private:
  QString target_;
  QByteArray name_;
  int fd_ = -1;
  bool renamed_ = false;
};

// The temporary file as the callers of the streamed write see it: every write goes straight
// to the file, whole, or fails; the first failure is kept and every later write fails too.
class TemporaryDevice : public QIODevice {
public:
  explicit TemporaryDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  bool isSequential() const override { return true; }
  int failure() const { return failure_; }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failure_ != 0) return -1;
    qint64 done = 0;
    while (done < size) {
      const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(std::min<qint64>(size - done, 1 << 30)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failure_ = n < 0 ? errno : ENOSPC;
        setErrorString(QString::fromLocal8Bit(std::strerror(failure_)));
        return -1;
      }
      done += n;
    }
    return done;
  }

private:
  int fd_;
  int failure_ = 0;
};

// Makes a rename in the folder last; some file systems cannot sync a folder, which is no
// failure of the write.
void syncFolderOf(const QString& target) {
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void replaceFile(const QString& path, const std::function<void(QIODevice& file)>& write) {
  const QString target = finalTarget(path);
  const QByteArray name = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::stat(name.constData(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) fail("cannot replace", target, EISDIR);
  if (exists && ::access(name.constData(), W_OK) != 0) fail("cannot replace", target, errno);

  // Until it takes the old file's permissions the new one is readable by its owner only.
  Temporary temporary(target, exists ? 0600 : 0666);
  if (exists) ::fchmod(temporary.fd(), existing.st_mode & 07777);
  {
    TemporaryDevice device(temporary.fd());
    try {
      write(device);
    } catch (...) {
      if (device.failure() != 0) fail("cannot write", target, device.failure());
      throw;
    }
    if (device.failure() != 0) fail("cannot write", target, device.failure());
  }
  temporary.syncAndClose();
  temporary.renameOverTarget();
  syncFolderOf(target);
}

void replaceFile(const QString& path, const QByteArray& bytes) {
  replaceFile(path, [&bytes](QIODevice& file) {
    if (!bytes.isEmpty()) file.write(bytes);  // a failure is the device's, thrown by the caller above
  });
}

}  // namespace common
