/*
 * Writes a generated file to a fixed name in the program folder after an optional question,
 * reports a failed build or write with a message that gains a disk-full sentence when space ran
 * out, and offers to open the result. The overload taking a byte builder wraps it in a writer that
 * calls writeAll, so both overloads run one path through common::replaceFile.
 */
#include "families/generateddocument.h"

#include <QIODevice>
#include <exception>
#include <stdexcept>

#include "common/atomicfile.h"
#include "common/programfolder.h"
#include "platform/modal.h"
#include "platform/opener.h"

namespace families {

QString documentFailureMessage() {
  return QStringLiteral(
      "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");
}

QString spreadsheetFailureMessage() {
  return QStringLiteral(
      "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
      "aperto.");
}

QString documentFailureMessage(const std::exception& error) {
  return common::withDiskFullSentence(documentFailureMessage(), error, QStringLiteral("\n\r\n\r"));
}

QString spreadsheetFailureMessage(const std::exception& error) {
  return common::withDiskFullSentence(spreadsheetFailureMessage(), error, QStringLiteral("\n\r\n\r"));
}

void writeAll(QIODevice& file, const QByteArray& bytes) {
  // A short write counts as a failure: the throw reaches replaceFile, which then gives up the new
  // file.
  if (file.write(bytes) != bytes.size()) throw std::runtime_error("cannot write: " + file.errorString().toStdString());
}

DocumentOutcome writeGeneratedDocument(QWidget* parent, const QString& questionBefore, const QString& fileName,
                                       const std::function<void(QIODevice& file)>& write,
                                       const QString& questionAfter, const QString& failureMessage) {
  // An empty question is not asked; only a No stops before anything is written.
  if (!questionBefore.isEmpty() && !platform::askYes(parent, questionBefore)) return DocumentOutcome::Declined;
  const QString path = common::inProgramFolder(fileName);
  try {
    common::replaceFile(path, write);
  } catch (const std::exception& e) {
    // The failure is reported here, so a caller that gets Failed has nothing left to show.
    platform::showMessage(parent, common::withDiskFullSentence(failureMessage, e, QStringLiteral("\n\r\n\r")));
    return DocumentOutcome::Failed;
  }
  // An empty questionAfter or a No leaves the file written but unopened.
  if (questionAfter.isEmpty() || !platform::askYes(parent, questionAfter)) return DocumentOutcome::WrittenKept;
  TMisc::Open(platform::quoted(path));
  return DocumentOutcome::WrittenOpened;
}

DocumentOutcome writeGeneratedDocument(QWidget* parent, const QString& questionBefore, const QString& fileName,
                                       const std::function<QByteArray()>& build, const QString& questionAfter,
                                       const QString& failureMessage) {
  // The lambda holds build by reference, which lasts only while the call below runs.
  const std::function<void(QIODevice&)> write = [&build](QIODevice& file) { writeAll(file, build()); };
  return writeGeneratedDocument(parent, questionBefore, fileName, write, questionAfter, failureMessage);
}

}  // namespace families
