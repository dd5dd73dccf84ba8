#pragma once
// The procedure every generated file of the program follows (spreadsheet exports, RTF and
// PDF documents): a question before, the file built as bytes and written to its fixed name
// in the program folder, a question that offers to open it.

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

class QIODevice;
class QWidget;

namespace families {

enum class DocumentOutcome {
  Declined,       // No to the question before: nothing was written
  Failed,         // the file could not be built or written; the user has been told
  WrittenKept,    // written, not opened
  WrittenOpened,  // written and handed to the opener
};

// The failure message of the documents, and of the spreadsheet exports.
QString documentFailureMessage();
QString spreadsheetFailureMessage();
// The same for this failure: when it was for lack of space (common::isLackOfSpace), the
// message is followed by "\n\r\n\r" and common::diskFullSentence().
QString documentFailureMessage(const std::exception& error);
QString spreadsheetFailureMessage(const std::exception& error);

// Asks `questionBefore` (Yes and No; No writes nothing; an empty question is not asked),
// builds the bytes and writes them to program folder + `fileName` with common::replaceFile
// (a temporary file synced and renamed over the old one only once everything is written),
// so that a failure leaves the old file whole. A failure (building or writing) shows
// `failureMessage` in the plain box, followed by "\n\r\n\r" and common::diskFullSentence()
// when the write failed for lack of space. After writing it asks `questionAfter` (Yes and No; an empty question is not asked);
// Yes hands the quoted full path to TMisc::Open.
DocumentOutcome writeGeneratedDocument(QWidget* parent, const QString& questionBefore, const QString& fileName,
                                       const std::function<QByteArray()>& build, const QString& questionAfter,
                                       const QString& failureMessage = documentFailureMessage());

// The same procedure for a file written piece by piece (a large export): `write` writes to
// the temporary file with writeAll() and throws to give up (see common::replaceFile).
DocumentOutcome writeGeneratedDocument(QWidget* parent, const QString& questionBefore, const QString& fileName,
                                       const std::function<void(QIODevice& file)>& write,
                                       const QString& questionAfter,
                                       const QString& failureMessage = documentFailureMessage());

// Writes all the bytes or throws std::runtime_error (to a file of common::replaceFile, whose
// own error then takes its place).
void writeAll(QIODevice& file, const QByteArray& bytes);

}  // namespace families
