#include "common/folderlock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace common {

namespace {
// How old a lock file whose contents cannot be read must be before it is taken as stale: a
// copy starting at this moment writes its contents right after making the file.
constexpr qint64 kUnreadableLockAgeMs = 10'000;

// While it lives, the application's name is its executable's file name. The lock file names
// its copy by the application's name, and a later start takes a lock whose copy's number now
// belongs to a process of another executable file as stale: the name written must be the
// file's, whatever name the program gives itself.
class ExecutableAsName {
public:
  ExecutableAsName() : saved_(QCoreApplication::applicationName()) {
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!file.isEmpty()) QCoreApplication::setApplicationName(file);
  }
  ~ExecutableAsName() { QCoreApplication::setApplicationName(saved_); }
  ExecutableAsName(const ExecutableAsName&) = delete;
  ExecutableAsName& operator=(const ExecutableAsName&) = delete;

private:
  QString saved_;
};
}  // namespace

ProgramFolderLock::ProgramFolderLock(const QString& folder) : folder_(folder) {
  const ExecutableAsName name;
  lock_ = std::make_unique<QLockFile>(lockFilePath());
  // No age limit: a lock is stale only when its copy is known to be gone. With an age limit
  // QLockFile would take over the lock of a copy that has simply been running for a while.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    state_ = State::Taken;
    return;
  }
  if (lock_->error() != QLockFile::LockFailedError) {
    state_ = State::NotLockable;  // no lock file can be made here
    return;
  }
  qint64 pid = 0;
  QString computer;
  QString application;
  if (lock_->getLockInfo(&pid, &computer, &application)) {
    state_ = State::HeldElsewhere;
    holderComputer_ = computer;
  } else {
    // Contents that cannot be read: a copy that ended between making the file and writing
    // it. Removing it fails while a running copy holds it (the lock file is also locked by
    // the system for as long as its copy runs).
    const QFileInfo file(lockFilePath());
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    if (file.isFile() && age > kUnreadableLockAgeMs && lock_->removeStaleLockFile() && lock_->tryLock(0)) {
      state_ = State::Taken;
      return;
    }
    state_ = State::HeldElsewhere;
  }
  // A stale lock in a folder where nothing can be written cannot be removed: the copy starts
  // as it would without a lock file.
  if (!QFileInfo(folder_).isWritable()) {
    state_ = State::NotLockable;
    holderComputer_.clear();
  }
}

ProgramFolderLock::~ProgramFolderLock() {
  if (state_ == State::Taken) lock_->unlock();
}

QString ProgramFolderLock::lockFilePath() const {
  return QDir(folder_).filePath(QString::fromLatin1(kFolderLockFileName));
}

}  // namespace common
