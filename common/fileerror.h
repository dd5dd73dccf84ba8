#pragma once
// Failures of the file system that keep the system's error number, so that a window can
// tell a full disk from a folder it may not write, and the sentence that names the full
// disk after a failure message.

#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

namespace common {

// True for the error numbers that mean no room was left for the data: a full disk
// (ENOSPC), a file-size limit (EFBIG) or a used-up quota (EDQUOT).
bool isLackOfSpace(int errorNumber);

// The base of the program's file errors (FileWriteError, IniError, ArchiveError): the
// message and the system's error number, 0 when the failure has none.
class FileSystemError : public std::runtime_error {
public:
  explicit FileSystemError(const std::string& what, int errorNumber = 0)
      : std::runtime_error(what), errorNumber_(errorNumber) {}

  int errorNumber() const noexcept { return errorNumber_; }
  // The failure was for lack of space (see isLackOfSpace).
  bool lackOfSpace() const noexcept { return isLackOfSpace(errorNumber_); }

private:
  int errorNumber_;
};

// True when `error` is one of the program's file errors and was for lack of space.
bool isLackOfSpace(const std::exception& error);

// The sentence the windows show after a failure message when the write failed for lack of
// space: "Il disco è pieno: liberare spazio sul disco e ripetere l'operazione."
QString diskFullSentence();

// `message` as it stands, or, when `error` was for lack of space, followed by `lineBreak`
// (the message's own style of line break) and diskFullSentence().
QString withDiskFullSentence(const QString& message, const std::exception& error,
                             const QString& lineBreak = QStringLiteral("\n\r\n\r"));

}  // namespace common
