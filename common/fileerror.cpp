/*
 * Tells whether a failure was for lack of space, from a raw error number or from a
 * FileSystemError's stored one, and appends the full-disk sentence to a message only then.
 */
#include "common/fileerror.h"

#include <cerrno>

namespace common {

bool isLackOfSpace(int errorNumber) {
  return errorNumber == ENOSPC || errorNumber == EFBIG || errorNumber == EDQUOT;
}

bool isLackOfSpace(const std::exception& error) {
  // Any other exception type gives a null pointer here and so never counts as lack of space.
  const auto* file = dynamic_cast<const FileSystemError*>(&error);
  return file && file->lackOfSpace();
}

QString diskFullSentence() {
  return QStringLiteral("Il disco è pieno: liberare spazio sul disco e ripetere l'operazione.");
}

QString withDiskFullSentence(const QString& message, const std::exception& error, const QString& lineBreak) {
  if (!isLackOfSpace(error)) return message;
  return message + lineBreak + diskFullSentence();
}

}  // namespace common
