#pragma once
// One running copy per program folder. Two copies over the same folder (a second desk on a
// shared folder, a double start) would each save over the other's records and propose the
// same next numbers, so the program takes this lock before anything reads or writes a file
// of the folder, and a copy that cannot take it ends without touching any file.

#include <QString>
#include <memory>

class QLockFile;

namespace common {

// The lock file's name in the program folder.
inline constexpr char kFolderLockFileName[] = "Velkaro.lock";

class ProgramFolderLock {
public:
  enum class State {
    Taken,          // this copy holds the folder until the lock is destroyed
    HeldElsewhere,  // another running copy holds it: this one must not start
    NotLockable,    // no lock file can be made there (a read-only folder): the copy starts
                    // without a lock, since nothing can be written there either
  };

  // Tries once, without waiting, to take the lock file kFolderLockFileName in `folder`.
  // A lock left by a copy of this computer that is no longer running (it crashed or was
  // killed) is stale: it is removed and the lock taken. A lock file whose contents cannot
  // be read (a copy ended while making it) is taken as stale once it is a few seconds old,
  // and only when no running copy holds it.
  explicit ProgramFolderLock(const QString& folder);
  ~ProgramFolderLock();  // releases a lock taken: the lock file is removed
  ProgramFolderLock(const ProgramFolderLock&) = delete;
  ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

  State state() const { return state_; }
  // The folder as given, and the lock file's path in it.
  const QString& folder() const { return folder_; }
  QString lockFilePath() const;
  // For HeldElsewhere: the name of the computer where the holding copy runs, as that copy
  // wrote it; empty when the lock file does not say.
  const QString& holderComputer() const { return holderComputer_; }

private:
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  State state_ = State::NotLockable;
  QString holderComputer_;
};

}  // namespace common
