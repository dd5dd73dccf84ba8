#include "families/generateddocument.h"

#include <QSaveFile>
#include <exception>
#include <stdexcept>

#include "common/programfolder.h"
#include "platform/modal.h"
#include "platform/opener.h"

namespace families {

namespace {

[[noreturn]] void fail(const char* what, const QSaveFile& file) {
  throw std::runtime_error(std::string(what) + " " + file.fileName().toStdString() + ": " +
                           file.errorString().toStdString());
}

// Writes the file through a temporary one in the same folder, renamed over the old file
// only when every byte has been written and flushed.
void writeAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) fail("cannot create", file);
  try {
    write(file);
  } catch (...) {
    file.cancelWriting();
    throw;
  }
  // QSaveFile::commit() ignores an error of the final flush and would then rename a cut
  // file over the old one: flush here and check it first.
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    fail("cannot write", file);
  }
  if (!file.commit()) fail("cannot replace", file);
}

}  // namespace

QString documentFailureMessage() {
  return QStringLiteral(
      "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");
}

QString spreadsheetFailureMessage() {
  return QStringLiteral(
      "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
      "aperto.");
}

void writeAll(QIODevice& file, const QByteArray& bytes) {
  if (file.write(bytes) != bytes.size()) throw std::runtime_error("cannot write: " + file.errorString().toStdString());
}

DocumentOutcome writeGeneratedDocument(QWidget* parent, const QString& questionBefore, const QString& fileName,
                                       const std::function<void(QIODevice& file)>& write,
                                       const QString& questionAfter, const QString& failureMessage) {
  if (!questionBefore.isEmpty() && !platform::askYes(parent, questionBefore)) return DocumentOutcome::Declined;
  const QString path = common::inProgramFolder(fileName);
  try {
    writeAtomically(path, write);
  } catch (const std::exception&) {
    platform::showMessage(parent, failureMessage);
    return DocumentOutcome::Failed;
  }
  if (questionAfter.isEmpty() || !platform::askYes(parent, questionAfter)) return DocumentOutcome::WrittenKept;
  TMisc::Open(platform::quoted(path));
  return DocumentOutcome::WrittenOpened;
}

DocumentOutcome writeGeneratedDocument(QWidget* parent, const QString& questionBefore, const QString& fileName,
                                       const std::function<QByteArray()>& build, const QString& questionAfter,
                                       const QString& failureMessage) {
  const std::function<void(QIODevice&)> write = [&build](QIODevice& file) { writeAll(file, build()); };
  return writeGeneratedDocument(parent, questionBefore, fileName, write, questionAfter, failureMessage);
}

}  // namespace families
